#pragma once
#include "engine/core/GameObject.h"

// Damage and movement numbers of one fighting unit, minion or enemy.
class UnitStats : public engine::Component {
 public:
  struct Def {
    float slowAmt = 0.0f;  // template fraction taken off the move speed
  };
  UnitStats() = default;
  explicit UnitStats(Def def) : slowAmt(def.slowAmt) {}

  float dmg = 0.0f;      // one contact hit, before the attacker's multipliers
  float moveSpd = 0.0f;  // base move speed
  float critChance = 0.0f;
  float critDamage = 0.0f;
  float slowAmt = 0.0f;  // set by the template only

  void SetStats(float newDmg, float newMoveSpd) {
    dmg = newDmg;
    moveSpd = newMoveSpd;
  }
  void SetCrit(float newCritChance, float newCritDamage) {
    critChance = newCritChance;
    critDamage = newCritDamage;
  }
  // moveSpd x (1 - slowAmt); moveSpd itself is left alone, so the slow never compounds.
  float GetFinalMoveSpd() const { return moveSpd * (1.0f - slowAmt); }
};
