// A full battle field: 300 enemies against 150 minions that fire orbs and chain lightning, stepped
// at 60 Hz. Reports the milliseconds of one frame (game logic plus physics) and the share of it
// spent in the physics phase (Box2D's step with its transform sync and contact delivery).
#include <benchmark/benchmark.h>

#include <chrono>

#include "battle/CharacterDefense.h"
#include "battle/CharacterMinionManager.h"
#include "battle/CharacterStats.h"
#include "battle/Enemy.h"
#include "battle/EnemySpawner.h"
#include "battle/GameplayScene.h"
#include "battle/ParticlePool.h"
#include "core/GameData.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Random.h"
#include "progression/SOUpgradeDatabase.h"
#include "progression/SOUpgradeTier.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kEnemies = 300;
constexpr float kMinions = 150.0f;

// Two of these bracket the physics system in the physics phase and sum the time between them.
struct PhysicsTimer {
  Clock::time_point started;
  double seconds = 0;
};
class PhysicsMark final : public engine::EngineSystem {
 public:
  PhysicsMark(PhysicsTimer& timer, bool start) : timer_(timer), start_(start) {}
  engine::FrameSlot Slot() const override { return engine::FrameSlot::Physics; }
  void Tick(engine::Engine&) override {
    const auto now = Clock::now();
    if (start_)
      timer_.started = now;
    else
      timer_.seconds += std::chrono::duration<double>(now - timer_.started).count();
  }

 private:
  PhysicsTimer& timer_;
  bool start_;
};

void SetStat(CharacterStats& stats, CharacterStats::Record CharacterStats::*slot, float value) {
  (stats.*slot)->finalStat = value;
}

// Keeps the field at kEnemies on top of the stage manager's own spawns, feeding new enemies in at the
// top as the stage manager does.
void RefillEnemies(EnemySpawner& spawner, engine::Random& random) {
  static constexpr EnemyType kTypes[] = {EnemyType::Normal, EnemyType::Normal, EnemyType::Bruiser, EnemyType::Speeder};
  while (static_cast<int>(spawner.spawnedEnemies().size()) < kEnemies) {
    Enemy* enemy = spawner.enemyMobPool().Get();
    if (!enemy) return;
    const EnemyType type = kTypes[random.Range(0, 4)];
    enemy->gameObject().SetPosition({random.Range(-6.0f, 6.0f), random.Range(13.0f, 20.0f)});
    enemy->gameObject().SetActive(true);
    enemy->SetEnemy(type, FinalEnemyStats(150.0f, 0.0f, 2.0f, 1.5f));
  }
}

void BM_FullField(benchmark::State& state) {
  engine::Engine engine(engine::EngineDef{1.0f / 60.0f, 4242u, 4});
  LoadGameData(engine);
  PhysicsTimer physicsTime;
  engine.AddSystem<PhysicsMark>(physicsTime, true);
  engine.System<engine::PhysicsSystem>();
  engine.AddSystem<PhysicsMark>(physicsTime, false);

  GameplaySceneDef def;
  def.towerGodmode = true;
  GameplaySceneObjects field;
  engine.ActiveScene().Build([&](engine::Scene& scene) { field = BuildGameplayScene(scene, def); });
  CharacterStats& stats = *field.stats;
  for (const char* tier : {"Orb Shot", "Movement Range"})
    if (auto t = stats.upgradeDatabase->GetTier(tier)) t->isUnlocked = true;
  SetStat(stats, &CharacterStats::finalMaxSpawns, kMinions);
  SetStat(stats, &CharacterStats::finalSpawnRate, 60.0f);
  SetStat(stats, &CharacterStats::finalUnitHP, 1e6f);  // the army stays at full strength
  SetStat(stats, &CharacterStats::finalUnitDmg, 6.0f);
  SetStat(stats, &CharacterStats::finalMoveRange, 6.0f);
  SetStat(stats, &CharacterStats::finalOrbShotNum, 4.0f);
  SetStat(stats, &CharacterStats::finalOrbShotDamage, 1.0f);
  SetStat(stats, &CharacterStats::finalCritChance, 10.0f);
  SetStat(stats, &CharacterStats::finalCritDamage, 2.0f);
  field.minions->EnableChainLightningMinions(0.3f, 0.5f, 3);
  EnemySpawner& spawner = *field.spawner;

  engine::Random& random = engine.random();
  for (int frame = 0; frame < 600; ++frame) {  // ten seconds: the army fills up and meets the enemies
    RefillEnemies(spawner, random);
    engine.Step();
  }

  int released = 0;
  auto& watcher = engine.ActiveScene().CreateObject("ReleaseCount");
  spawner.onEnemyReleased.AddFn(&watcher, [&released](Enemy*) { ++released; });

  physicsTime.seconds = 0;
  double totalSeconds = 0;
  double minions = 0, enemies = 0, orbs = 0;
  const uint64_t frames0 = engine.FrameCount();
  for (auto _ : state) {
    RefillEnemies(spawner, random);
    const auto start = Clock::now();
    engine.Step();
    totalSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    minions += static_cast<double>(field.minions->spawnedCharacterUnits.size());
    enemies += static_cast<double>(spawner.spawnedEnemies().size());
    orbs += static_cast<double>(field.particles->unitOrbShotPool().CountActive());
  }
  const double frames = static_cast<double>(engine.FrameCount() - frames0);
  state.counters["ms/frame"] = 1000.0 * totalSeconds / frames;
  state.counters["physics_share"] = totalSeconds > 0 ? physicsTime.seconds / totalSeconds : 0.0;
  state.counters["minions"] = minions / frames;
  state.counters["enemies"] = enemies / frames;
  state.counters["orbs_in_flight"] = orbs / frames;
  state.counters["kills/s"] = released / (frames / 60.0);
  state.counters["sequences"] = static_cast<double>(engine.LiveSequenceCount());
}
BENCHMARK(BM_FullField)->Unit(benchmark::kMillisecond)->MinTime(5.0);

}  // namespace
