// BM_FullFieldUltra: BM_FullField's field (the same army, enemy load and stats, but minions that
// die) with every ultra weapon of the game's data unlocked and acting: the perks on every minion,
// the black hole's pull and ticks, the fog's ticks, the hit men, a giant minion and the factory
// boost. The army, its split and raised minions fall and are replaced at a steady rate. Reports the
// milliseconds of one frame and heap allocations per frame, as BM_FullField does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "AllocationCounter.h"
#include "FieldLoad.h"
#include "engine/physics/PhysicsSystem.h"
#include "game/GameData.h"
#include "ultra/CooldownUltraWeapon.h"
#include "ultra/SOUltraWeaponDatabase.h"
#include "ultra/UltraWeaponScene.h"

namespace {

using namespace field_load;
using Clock = std::chrono::steady_clock;

// Minions that fall to a few dozen hits: the army, its split minions and its raised ones die and
// are replaced at a steady rate, so the field stays the same size however long it is measured.
constexpr float kUnitHP = 60.0f;

void BM_FullFieldUltra(benchmark::State& state) {
  engine::Engine engine(engine::EngineDef{1.0f / 60.0f, 4242u, 4});
  RegisterGameModules(engine);
  LoadGameData(engine);

  const GameplaySceneObjects field = BuildField(engine, {"Orb Shot", "Movement Range"});
  const double load = static_cast<double>(state.range(0)) / 100.0;
  const int enemyCount = Scaled(kEnemies, load);
  CharacterStats& stats = *field.stats;
  SetArmy(stats, load, kUnitHP);
  // The factory's boost recomputes the spawn rate from the run's upgrade levels, which this field
  // does not use: the army keeps its own rate, so it refills as fast as it falls.
  auto& rateKeeper = engine.ActiveScene().CreateObject("ArmySpawnRate");
  stats.finalSpawnRate->onUpgradedEvent.AddFn(
      &rateKeeper,
      [&stats, rate = stats.finalSpawnRate->finalStat](std::string) { stats.finalSpawnRate->finalStat = rate; });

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
  // Raised minions live ten seconds: their number is steady from the second ten seconds on.
  WarmUp(engine, spawner, enemyCount, 3 * kWarmUpFrames);

  // The raised and split minions and the bursts of deaths under the black hole take the pools past
  // what the plain field needs: grow them all before measuring.
  GrowPool(field.minions->unitMobPool());
  GrowEffectPools(engine, *field.particles.Get(), Scaled(kMinions, load), enemyCount);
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
