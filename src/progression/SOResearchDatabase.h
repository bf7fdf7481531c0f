#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/data/AssetRegistry.h"
#include "progression/SOResearch.h"

// The game's researches in the lab's four lists, and the gem price of each lab slot.
class SOResearchDatabase : public engine::Asset {
 public:
  // Registry id of the game's database (data/research.json).
  static constexpr const char* kAssetId = "ResearchDatabase";

  std::vector<std::shared_ptr<SOResearch>> mainResearch;
  std::vector<std::shared_ptr<SOResearch>> offenseResearch;
  std::vector<std::shared_ptr<SOResearch>> defenseResearch;
  std::vector<std::shared_ptr<SOResearch>> utilityResearch;
  // Gem price of slot n, from slot 0 (which is always open, so its entry is never charged).
  std::vector<int32_t> researchGemCosts;

  // The id picks one list by the first of "MAIN", "OFF", "DEF", "UTIL" it contains (tested in that
  // order); only that list is searched, and its first research with exactly that id answers.
  std::shared_ptr<SOResearch> GetResearchByID(std::string_view id) const;
  // The list the id picks, or null for an id without a token.
  const std::vector<std::shared_ptr<SOResearch>>* ListForID(std::string_view id) const;
  // The four lists in display order, main first.
  std::vector<const std::vector<std::shared_ptr<SOResearch>>*> Lists() const;

  // The game's database in the current engine's registry, or null before the data is loaded.
  static std::shared_ptr<SOResearchDatabase> Loaded();
};
