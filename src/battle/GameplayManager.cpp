#include "battle/GameplayManager.h"

#include <exception>
#include <string>

#include "battle/CharacterDefense.h"
#include "engine/core/Engine.h"
#include "engine/math/Numeric.h"
#include "engine/platform/Log.h"
#include "engine/save/SaveStore.h"
#include "profile/MidRunValues.h"
#include "profile/PlayerManager.h"
#include "profile/ProfileKeys.h"

engine::Ref<GameplayManager> GameplayManager::instance;

void GameplayManager::OnCreate() {
  instance = this;
  engine::Engine& engine = GetEngine();
  engine.time().SetTargetFrameRate(kTargetFrameRate);
  if (!currStageData_) currStageData_ = engine.assets().Find<SOStageData>(kMainStageTableID);

  // Without the profile root (a battle scene opened on its own) the run starts at stage 1.
  const PlayerManager* profile = PlayerManager::instance.Get();
  isResumedRun_ = profile && profile->isLoadingRun;
  stageNum_ = isResumedRun_ ? LoadMidRunStage(engine.save(), engine.assets()) : 1;
}

void GameplayManager::OnFirstFrame() {
  // The run stats, the run wallet and this controller read the flag at creation; clearing it now
  // keeps a later run of this launch (a retry) from restoring the state of this one.
  if (PlayerManager* profile = PlayerManager::instance.Get()) {
    profile->SetIsLoadingRun(false);
    ApplyCards();
  }
  isAnnouncingSavedStage_ = isResumedRun_;
  FireEvent(onStageNumIncreased, engine::Box(stageNum_));
  isAnnouncingSavedStage_ = false;
  // A new run's first stage is saved as it begins, so a quit before its first clear resumes with
  // the starting coins; a resumed run's save already holds its stage's start.
  if (!isResumedRun_) SaveRunProgress();
}

void GameplayManager::ApplyCards() {
  // The one place a run's cards are applied: the scene's card applier acts only when called here.
  if (applyCards) applyCards(cardObjectsContainer.Get());
}

void GameplayManager::IncreaseStage() {
  // The minions may still clear the field behind the game-over panel; the result was taken at the fall.
  if (CharacterDefense::HasFallen()) return;
  stageNum_ = engine::SaturatingAdd(stageNum_, 1);
  FireEvent(onStageNumIncreased, engine::Box(stageNum_));
  SaveRunProgress();
}

void GameplayManager::SaveRunProgress() {
  if (const PlayerManager* profile = PlayerManager::instance.Get(); profile && !profile->isMidRun) return;
  engine::SaveStore& store = GetEngine().save();
  try {
    engine::SaveStore::Batch batch(store);
    store.Save(kMidRunStageNumKey, stageNum_);
    FireEvent(onRunProgressSave);
  } catch (const engine::SaveError& error) {
    // The batch rolled back as a whole: the last complete save still stands. The battle goes on.
    engine::Log::PrintError(std::string("GameplayManager: run progress not saved: ") + error.what());
  }
}

void GameplayManager::OnDestroyed() {
  if (instance == this) instance.Reset();
}
