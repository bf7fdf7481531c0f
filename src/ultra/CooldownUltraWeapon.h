#pragma once
#include "ultra/UltraWeaponGameplayPrefab.h"

// A weapon that fires by itself: on its first frame update, then `cooldown` scaled seconds after each
// of its effects ends. Firing disarms it; the subclass re-arms it (canLowerCooldown = true) from a
// later step, when its effect is over.
class CooldownUltraWeapon : public UltraWeaponGameplayPrefab {
 public:
  float cooldownCounter = 0.0f;  // scaled seconds counted toward the next firing
  bool canLowerCooldown = true;  // armed and counting
  // Template override of the seconds between an effect's end and the next firing; 0 takes the
  // third value on the first frame.
  float cooldown = 0.0f;

  // Settles the cooldown and fills the counter, so the first firing comes at the first update.
  void OnFirstFrame() override;

 protected:
  // Counts while armed; at the cooldown it fires, then disarms.
  void OnFrame() override;
};
