#pragma once
#include "cards/CardPrefabSpawn.h"

// An area that slows every enemy inside it by the card amount. Leaving it takes the whole slow off,
// even inside a second zone: an enemy's slow is one number.
class SlowZone : public CardPrefabSpawn {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};
