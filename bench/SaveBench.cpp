// The cost of the save store on a real file: write-through saves versus one batch.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/save/SaveStore.h"

namespace {

constexpr int kWrites = 1000;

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
  for (int i = 0; i < kWrites; ++i) keys.push_back("card-" + std::to_string(i) + "-card-data-level");
  return keys;
}

void BM_SaveWrites(benchmark::State& state) {
  BenchFolder folder;
  if (folder.path.empty()) return state.SkipWithError("no temp folder");
  auto store = engine::SaveStore::OpenFile(folder.path);
  const auto keys = Keys();
  int value = 0;
  for (auto _ : state) {
    for (const auto& key : keys) store->Save(key, ++value);
  }
  state.SetItemsProcessed(state.iterations() * kWrites);
}
BENCHMARK(BM_SaveWrites)->Unit(benchmark::kMillisecond);

void BM_SaveBatchedWrites(benchmark::State& state) {
  BenchFolder folder;
  if (folder.path.empty()) return state.SkipWithError("no temp folder");
  auto store = engine::SaveStore::OpenFile(folder.path);
  const auto keys = Keys();
  int value = 0;
  for (auto _ : state) {
    engine::SaveStore::Batch batch(*store);
    for (const auto& key : keys) store->Save(key, ++value);
  }
  state.SetItemsProcessed(state.iterations() * kWrites);
}
BENCHMARK(BM_SaveBatchedWrites)->Unit(benchmark::kMillisecond);

}  // namespace
