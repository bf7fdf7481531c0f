#include "progression/ProgressionModule.h"

#include "engine/data/DataLoaders.h"
#include "progression/UpgradeDataLoader.h"

void RegisterProgressionModule(engine::Engine& engine) {
  engine::DataLoaders::Of(engine).Add(
      {.kind = "upgrades", .load = [](engine::AssetRegistry& assets, const std::string& dir) { LoadUpgradeData(assets, dir); }});
}
