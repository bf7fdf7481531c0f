#include "battle/RunEndRecord.h"

#include "battle/CharacterInventory.h"
#include "battle/GameplayManager.h"
#include "engine/core/Engine.h"
#include "engine/math/Numeric.h"
#include "profile/FinishedRunRecord.h"
#include "profile/PlayerManager.h"

void EndRunAtTowerFall(PlayerManager& profile) {
  engine::Engine& engine = profile.GetEngine();
  engine::SaveStore& store = engine.save();
  engine::SaveStore::Batch batch(store);
  const GameplayManager* controller = GameplayManager::instance.Get();
  // Scenes whose fall means something else (a lost boss fight) have no game-over screen to pay out.
  if (controller && engine.FindComponent<RunResultScreen>(true)) {
    FinishedRunResult result;
    result.stage = controller->stageNum();
    if (const auto* wallet = CharacterInventory::instance.Get())
      result.rubies = engine::TruncToInt(wallet->playerRubies);
    SaveFinishedRun(store, result);
  }
  profile.SetIsMidRun(false);
}
