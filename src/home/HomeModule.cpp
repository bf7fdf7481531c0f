/*
 * Adds the home hub to an engine: its events, the loaders for its two data kinds, and its scene.
 */
#include "home/HomeModule.h"

#include "core/GameEvent.h"
#include "engine/data/DataLoaders.h"
#include "home/HomeScene.h"
#include "home/SOBattleGoal.h"
#include "home/SOQuest.h"

void RegisterHomeModule(engine::Engine& engine) {
  GameEvent::Declare(engine, {"onDailyQuestUpdate", "onGemReward", "onDailyQuestClaim"});
  // Quests name events of every module: they load after all modules have declared theirs.
  engine::DataLoaders::Of(engine).Add({.kind = "quests", .load = [&engine](engine::AssetRegistry& assets, const std::string& dir) {
                                         LoadQuestData(engine, assets, dir);
                                       }});
  engine::DataLoaders::Of(engine).Add({.kind = "battle goals", .after = {"stages", "rewards"}, .load = LoadBattleGoalData});
  RegisterHomeScene(engine);
}
