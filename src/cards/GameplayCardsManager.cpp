/*
 * Brings the profile's equipped cards into a run. PlaceGameplayCards makes the component and gives
 * the run controller a callback; when that is called, each usable card gets its own object in the
 * scene and runs its actions on it.
 */
#include "cards/GameplayCardsManager.h"

#include "battle/GameplayManager.h"
#include "cards/PlayerCardsManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"

void GameplayCardsManager::OnCreate() {
  if (!cardDatabase) cardDatabase = GetEngine().assets().Find<SOCardDatabase>(SOCardDatabase::kAssetId);
}

int GameplayCardsManager::InitializeEquippedCards(engine::GameObject* container) {
  const PlayerCardsManager* collection = PlayerCardsManager::OfProfile();
  if (!collection || !cardDatabase) return 0;
  int applied = 0;
  // A copy: an action must not be able to change the map it is applied from.
  const auto equipped = collection->equippedCards;
  for (const auto& [id, record] : equipped) {
    // Amounts are stored from position 0 for level 1, so level 0, a card not owned, has no amount
    // to read.
    if (!record || record->level < 1) continue;
    const std::shared_ptr<Card> card = cardDatabase->GetCardByID(id);
    if (!card) {
      engine::Log::PrintWarning("equipped card " + id + " is not in the card data; skipped");
      continue;
    }
    // Made after the checks, so a skipped card leaves no empty object behind.
    engine::GameObject& object = gameObject().GetScene().CreateObject(id, container);
    card->UseAllCardActions(record->level, object);
    ++applied;
  }
  return applied;
}

GameplayCardsManager& PlaceGameplayCards(engine::Scene& scene, GameplayManager& controller) {
  auto& cards = scene.CreateObject("GameplayCardsManager").AddComponent<GameplayCardsManager>();
  // The callback holds a Ref and tests it, so a call after the component is gone does nothing.
  controller.applyCards = [ref = engine::Ref<GameplayCardsManager>(&cards)](engine::GameObject* container) {
    if (GameplayCardsManager* m = ref.Get()) m->InitializeEquippedCards(container);
  };
  return cards;
}
