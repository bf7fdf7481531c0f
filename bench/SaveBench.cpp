// The cost of the save store on a real file, in wall time: one write-through save per iteration, and
// one batch of many saves per iteration. Besides the mean, each reports the median and the slowest
// single call (p50_us, max_us), since one slow save is a dropped frame.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/save/SaveStore.h"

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

void BM_SaveWrites(benchmark::State& state) {
  BenchFolder folder;
  if (folder.path.empty()) return state.SkipWithError("no temp folder");
  auto store = engine::SaveStore::OpenFile(folder.path);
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
BENCHMARK(BM_SaveWrites)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_SaveBatchedWrites(benchmark::State& state) {
  BenchFolder folder;
  if (folder.path.empty()) return state.SkipWithError("no temp folder");
  auto store = engine::SaveStore::OpenFile(folder.path);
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
BENCHMARK(BM_SaveBatchedWrites)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
