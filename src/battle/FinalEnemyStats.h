#pragma once

// The stats every enemy spawned during one stage receives, before its type modifiers.
class FinalEnemyStats {
 public:
  FinalEnemyStats() = default;
  FinalEnemyStats(float hp, float range, float dmg, float spd) : hp(hp), range(range), dmg(dmg), moveSpd(spd) {}

  float hp = 0.0f;
  float range = 0.0f;
  float dmg = 0.0f;
  float moveSpd = 0.0f;
};
