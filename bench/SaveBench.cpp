// The cost of the save store on a real file, in wall time: one write-through save per iteration, one
// batch of many saves per iteration, and the frame of a run's end (the payout batch). Besides the
// mean, each reports the median and the slowest single call (p50_us, max_us), since one slow save is
// a dropped frame. The argument `durable` is 1 for batches that sync their commit (the game's
// setting), 0 for batches that commit unsynced like single saves.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/CharacterDefense.h"
#include "engine/core/Engine.h"
#include "engine/save/SaveStore.h"
#include "engine/save/SqliteSaveBackend.h"
#include "game/GameData.h"
#include "profile/PlayerManager.h"

namespace {

constexpr int kKeys = 1000;
constexpr int kBatchSize = 100;

// A save folder under the system temp folder for one benchmark run.
struct BenchFolder {
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "stagefront-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) path = pattern;
  }
  ~BenchFolder() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
  std::string path;
};

std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kKeys; ++i) keys.push_back("card-" + std::to_string(i) + "-card-data-level");
  return keys;
}

// Per-call wall times in microseconds, reported as counters.
struct Latencies {
  std::vector<double> us;
  void Report(benchmark::State& state) {
    if (us.empty()) return;
    std::sort(us.begin(), us.end());
    state.counters["p50_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
    state.counters["max_us"] = us.back();
    state.counters["over_1ms"] = static_cast<double>(us.end() - std::upper_bound(us.begin(), us.end(), 1000.0));
  }
};

using Clock = std::chrono::steady_clock;
double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

std::unique_ptr<engine::SaveStore> OpenStore(const std::string& folder, bool durableBatches) {
  engine::SqliteSaveBackend::OpenResult result;
  std::string error;
  auto backend = engine::SqliteSaveBackend::Open(folder + "/" + engine::SaveStore::kFileName, result, error,
                                                 {.durableBatches = durableBatches});
  return backend ? std::make_unique<engine::SaveStore>(std::move(backend)) : nullptr;
}

void BM_SaveWrites(benchmark::State& state) {
  BenchFolder folder;
  if (folder.path.empty()) return state.SkipWithError("no temp folder");
  auto store = OpenStore(folder.path, state.range(0) != 0);
  const auto keys = Keys();
  Latencies latencies;
  int value = 0;
  size_t next = 0;
  for (auto _ : state) {
    const auto started = Clock::now();
    store->Save(keys[next], ++value);
    latencies.us.push_back(Micros(Clock::now() - started));
    next = (next + 1) % keys.size();
  }
  latencies.Report(state);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SaveWrites)->UseRealTime()->Unit(benchmark::kMicrosecond)->ArgName("durable")->Arg(0)->Arg(1);

void BM_SaveBatchedWrites(benchmark::State& state) {
  BenchFolder folder;
  if (folder.path.empty()) return state.SkipWithError("no temp folder");
  auto store = OpenStore(folder.path, state.range(0) != 0);
  const auto keys = Keys();
  Latencies latencies;
  int value = 0;
  size_t next = 0;
  for (auto _ : state) {
    const auto started = Clock::now();
    {
      engine::SaveStore::Batch batch(*store);
      for (int i = 0; i < kBatchSize; ++i) {
        store->Save(keys[next], ++value);
        next = (next + 1) % keys.size();
      }
    }
    latencies.us.push_back(Micros(Clock::now() - started));
  }
  latencies.Report(state);
  state.SetItemsProcessed(state.iterations() * kBatchSize);
}
BENCHMARK(BM_SaveBatchedWrites)->UseRealTime()->Unit(benchmark::kMicrosecond)->ArgName("durable")->Arg(0)->Arg(1);

// The frame in which the game-over screen records, counts and pays a run, on a real save file: a
// run is started, its tower felled, and the slowest frame until the screen shows is timed.
void BM_RunEndFrame(benchmark::State& state) {
  Latencies latencies;
  for (auto _ : state) {
    BenchFolder folder;
    if (folder.path.empty()) return state.SkipWithError("no temp folder");
    engine::Engine engine(engine::EngineDef{1.0f / 60.0f, 4242u, 4});
    engine.SetSaveStore(OpenStore(folder.path, state.range(0) != 0));
    RegisterGameModules(engine);
    LoadGameData(engine);
    engine.LoadSceneNow("LoadScene");
    PlayerManager::instance.Get()->SetIsMidRun(true);
    engine.LoadSceneNow("GameplayScene");
    engine.StepSeconds(2.0f);
    if (auto* tower = CharacterDefense::instance.Get()) tower->DamageTower(1e30f);
    double slowest = 0.0;
    for (int frame = 0; frame < 240; ++frame) {
      const auto started = Clock::now();
      engine.Step();
      slowest = std::max(slowest, Micros(Clock::now() - started));
    }
    latencies.us.push_back(slowest);
    state.SetIterationTime(slowest / 1e6);
  }
  latencies.Report(state);
}
BENCHMARK(BM_RunEndFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->ArgName("durable")->Arg(0)->Arg(1)->Iterations(30);

}  // namespace
