#pragma once
#include <vector>

#include "battle/EnemyType.h"
#include "battle/EnemyTypeNum.h"

// A bag of enemies: designer data (a block's interval and final-stage bags) and the stage
// manager's live spawn bag alike.
struct EnemyTypeListWrapper {
  std::vector<EnemyTypeNum> enemyTypesToSpawn;

  // Appends a copy of each entry of `enemyList`, in order; same types are not merged.
  void CopyEnemyList(const EnemyTypeListWrapper& enemyList);
  bool HasEnemiesToSpawn() const { return !enemyTypesToSpawn.empty(); }
  // Draws by entry, uniformly from the global generator (an entry of 1 is as likely as one of 50),
  // takes one from it and removes it once none is left. Test HasEnemiesToSpawn first.
  EnemyType GetEnemyTypeToSpawn();
  // Sum of numLeft over the entries.
  int TotalNumLeft() const;
};
