/*
 * Registers the battle with an engine: its events, its layer names and its data loaders.
 * Registration hands LoadStages over as a callback for the "stages" kind, and that callback reads
 * the stage file into the asset registry and checks the result.
 */
#include "battle/BattleModule.h"

#include <string>

#include "battle/BattleLayers.h"
#include "battle/SOStageData.h"
#include "battle/SideAssetLoaders.h"
#include "core/GameEvent.h"
#include "engine/data/DataFile.h"
#include "engine/data/DataLoaders.h"

namespace {

void LoadStages(engine::AssetRegistry& assets, const std::string& dir) {
  LoadStageTables(assets, engine::DataFile::Load(dir, "stages.json"));
  // The lookup has to follow the load, since it searches the registry the tables were just put in.
  // A file without the main table ends loading with a DataError that names the id.
  if (!assets.Find<SOStageData>(kMainStageTableID))
    throw engine::DataError(std::string("data/stages.json: /stageTables: expected a table with stageID \"") +
                            kMainStageTableID + "\"");
}

}  // namespace

void RegisterBattleModule(engine::Engine& engine) {
  // onStageNumIncreased and onStageNumIncrease are two separate events, so the spelling matters
  // when using either.
  GameEvent::Declare(engine, {
                                 // tower
                                 "onTowerHPChanged",
                                 "onTowerDeath",
                                 // minions and enemies
                                 "onMinionSpawned",
                                 "onEnemyKilled",
                                 "onDamageAllEnemies",
                                 // run controller and stage manager
                                 "onStageNumIncreased",
                                 "onStageNumIncrease",
                                 "onTimerChange",
                                 "onRunProgressSave",
                                 // run wallet
                                 "onGameplayCoinGain",
                                 "onGameplayRubyGain",
                                 "onPlayerCoinChanged",
                                 "onPlayerRubiesChanged",
                             });
  BattleLayers::Register(engine);
  engine::DataLoaders::Of(engine).Add({.kind = "stages", .load = LoadStages});
  RegisterSideAssetLoaders(engine);
}
