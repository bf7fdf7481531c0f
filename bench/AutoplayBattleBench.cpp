// A battle of the size autoplay meets, beside the field benches: the real gameplay scene and stage
// loop of a fresh profile's run resumed at stage 1, 5 or 30 (the argument), its tower standing, a
// handful of enemies on the field at a time. Each iteration is one frame; stage ends (the stage
// announced and the run's progress saved) come as they come. Reports the processor time of a frame,
// the units alive, the stage ends, and heap allocations: over every frame, over the steady frames
// (no stage end, no pool growing) and per stage end.
#include <benchmark/benchmark.h>

#include <ctime>

#include "AllocationCounter.h"
#include "RunFixture.h"
#include "battle/CharacterMinionManager.h"
#include "battle/ParticlePool.h"

namespace {

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Objects the battle's pools have made so far: a frame that makes one is pool growth.
int PooledObjects() {
  int made = 0;
  if (EnemySpawner* spawner = EnemySpawner::instance.Get()) made += spawner->enemyMobPool().CountAll();
  if (CharacterMinionManager* minions = CharacterMinionManager::instance.Get()) made += minions->unitMobPool().CountAll();
  if (ParticlePool* p = ParticlePool::instance.Get())
    made += p->enemyHitParticlePool().CountAll() + p->enemyDeathParticlePool().CountAll() +
            p->unitDeathParticlePool().CountAll() + p->unitDeathExplosionParticlePool().CountAll() +
            p->chainLightningParticlePool().CountAll() + p->unitOrbShotPool().CountAll() +
            p->burningFieldPool().CountAll();
  return made;
}

void BM_AutoplayBattle(benchmark::State& state) {
  GameplaySceneDef def;
  def.towerGodmode = true;
  Run run(def, static_cast<int>(state.range(0)));
  run.engine.StepSeconds(60.0f);  // the army comes out and the pools fill

  double cpuSeconds = 0, frames = 0, units = 0;
  double allocations = 0, steadyAllocations = 0, steadyFrames = 0, stageEndAllocations = 0, stageEnds = 0;
  for (auto _ : state) {
    const int stage0 = run.Stage();
    const int pooled0 = PooledObjects();
    const uint64_t allocations0 = HeapAllocations();
    const double cpuStart = ThreadSeconds();
    TraceAllocations(true);
    run.engine.Step();
    TraceAllocations(false);
    cpuSeconds += ThreadSeconds() - cpuStart;
    const auto made = static_cast<double>(HeapAllocations() - allocations0);
    allocations += made;
    ++frames;
    if (run.Stage() != stage0) {
      ++stageEnds;
      stageEndAllocations += made;
    } else if (PooledObjects() == pooled0) {
      ++steadyFrames;
      steadyAllocations += made;
    }
    const CharacterMinionManager* minions = CharacterMinionManager::instance.Get();
    units += run.Enemies() + (minions ? static_cast<double>(minions->spawnedCharacterUnits.size()) : 0.0);
  }
  state.counters["cpu_us/frame"] = 1e6 * cpuSeconds / frames;
  state.counters["units"] = units / frames;
  state.counters["enemies"] = run.Enemies();
  state.counters["stage_ends"] = stageEnds;
  state.counters["allocs/frame"] = allocations / frames;
  state.counters["allocs/steady_frame"] = steadyFrames > 0 ? steadyAllocations / steadyFrames : 0.0;
  state.counters["allocs/stage_end"] = stageEnds > 0 ? stageEndAllocations / stageEnds : 0.0;
  state.counters["stage"] = run.Stage();
}
BENCHMARK(BM_AutoplayBattle)->Arg(1)->Arg(5)->Arg(30)->Iterations(60 * 600);

}  // namespace
