#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/data/AssetRegistry.h"

namespace engine {

// One kind of designer data and how to load it into the asset registry.
struct DataLoaderDef {
  std::string kind;                  // "stages", "upgrades", ...: unique
  std::vector<std::string> after{};  // kinds this one's files refer to: they must load before it
  std::function<void(AssetRegistry& assets, const std::string& dataDir)> load{};
};

// The table of data kinds and their loaders. Each module adds the loaders of the kinds it owns when
// it registers; LoadAll runs them in the order they were added (the order of the module list at the
// composition root), so a kind's `after` kinds must have been added before it.
//   DataLoaders::Of(engine).Add({.kind = "upgrades", .after = {"stages"}, .load = LoadUpgrades});
class DataLoaders : public EngineSystem {
 public:
  FrameSlot Slot() const override { return FrameSlot::None; }  // holds state, ticks nothing

  // Throws std::logic_error for an empty or repeated kind, a missing load function, or an `after`
  // kind not added yet (so a misordered module list fails at start-up, naming both kinds).
  void Add(DataLoaderDef def);
  // Runs every loader in order. A loader's engine::DataError passes through unchanged.
  void LoadAll(AssetRegistry& assets, const std::string& dataDir) const;
  std::vector<std::string> Kinds() const;  // in load order

  static DataLoaders& Of(Engine& engine) { return engine.System<DataLoaders>(); }

 private:
  std::vector<DataLoaderDef> loaders_;
};

}  // namespace engine
