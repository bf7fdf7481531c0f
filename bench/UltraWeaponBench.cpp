// BM_FullFieldUltra: BM_FullField's field (the same army, enemy load and stats) with every ultra
// weapon of the game's data unlocked and acting: the perks on every minion, the black hole's pull
// and ticks, the fog's ticks, the hit men, a giant minion and the factory boost. Reports the
// milliseconds of one frame and heap allocations per frame, as BM_FullField does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "AllocationCounter.h"
#include "FieldLoad.h"
#include "PoolGrowth.h"
#include "battle/ParticlePool.h"
#include "battle/CharacterMinionManager.h"
#include "battle/CharacterStats.h"
#include "battle/Enemy.h"
#include "battle/EnemySpawner.h"
#include "battle/GameplayScene.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Random.h"
#include "game/GameData.h"
#include "progression/SOUpgradeDatabase.h"
#include "progression/SOUpgradeTier.h"
#include "ultra/CooldownUltraWeapon.h"
#include "ultra/SOUltraWeaponDatabase.h"
#include "ultra/UltraWeaponScene.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kEnemies = 300;  // at the full load, as BM_FullField
constexpr int kMinions = 150;
constexpr int kWarmUpFrames = 600;

void BM_FullFieldUltra(benchmark::State& state) {
  engine::Engine engine(engine::EngineDef{1.0f / 60.0f, 4242u, 4});
  RegisterGameModules(engine);
  LoadGameData(engine);

  GameplaySceneDef def;
  def.towerGodmode = true;
  GameplaySceneObjects field;
  engine.ActiveScene().Build([&](engine::Scene& scene) { field = BuildGameplayScene(scene, def); });
  CharacterStats& stats = *field.stats;
  for (const char* tier : {"Orb Shot", "Movement Range"})
    if (auto t = stats.upgradeDatabase->GetTier(tier)) t->isUnlocked = true;
  const double load = static_cast<double>(state.range(0)) / 100.0;
  const int enemyCount = static_cast<int>(std::lround(kEnemies * load));
  SetStat(stats, &CharacterStats::finalMaxSpawns, static_cast<float>(std::lround(kMinions * load)));
  SetStat(stats, &CharacterStats::finalSpawnRate, static_cast<float>(60.0 * std::max(1.0, load)));
  SetStat(stats, &CharacterStats::finalUnitHP, 1e6f);
  SetStat(stats, &CharacterStats::finalUnitDmg, 6.0f);
  SetStat(stats, &CharacterStats::finalMoveRange, 6.0f);
  SetStat(stats, &CharacterStats::finalOrbShotNum, 4.0f);
  SetStat(stats, &CharacterStats::finalOrbShotDamage, 1.0f);
  SetStat(stats, &CharacterStats::finalCritChance, 10.0f);
  SetStat(stats, &CharacterStats::finalCritDamage, 2.0f);

  // Every weapon unlocked at level 20, so the perks come often; each cooldown is cut to 10 s so the
  // measured frames see the weapons' effects, not their waits.
  CharacterUltraWeaponManager::Def weapons;
  weapons.ultraWeaponDatabase = SOUltraWeaponDatabase::Loaded();
  weapons.unlockedWeapons.emplace();
  for (const auto& weapon : weapons.ultraWeaponDatabase->allUltraWeapons) {
    auto record = std::make_shared<UltraUpgradeData>(weapon);
    record->upgradeLevels = {20, 20, 20};
    weapons.unlockedWeapons->try_emplace(weapon->ultraID, record);
  }
  CharacterUltraWeaponManager& manager = PlaceUltraWeapons(engine.ActiveScene(), *field.spawner, weapons);
  engine.Step();
  for (const auto& placed : manager.placedWeapons)
    if (auto* cooldown = dynamic_cast<CooldownUltraWeapon*>(placed.Get())) cooldown->cooldown = 10.0f;

  EnemySpawner& spawner = *field.spawner;
  engine::Random& random = engine.random();
  for (int frame = 0; frame < kWarmUpFrames; ++frame) {
    RefillEnemies(spawner, random, enemyCount);
    engine.Step();
  }

  // The raised and split minions and the bursts of deaths under the black hole take the pools past
  // what the plain field needs: grow them all before measuring.
  GrowPool(field.minions->unitMobPool());
  ParticlePool& pools = *field.particles.Get();
  GrowPool(pools.unitOrbShotPool(), 4 * static_cast<int>(std::lround(kMinions * load)));
  GrowPool(pools.enemyHitParticlePool());
  GrowPool(pools.enemyDeathParticlePool());
  GrowPool(pools.unitDeathParticlePool());
  GrowPool(pools.unitDeathExplosionParticlePool());
  GrowPool(pools.chainLightningParticlePool());
  engine.Step();  // the grown objects' first frame
  const int minionsMade0 = field.minions->unitMobPool().CountAll();

  double totalSeconds = 0;
  auto& physics = engine.System<engine::PhysicsSystem>();
  double units = 0, allocations = 0, contacts = 0, pulled = 0;
  const uint64_t frames0 = engine.FrameCount();
  for (auto _ : state) {
    RefillEnemies(spawner, random, enemyCount);
    const uint64_t allocations0 = HeapAllocations();
    const auto start = Clock::now();
    TraceAllocations(true);
    engine.Step();
    TraceAllocations(false);
    totalSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    allocations += static_cast<double>(HeapAllocations() - allocations0);
    units += static_cast<double>(field.minions->spawnedCharacterUnits.size() + spawner.spawnedEnemies().size());
    contacts += static_cast<double>(physics.ContactCount());
    pulled += spawner.isBlackHoleActive() ? 1.0 : 0.0;
  }
  const double frames = static_cast<double>(engine.FrameCount() - frames0);
  state.counters["ms/frame"] = 1000.0 * totalSeconds / frames;
  state.counters["units"] = units / frames;
  state.counters["allocs/frame"] = allocations / frames;
  state.counters["contacts"] = contacts / frames;
  state.counters["pull_share"] = pulled / frames;  // frames with the black hole open
  // Minions the pool had to make while measured: the peak of raised and split minions still rising.
  state.counters["minions_made"] = field.minions->unitMobPool().CountAll() - minionsMade0;
  state.counters["weapons"] = static_cast<double>(manager.placedWeapons.size());
}
BENCHMARK(BM_FullFieldUltra)->Unit(benchmark::kMillisecond)->MinTime(3.0)->Arg(100)->Arg(200);

}  // namespace
