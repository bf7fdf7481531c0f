#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/AssetRegistry.h"
#include "progression/SOUpgradeTier.h"

// The game's upgrade columns: offense, defense and utility tiers, each top to bottom.
class SOUpgradeDatabase : public engine::Asset {
 public:
  // Registry id of the game's database (data/upgrades.json).
  static constexpr const char* kAssetId = "UpgradeDatabase";

  std::vector<std::shared_ptr<SOUpgradeTier>> allOffenseUpgradeTiers;
  std::vector<std::shared_ptr<SOUpgradeTier>> allDefenseUpgradeTiers;
  std::vector<std::shared_ptr<SOUpgradeTier>> allUtilityUpgradeTiers;

  // Every upgrade: offense tiers, then defense, then utility, each tier in row order.
  std::vector<std::shared_ptr<SOUpgrades>> GetAllUpgrades() const;
  // The id picks one column by the first token it contains ("OFF", "DEF", "UTIL"); only that column
  // is searched, tiers in order, and the first tier that has the id answers.
  std::shared_ptr<SOUpgrades> GetUpgradeByID(std::string_view id) const;
  // The flag of the first tier of that name (offense, defense, utility order); false if none.
  bool IsTierUnlocked(std::string_view tierName) const;
  // The first tier of that name in the same order, or null.
  std::shared_ptr<SOUpgradeTier> GetTier(std::string_view tierName) const;
  // The column whose token the id contains first, or null.
  const std::vector<std::shared_ptr<SOUpgradeTier>>* ColumnForID(std::string_view id) const;
  // LoadTier on every tier.
  void LoadAllTiers();

  // The game's database in the current engine's registry, or null before the data is loaded.
  static std::shared_ptr<SOUpgradeDatabase> Loaded();

 private:
  // The slot of the first tier of that name, or null.
  const std::shared_ptr<SOUpgradeTier>* FindTier(std::string_view tierName) const;
};
