#pragma once
#include "battle/CharacterStats.h"
#include "battle/Enemy.h"
#include "battle/EnemySpawner.h"
#include "battle/FinalEnemyStats.h"
#include "engine/platform/Random.h"

// The field benches' shared load: stats set by hand, and a field kept at `enemies` on top of the
// stage manager's own spawns, fed in at the top as the stage manager does.
inline void SetStat(CharacterStats& stats, CharacterStats::Record CharacterStats::*slot, float value) {
  (stats.*slot)->finalStat = value;
}

inline void RefillEnemies(EnemySpawner& spawner, engine::Random& random, int enemies) {
  static constexpr EnemyType kTypes[] = {EnemyType::Normal, EnemyType::Normal, EnemyType::Bruiser, EnemyType::Speeder};
  while (static_cast<int>(spawner.spawnedEnemies().size()) < enemies) {
    Enemy* enemy = spawner.enemyMobPool().Get();
    if (!enemy) return;
    const EnemyType type = kTypes[random.Range(0, 4)];
    enemy->gameObject().SetPosition({random.Range(-6.0f, 6.0f), random.Range(13.0f, 20.0f)});
    enemy->gameObject().SetActive(true);
    enemy->SetEnemy(type, FinalEnemyStats(150.0f, 0.0f, 2.0f, 1.5f));
  }
}
