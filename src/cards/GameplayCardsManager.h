#pragma once
#include <memory>

#include "cards/SOCardDatabase.h"
#include "engine/core/GameObject.h"

// The run scene's card applier. It applies nothing by itself: the run controller calls
// InitializeEquippedCards once, on its first frame, after the run stats and the tower exist (the
// run stats empty every upgrade's buff lists when they are built, and a card applied twice would
// act twice).
class GameplayCardsManager : public engine::Component {
 public:
  std::shared_ptr<SOCardDatabase> cardDatabase;  // null: the game's database from the registry

  // For each equipped card of the profile's collection, in equip order: an object named after the
  // card under `container` (the scene root when null) and its actions at the card's level. Cards
  // below level 1 and ids the database lacks are skipped. Returns the number applied.
  int InitializeEquippedCards(engine::GameObject* container);

 protected:
  void OnCreate() override;
};

class GameplayManager;

// Places the applier in a run scene and hands it to the run controller, which calls it.
GameplayCardsManager& PlaceGameplayCards(engine::Scene& scene, GameplayManager& controller);
