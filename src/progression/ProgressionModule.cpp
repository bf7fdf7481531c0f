#include "progression/ProgressionModule.h"

#include "core/GameEvent.h"
#include "engine/data/DataLoaders.h"
#include "progression/ResearchDataLoader.h"
#include "progression/UpgradeDataLoader.h"

void RegisterProgressionModule(engine::Engine& engine) {
  GameEvent::Declare(engine, {"onResearchAssigned"});
  engine::DataLoaders::Of(engine).Add(
      {.kind = "upgrades", .load = [](engine::AssetRegistry& assets, const std::string& dir) { LoadUpgradeData(assets, dir); }});
  // Research names the upgrade tiers it opens with, so the upgrades come first.
  engine::DataLoaders::Of(engine).Add({.kind = "research",
                                       .after = {"upgrades"},
                                       .load = [](engine::AssetRegistry& assets, const std::string& dir) {
                                         LoadResearchData(assets, dir);
                                       }});
}
