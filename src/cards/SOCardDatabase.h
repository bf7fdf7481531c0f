#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "cards/Card.h"
#include "engine/data/AssetRegistry.h"

// Every card, and the cards of each drawable rank.
class SOCardDatabase : public engine::Asset {
 public:
  // Registry id of the game's database (data/cards.json).
  static constexpr const char* kAssetId = "CardDatabase";

  std::vector<std::shared_ptr<Card>> allCards;  // the collection keeps one record per entry, in order
  std::vector<std::shared_ptr<Card>> commonCards;
  std::vector<std::shared_ptr<Card>> rareCards;
  std::vector<std::shared_ptr<Card>> epicCards;

  // The last card of allCards with exactly that id; null when none has it.
  std::shared_ptr<Card> GetCardByID(std::string_view id) const;
  // A card drawn uniformly from that rank's list; null for Legendary or an empty list.
  std::shared_ptr<Card> GetRandomCardByRank(CardRank rank) const;

  // The game's database in the current engine's registry, or null before the data is loaded.
  static std::shared_ptr<SOCardDatabase> Loaded();
};
