#pragma once
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

// Sits on the pooled death-explosion effect: every enemy that enters its trigger takes its damage,
// also those already inside when the explosion is placed.
class UnitDeathExplosion : public engine::Component {
 public:
  float dmg = 0.0f;

  // The object's scale becomes the radius: the trigger and the effect follow it.
  void SetExplosion(float newDmg, float radius);

  void OnTriggerEnter(engine::Collider& other) override;
};
