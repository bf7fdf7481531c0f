#pragma once
#include "battle/EnemySpawner.h"
#include "battle/GameplayManager.h"
#include "battle/GameplayScene.h"
#include "engine/core/Engine.h"
#include "engine/save/SaveStore.h"
#include "game/GameData.h"
#include "hud/RunEndScene.h"
#include "profile/PlayerManager.h"

// A run of the real gameplay scene, as the home screen starts it (a fresh profile): from stage 1,
// or resumed at a saved stage.
struct Run {
  explicit Run(const GameplaySceneDef& def, int savedStage = 0) : engine(engine::EngineDef{1.0f / 60.0f, 4242u, 4}) {
    RegisterGameModules(engine);
    LoadGameData(engine);
    RegisterGameplayScene(engine, def);
    engine.LoadSceneNow("LoadScene");
    PlayerManager* profile = PlayerManager::instance.Get();
    profile->SetIsMidRun(true);
    if (savedStage > 0) {
      engine.save().Save("mid-run-stage-num", savedStage);
      profile->SetIsLoadingRun(true);
    }
    engine.LoadSceneNow("GameplayScene");
  }
  int Stage() const { return GameplayManager::instance ? GameplayManager::instance->stageNum() : 0; }
  int Enemies() const {
    return EnemySpawner::instance ? static_cast<int>(EnemySpawner::instance->spawnedEnemies().size()) : 0;
  }
  engine::Engine engine;
};
