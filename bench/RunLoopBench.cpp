// Whole runs simulated headless at fixed 60 Hz steps, as the autoplay mode plays them. Reports how
// many times faster than real time the game runs ("x_real_time": game seconds per wall second) in
// the early stages of a fresh run and in a late-stage field (a run resumed at stage 150 whose tower
// cannot fall, so the field fills up), with the live enemies on the field.
#include <benchmark/benchmark.h>

#include <optional>

#include "RunFixture.h"

namespace {

void Report(benchmark::State& state, int64_t frames, int64_t enemyFrames) {
  state.counters["x_real_time"] = benchmark::Counter(static_cast<double>(frames) / 60.0, benchmark::Counter::kIsRate);
  state.counters["enemies"] = frames > 0 ? static_cast<double>(enemyFrames) / static_cast<double>(frames) : 0.0;
  state.SetItemsProcessed(frames);
}

// Stages 1 to 5 of a fresh run.
void BM_RunEarlyStages(benchmark::State& state) {
  int64_t frames = 0, enemyFrames = 0;
  std::optional<Run> run;
  for (auto _ : state) {
    state.PauseTiming();  // building and tearing down the scenes is not part of the run
    run.reset();
    run.emplace(GameplaySceneDef{});
    state.ResumeTiming();
    while (run->Stage() <= 5 && frames < 60LL * 60 * 60) {
      run->engine.Step();
      ++frames;
      enemyFrames += run->Enemies();
    }
  }
  Report(state, frames, enemyFrames);
}
BENCHMARK(BM_RunEarlyStages)->Unit(benchmark::kMillisecond);

// A minute of game time of a run resumed at stage 150, its tower standing whatever reaches it.
void BM_RunLateStageField(benchmark::State& state) {
  GameplaySceneDef def;
  def.towerGodmode = true;
  Run run(def, 150);
  run.engine.StepSeconds(120.0f);  // let the field fill
  int64_t frames = 0, enemyFrames = 0;
  for (auto _ : state) {
    for (int i = 0; i < 60 * 60; ++i) {
      run.engine.Step();
      enemyFrames += run.Enemies();
    }
    frames += 60 * 60;
  }
  Report(state, frames, enemyFrames);
  state.counters["stage"] = run.Stage();
}
BENCHMARK(BM_RunLateStageField)->Unit(benchmark::kMillisecond);

}  // namespace
