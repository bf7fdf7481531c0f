#pragma once
#include <vector>

#include "battle/ObjectTemplate.h"
#include "engine/core/Object.h"
#include "engine/seq/Sequence.h"
#include "ultra/CooldownUltraWeapon.h"
#include "ultra/HitManMinion.h"

// Sends a squad of hit men for 30 scaled seconds: as many as the second value rounded up, made once
// on the first frame, each striking for the first value. The third value is the cooldown.
class HitManUltraWeapon : public CooldownUltraWeapon {
 public:
  static constexpr float kSummonSeconds = 30.0f;

  ObjectTemplate hitManMinionPrefab;  // carries a HitManMinion on its root
  std::vector<engine::Ref<HitManMinion>> spawnedHitmanMinions;

  void OnFirstFrame() override;
  void UseAction() override;

 protected:
  engine::Sequence SummonHitmanMinions();
};
