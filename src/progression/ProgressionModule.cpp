/*
 * Puts the onResearchAssigned event and two data loaders, upgrades and research, into the engine.
 * The `after` entry makes research load second, and its loader runs the rule check straight after
 * the read, so a research set that is well formed but unplayable still stops the start.
 */
#include "progression/ProgressionModule.h"

#include "core/GameEvent.h"
#include "engine/data/DataFile.h"
#include "engine/data/DataLoaders.h"
#include "progression/ResearchDataLoader.h"
#include "progression/SOUpgradeDatabase.h"
#include "progression/UpgradeDataLoader.h"

void RegisterProgressionModule(engine::Engine& engine) {
  GameEvent::Declare(engine, {"onResearchAssigned"});
  engine::DataLoaders::Of(engine).Add(
      {.kind = "upgrades", .load = [](engine::AssetRegistry& assets, const std::string& dir) { LoadUpgradeData(assets, dir); }});
  // Research names the upgrade tiers it opens with, so the upgrades come first.
  engine::DataLoaders::Of(engine).Add({.kind = "research",
                                       .after = {"upgrades"},
                                       .load = [](engine::AssetRegistry& assets, const std::string& dir) {
                                         // A malformed file has already thrown here. If no upgrade
                                         // database is found, null is passed on and the upgrade
                                         // links go unchecked.
                                         const auto database = LoadResearchData(assets, dir);
                                         // The game does not start on a set that breaks a rule.
                                         engine::FailOnProblems(
                                             kResearchDataFile,
                                             CheckResearchRules(*database, assets.Find<SOUpgradeDatabase>(
                                                                               SOUpgradeDatabase::kAssetId).get()));
                                       }});
}
