/*
 * Looks up cards by id, draws random cards by rank and finds the loaded database; a failed lookup
 * or draw gives null.
 */
#include "cards/SOCardDatabase.h"

#include "engine/core/Engine.h"
#include "engine/platform/Random.h"

std::shared_ptr<Card> SOCardDatabase::GetCardByID(std::string_view id) const {
  // Walking backwards makes the last entry win when two share an id; null entries are skipped.
  for (auto it = allCards.rbegin(); it != allCards.rend(); ++it)
    if (*it && (*it)->cardID == id) return *it;
  return nullptr;
}

std::shared_ptr<Card> SOCardDatabase::GetRandomCardByRank(CardRank rank) const {
  const std::vector<std::shared_ptr<Card>>* list = nullptr;
  switch (rank) {
    case CardRank::Common: list = &commonCards; break;
    case CardRank::Rare: list = &rareCards; break;
    case CardRank::Epic: list = &epicCards; break;
    case CardRank::Legendary: return nullptr;
  }
  // Checked before the roll, as an empty list has no index to draw.
  if (!list || list->empty()) return nullptr;
  return (*list)[static_cast<size_t>(engine::Random::RangeInt(0, static_cast<int>(list->size())))];
}

std::shared_ptr<SOCardDatabase> SOCardDatabase::Loaded() {
  auto* engine = engine::Engine::CurrentOrNull();
  return engine ? engine->assets().Find<SOCardDatabase>(kAssetId) : nullptr;
}
