#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/seq/Sequence.h"
#include "ultra/CooldownUltraWeapon.h"

class Enemy;

// Opens a black hole for the second value's scaled seconds: every enemy is pulled toward the weapon's
// object, and those inside its trigger area take first value x unit damage x 0.5 every half second.
// The third value is the cooldown.
class BlackholeUltraWeapon : public CooldownUltraWeapon {
 public:
  // Enemies now inside the trigger area, each in the life it entered with (counted open or not).
  std::vector<engine::UseRef<Enemy>> affectedEnemies;
  engine::Ref<engine::ParticleEffect> blackholeParticles;
  engine::Ref<engine::SpriteRenderer> blackholeSprite;  // the vortex, shown while open
  float damageCounter = 0.0f;                           // not cleared when a new black hole opens
  bool isBlackholeActive = false;

  void UseAction() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 protected:
  // Damage ticks while open; the cooldown counts only while closed.
  void OnFrame() override;
  engine::Sequence StartBlackHole();

 private:
  std::vector<engine::UseRef<Enemy>> hitting_;  // a tick's copy of the area, its memory kept
};
