#include "modes/ModesModule.h"

#include "core/GameEvent.h"
#include "engine/data/DataLoaders.h"
#include "modes/DamageChallengeData.h"
#include "modes/DamageChallengeScene.h"
#include "modes/DungeonData.h"
#include "modes/DungeonScenes.h"

void RegisterModesModule(engine::Engine& engine) {
  // The boss's kill and the factory's fall: both repeat on every later hit.
  GameEvent::Declare(engine, {"onDamageChallengeBossKilled", "onEnemyFactoryDestroyed"});
  engine::DataLoaders::Of(engine).Add({.kind = "dungeons", .after = {"rewards"},
                                       .load = [](engine::AssetRegistry& assets, const std::string& dir) {
                                         LoadDungeonData(assets, engine::DataFile::Load(dir, kDungeonDataFile));
                                       }});
  // The challenge's live score: boxed double, the damage dealt so far.
  GameEvent::Declare(engine, {"onDamageDealtChanged"});
  engine::DataLoaders::Of(engine).Add({.kind = "damage-challenge",
                                       .load = [](engine::AssetRegistry& assets, const std::string& dir) {
                                         LoadDamageChallengeData(assets, engine::DataFile::Load(dir, kDamageChallengeDataFile));
                                       }});
  RegisterDungeonScenes(engine);
  RegisterDamageChallengeScene(engine);
}
