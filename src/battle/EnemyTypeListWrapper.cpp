/*
 * Fills, draws from and counts a bag of enemy entries. Each draw shrinks one entry and erases it
 * when spent, so an empty list means an empty bag.
 */
#include "battle/EnemyTypeListWrapper.h"

#include "engine/math/Numeric.h"
#include "engine/platform/Random.h"

void EnemyTypeListWrapper::CopyEnemyList(const EnemyTypeListWrapper& enemyList) {
  // Copy first: the source may be this very bag.
  const std::vector<EnemyTypeNum> source = enemyList.enemyTypesToSpawn;
  for (const EnemyTypeNum& entry : source) enemyTypesToSpawn.emplace_back(entry);
}

EnemyType EnemyTypeListWrapper::GetEnemyTypeToSpawn() {
  if (enemyTypesToSpawn.empty()) return EnemyType::Normal;
  const int index = engine::Random::Global().Range(0, static_cast<int>(enemyTypesToSpawn.size()));
  EnemyTypeNum& entry = enemyTypesToSpawn[static_cast<size_t>(index)];
  // Read before the erase below, which would leave the reference dangling: an entry of Boss with 1
  // left drops to 0 and is erased, yet Boss is still returned.
  const EnemyType type = entry.enemyType;
  entry.numLeft = engine::SaturatingSub(entry.numLeft, 1);
  if (entry.numLeft <= 0) enemyTypesToSpawn.erase(enemyTypesToSpawn.begin() + index);
  return type;
}

int EnemyTypeListWrapper::TotalNumLeft() const {
  int total = 0;
  for (const EnemyTypeNum& entry : enemyTypesToSpawn) total = engine::SaturatingAdd(total, entry.numLeft);
  return total;
}
