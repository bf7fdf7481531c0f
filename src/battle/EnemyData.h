#pragma once
#include <vector>

#include "battle/EnemyTypeListWrapper.h"
#include "battle/SpecialStageNum.h"

// One block of the stage table: the stages after the previous block's maxStage up to and
// including its own.
struct EnemyData {
  int maxStage = 0;
  // Bags of the block's stages before its last, one per interval of equal length.
  std::vector<EnemyTypeListWrapper> enemyTypesIntervals;
  EnemyTypeListWrapper finalStageSpawn;  // bag of the block's last stage

  float baseHp = 0.0f;
  float baseDmg = 0.0f;
  float baseRange = 0.0f;  // carried into the stats; no enemy behaviour reads it
  float baseMoveSpd = 0.0f;

  float baseHPAddition = 0.0f;
  float hpLevelMultiplier = 1.0f;
  float baseDmgAddition = 0.0f;
  float dmgLevelMultiplier = 1.0f;

  std::vector<SpecialStageNum> specialStageNums;

  // baseHp + baseHPAddition x hpLevelMultiplier ^ level.
  float GetHPAtLevel(int level) const;
  // baseDmg + baseDmgAddition x dmgLevelMultiplier ^ level.
  float GetDamageAtLevel(int level) const;
};
