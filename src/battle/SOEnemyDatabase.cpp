/*
 * Computes an enemy's hit points and damage at a level by exponential growth.
 */
#include "battle/SOEnemyDatabase.h"

#include <cmath>

float SOEnemyDatabase::GetHPAtLevel(int level) const {
  // Level 0 already includes the addition: 10 + 5 x 2^0 = 15, and level 3 gives 50.
  return enemyData.baseHp + baseHPAddition * std::pow(hpLevelMultiplier, static_cast<float>(level));
}

float SOEnemyDatabase::GetDamageAtLevel(int level) const {
  return enemyData.baseDmg + baseDmgAddition * std::pow(dmgLevelMultiplier, static_cast<float>(level));
}
