#pragma once
#include <memory>
#include <string>
#include <vector>

#include "cards/CardAction.h"
#include "cards/CardRank.h"
#include "engine/core/GameObject.h"
#include "engine/data/AssetRegistry.h"

// A card as the designer made it: identity, name, rank, description, picture and its actions in
// the order they apply and describe. Shared designer data (its id is the card's id); applying it
// at run start acts through an object made for it in the run scene.
class Card : public engine::Asset {
 public:
  std::string cardID;
  std::string cardName;
  CardRank cardRank = CardRank::Common;
  std::string cardDesc;
  std::string cardSprite;
  std::vector<std::shared_ptr<CardAction>> cardActions;

  // Every action in order at min(level, 6). A card below level 1 is not owned and has no amount:
  // nothing is applied.
  void UseAllCardActions(int level, engine::GameObject& cardObject) const;
  // The actions' descriptions at min(level, 6), joined with no separator.
  std::string GetActionDescAtLevel(int level) const;
};
