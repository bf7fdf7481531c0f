#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class Enemy;

// One hit man of the hit-man weapon: while switched on it sits just above the enemy the stage manager
// names closest and strikes it every half second for its damage factor x unit damage x 0.5.
class HitManMinion : public engine::Component {
 public:
  // Hit men stay put while the nearest enemy is still up here.
  static constexpr float kHighestTargetY = 8.0f;

  engine::UseRef<Enemy> targetedEnemy;  // in the life it was taken for: a reused enemy is a new one
  float damageAmt = 0.0f;
  float damageCounter = 0.0f;  // scaled seconds; counts also while there is no target

  void SetDamageAmt(float amount) { damageAmt = amount; }

 protected:
  void OnFrame() override;
};
