#pragma once
#include "battle/EnemyData.h"
#include "engine/data/AssetRegistry.h"

// One enemy block with its own growth: hit points and damage by level. The base comes from the
// block, the growth from the database's own fields.
class SOEnemyDatabase : public engine::Asset {
 public:
  EnemyData enemyData;
  int maxStage = 0;
  float baseDmgAddition = 0.0f;
  float dmgLevelMultiplier = 1.0f;
  float baseHPAddition = 0.0f;
  float hpLevelMultiplier = 1.0f;

  const EnemyData& GetEnemyData() const { return enemyData; }
  // enemyData.baseHp + baseHPAddition x hpLevelMultiplier ^ level.
  float GetHPAtLevel(int level) const;
  // enemyData.baseDmg + baseDmgAddition x dmgLevelMultiplier ^ level.
  float GetDamageAtLevel(int level) const;
};
