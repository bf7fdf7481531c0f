/*
 * Builds the objects of a run's stage loop and joins them through shared events. A cleared field
 * reaches the controller's IncreaseStage, whose announcement then sets up the next stage and after
 * that credits the wallet. Payout events feed the same wallet, and the save event stores both
 * wallet and upgrades. The order in which the listeners are created is part of the behaviour, so
 * moving a Wire call can change what a stage does.
 */
#include "battle/RunLoopScene.h"

#include "battle/CharacterInventory.h"
#include "battle/CharacterStats.h"
#include "battle/EnemySpawner.h"
#include "battle/EnemyStageManager.h"
#include "battle/GameplayManager.h"
#include "battle/SOStageData.h"
#include "core/EventWiring.h"
#include "core/GameEvent.h"
#include "engine/core/Engine.h"
#include "progression/SOResearch.h"

RunLoopObjects PlaceRunLoop(engine::Scene& scene, CharacterStats& stats, EnemySpawner& spawner,
                            const RunLoopDef& def) {
  engine::Engine& engine = scene.GetEngine();
  auto event = [&engine](const char* name) { return GameEvent::Get(engine, name); };
  RunLoopObjects out;

  CharacterInventory::Def walletDef;
  // A research given in the definition wins; the registry lookup by ID is only the fallback, and
  // it may find nothing.
  walletDef.extraStartingCoinResearch =
      def.extraStartingCoinResearch ? def.extraStartingCoinResearch : engine.assets().Find<SOResearch>(kStartingCoinResearchID);
  auto& wallet = scene.CreateObject("CharacterInventory").AddComponent<CharacterInventory>(walletDef);
  wallet.onPlayerCoinChanged = event("onPlayerCoinChanged");
  wallet.onPlayerRubiesChanged = event("onPlayerRubiesChanged");
  out.inventory = &wallet;

  auto& controllerObject = scene.CreateObject("GameplayManager");
  auto& controller = controllerObject.AddComponent<GameplayManager>(GameplayManager::Def{def.stageData, nullptr});
  // Made as a child of the controller's object, as the stage manager is below.
  controller.cardObjectsContainer = &scene.CreateObject("CardObjects", &controllerObject);
  // The stage announcement and the cleared field must be two assets: one shared event would make
  // IncreaseStage answer its own announcement.
  controller.onStageNumIncreased = event("onStageNumIncreased");
  controller.onRunProgressSave = event("onRunProgressSave");
  out.gameplayManager = &controller;

  EnemyStageManager::Def stageDef;
  stageDef.enemySpawner = &spawner;
  stageDef.defaultEnemyTimer = def.defaultEnemyTimer;
  auto& stages = scene.CreateObject("EnemyStageManager", &controllerObject).AddComponent<EnemyStageManager>(stageDef);
  // This name differs from the controller's event by its final "d" alone: this one reports the
  // cleared field, the other announces the new stage.
  stages.onStageNumIncrease = event("onStageNumIncrease");
  stages.onTimerChange = event("onTimerChange");
  out.stageManager = &stages;

  // Listeners register in creation order, which is the order the announcement calls them.
  auto& wiring = scene.CreateObject("RunLoopWiring");
  // Must stay the first listener, so that the stage's enemy data is in place before the later
  // listeners answer.
  Wire(scene.CreateObject("StageSetupListener", &wiring), controller.onStageNumIncreased, &stages,
       &EnemyStageManager::SetCurrStageEnemyData);
  // The run screen's stage text answers here, between the stage setup and the stage income.
  out.stageTextHost = &scene.CreateObject("StageTextListener", &wiring);
  Wire(scene.CreateObject("StageIncomeListener", &wiring), controller.onStageNumIncreased, &wallet,
       &CharacterInventory::StageNumIncreased);
  // Closes the loop: the stage manager's event makes the controller advance, and the controller's
  // own event comes back to the stage manager through the listener above.
  Wire(wiring, stages.onStageNumIncrease, &controller, &GameplayManager::IncreaseStage);
  Wire(wiring, event("onGameplayCoinGain"), &wallet, &CharacterInventory::ChangeCoins);
  Wire(wiring, event("onGameplayRubyGain"), &wallet, &CharacterInventory::ChangeRubies);
  auto& save = Wire(wiring, controller.onRunProgressSave, &wallet, &CharacterInventory::SaveInventory);
  // Upgrades are saved on the same event as the wallet, so both describe the same moment of the
  // run. The Ref is checked at each call, which skips the save once the stats are gone.
  save.response.AddFn(&stats, [runStats = engine::Ref<CharacterStats>(&stats)](const engine::Box&) {
    if (const CharacterStats* s = runStats.Get()) s->SaveUpgrades();
  });
  return out;
}
