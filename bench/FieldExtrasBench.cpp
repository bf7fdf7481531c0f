// The full battle field of BM_FullField (300 enemies against 150 minions with orbs and chain
// lightning) with every field extra on: burning fields every 5 s, a push wave every second, a healer
// and a damage-buff aura minion, the frost patch and the boss cannon. Reports the milliseconds of one
// frame, to be read beside BM_FullField/100.
#include <benchmark/benchmark.h>

#include <chrono>

#include "FieldLoad.h"
#include "battle/PushWave.h"
#include "cards/CardFieldObjects.h"
#include "cards/CardPrefabSpawn.h"
#include "engine/core/TemplateRegistry.h"
#include "game/GameData.h"

namespace {

using namespace field_load;

void BM_FullFieldExtras(benchmark::State& state) {
  engine::Engine engine(engine::EngineDef{1.0f / 60.0f, 4242u, 4});
  RegisterGameModules(engine);
  LoadGameData(engine);
  const GameplaySceneObjects field = BuildField(engine, {"Orb Shot", "Movement Range", "Burn Field", "Push Wave"});
  CharacterStats& stats = *field.stats;
  SetArmy(stats, 1.0, 1e6f);
  SetStat(stats, &CharacterStats::finalBurningFieldDmg, 0.3f);
  SetStat(stats, &CharacterStats::finalPushFrequency, 15.0f);
  SetStat(stats, &CharacterStats::finalPushStrength, 1.0f);
  field.minions->EnableChainLightningMinions(0.3f, 0.5f, 3);
  auto& templates = engine::TemplateRegistry::Of(engine);
  const std::pair<const char*, float> cards[] = {{card_field_objects::kHealerSpawner, 0.1f},
                                                 {card_field_objects::kDamageBuffSpawner, 0.3f},
                                                 {card_field_objects::kSlowZone, 0.3f},
                                                 {card_field_objects::kBeamCannon, 0.2f}};
  for (const auto& [id, amount] : cards)
    if (auto* spawn = templates.Instantiate(id).GetComponent<CardPrefabSpawn>()) spawn->SetValue(amount);

  EnemySpawner& spawner = *field.spawner;
  engine::Random& random = engine.random();
  WarmUp(engine, spawner, kEnemies);
  double seconds = 0, waves = 0;
  const uint64_t frames0 = engine.FrameCount();
  for (auto _ : state) {
    RefillEnemies(spawner, random, kEnemies);
    const auto start = std::chrono::steady_clock::now();
    engine.Step();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    waves += static_cast<double>(engine.ActiveScene().FindComponents<PushWave>().size());
  }
  const double frames = static_cast<double>(engine.FrameCount() - frames0);
  state.counters["ms/frame"] = 1000.0 * seconds / frames;
  state.counters["waves_on"] = waves / frames;
  state.counters["enemies"] = static_cast<double>(spawner.spawnedEnemies().size());
}
BENCHMARK(BM_FullFieldExtras)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
