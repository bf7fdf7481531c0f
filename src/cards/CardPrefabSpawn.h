#pragma once
#include "engine/core/GameObject.h"

// Base of the field objects a card places at run start: it only holds the card's amount for its
// level, set by the action right after the object is made.
class CardPrefabSpawn : public engine::Component {
 public:
  float actionValue = 0.0f;
  void SetValue(float value) { actionValue = value; }
};
