#pragma once
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "PoolGrowth.h"
#include "battle/CharacterMinionManager.h"
#include "battle/CharacterStats.h"
#include "battle/Enemy.h"
#include "battle/EnemySpawner.h"
#include "battle/FinalEnemyStats.h"
#include "battle/GameplayScene.h"
#include "battle/ParticlePool.h"
#include "engine/core/Engine.h"
#include "engine/platform/Random.h"
#include "progression/SOUpgradeDatabase.h"
#include "progression/SOUpgradeTier.h"

// The field benches' shared load: a gameplay field of 300 enemies against an army of 150 minions
// with orbs (at the full load), stats set by hand, and a field kept at its enemies on top of the
// stage manager's own spawns, fed in at the top as the stage manager does.
namespace field_load {

constexpr int kEnemies = 300;
constexpr int kMinions = 150;
constexpr int kWarmUpFrames = 600;  // ten seconds: the army fills up and meets the enemies
constexpr int kOrbVolley = 4;       // orbs a minion's volley has in flight at once

inline int Scaled(int count, double load) { return static_cast<int>(std::lround(count * load)); }

inline void SetStat(CharacterStats& stats, CharacterStats::Record CharacterStats::*slot, float value) {
  (stats.*slot)->finalStat = value;
}

// The gameplay scene with a tower that cannot fall, and the named upgrade tiers unlocked; the game's
// modules and data are loaded first.
inline GameplaySceneObjects BuildField(engine::Engine& engine, std::initializer_list<const char*> tiers) {
  GameplaySceneDef def;
  def.towerGodmode = true;
  GameplaySceneObjects field;
  engine.ActiveScene().Build([&](engine::Scene& scene) { field = BuildGameplayScene(scene, def); });
  for (const char* tier : tiers)
    if (auto t = field.stats->upgradeDatabase->GetTier(tier)) t->isUnlocked = true;
  return field;
}

// The army at `load` times its full size: spawned at 60 a second (more for a bigger army), hitting
// for 6 with a 10% chance of double, each minion shooting its volley of orbs.
inline void SetArmy(CharacterStats& stats, double load, float unitHP) {
  SetStat(stats, &CharacterStats::finalMaxSpawns, static_cast<float>(Scaled(kMinions, load)));
  SetStat(stats, &CharacterStats::finalSpawnRate, static_cast<float>(60.0 * std::max(1.0, load)));
  SetStat(stats, &CharacterStats::finalUnitHP, unitHP);
  SetStat(stats, &CharacterStats::finalUnitDmg, 6.0f);
  SetStat(stats, &CharacterStats::finalMoveRange, 6.0f);
  SetStat(stats, &CharacterStats::finalOrbShotNum, static_cast<float>(kOrbVolley));
  SetStat(stats, &CharacterStats::finalOrbShotDamage, 1.0f);
  SetStat(stats, &CharacterStats::finalCritChance, 10.0f);
  SetStat(stats, &CharacterStats::finalCritDamage, 2.0f);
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

// Play with the field kept full: the army fills up and meets the enemies.
inline void WarmUp(engine::Engine& engine, EnemySpawner& spawner, int enemies, int frames = kWarmUpFrames) {
  for (int frame = 0; frame < frames; ++frame) {
    RefillEnemies(spawner, engine.random(), enemies);
    engine.Step();
  }
}

// The effect pools grown to the peaks a steady field of `minions` and `enemies` can reach, however
// long it runs (the peak of a crowd's bursts keeps creeping up long after the field has filled),
// then one frame for the grown objects' first frame:
// - every minion's whole volley of orbs in flight at once;
// - two chains per minion: a chain's hops last 0.65 s, longer than the half second between hits;
// - a hit spark on every unit twice over: each blow lands a quarter-second spark on the unit struck
//   and a unit in the crowd takes blows from all it touches in the same half second;
// - a death effect for one enemy in ten: kills come in bursts when a volley lands.
inline void GrowEffectPools(engine::Engine& engine, ParticlePool& pools, int minions, int enemies) {
  GrowPool(pools.unitOrbShotPool(), kOrbVolley * minions);
  GrowPool(pools.chainLightningParticlePool(), 2 * minions);
  GrowPool(pools.enemyHitParticlePool(), 2 * (minions + enemies));
  GrowPool(pools.enemyDeathParticlePool(), enemies / 10);
  GrowPool(pools.unitDeathParticlePool(), minions / 10);
  GrowPool(pools.unitDeathExplosionParticlePool(), minions / 10);
  engine.Step();
}

}  // namespace field_load
