#pragma once
#include "engine/seq/Sequence.h"
#include "ultra/CooldownUltraWeapon.h"

// Sends one giant minion with the first value as damage multiplier and the second as hit-point
// multiplier, and re-arms when it is found gone, polling once a real second. The third value is the
// cooldown.
class MegaMinionUltraWeapon : public CooldownUltraWeapon {
 public:
  void UseAction() override;

 protected:
  engine::Sequence StartMinionSpawn();
};
