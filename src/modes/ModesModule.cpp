#include "modes/ModesModule.h"

#include "core/GameEvent.h"
#include "engine/data/DataLoaders.h"
#include "modes/DungeonData.h"
#include "modes/DungeonScenes.h"

void RegisterModesModule(engine::Engine& engine) {
  // The boss's kill and the factory's fall: both repeat on every later hit.
  GameEvent::Declare(engine, {"onDamageChallengeBossKilled", "onEnemyFactoryDestroyed"});
  engine::DataLoaders::Of(engine).Add({.kind = "dungeons", .after = {"rewards"},
                                       .load = [](engine::AssetRegistry& assets, const std::string& dir) {
                                         LoadDungeonData(assets, engine::DataFile::Load(dir, kDungeonDataFile));
                                       }});
  RegisterDungeonScenes(engine);
}
