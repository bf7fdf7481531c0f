/*
 * Computes hit points and damage as power curves over level, so level 0 already includes the whole
 * addition.
 */
#include "battle/EnemyData.h"

#include "engine/math/Numeric.h"

float EnemyData::GetHPAtLevel(int level) const {
  return baseHp + baseHPAddition * engine::PowF(hpLevelMultiplier, static_cast<float>(level));
}

float EnemyData::GetDamageAtLevel(int level) const {
  return baseDmg + baseDmgAddition * engine::PowF(dmgLevelMultiplier, static_cast<float>(level));
}
