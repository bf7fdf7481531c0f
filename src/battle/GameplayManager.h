#pragma once
#include <functional>
#include <memory>

#include "battle/SOStageData.h"
#include "core/GameEvent.h"
#include "engine/core/GameObject.h"


// The battle scene's run controller: it owns the run's stage number and the stage table in use.
// At creation it takes the starting stage (1, or the saved stage of a resumed run); on its first
// frame it applies the equipped cards and announces the stage; each cleared field (the stage
// manager's onStageNumIncrease, wired to IncreaseStage) raises the stage by one, announces it and
// saves the run's progress.
//
// Listeners of onStageNumIncreased, in this order: EnemyStageManager::SetCurrStageEnemyData, the
// run screen's stage text, CharacterInventory::StageNumIncreased, CharacterDefense::OnStageIncreased,
// the in-run upgrade panel's OnStageIncreased.
//
// The save moment: as each stage begins (after a new run's first announcement and after every
// announcement that follows a cleared field) the stage number is saved and onRunProgressSave fires
// (wired to CharacterInventory::SaveInventory and CharacterStats::SaveUpgrades), all in one atomic
// batch. Pausing or quitting saves nothing: a resumed run refills its whole stage, so it must start
// with what it held when that stage began, or the kills made before the quit would pay twice.
// Nothing is saved once the profile says no run is in progress (after the tower's fall, or in a
// tutorial run), so a finished run's state cannot come back as a resumable one.
class GameplayManager : public engine::Component {
 public:
  struct Def {
    std::shared_ptr<SOStageData> currStageData;  // null: the main table from the asset registry
    engine::Ref<engine::GameObject> cardObjectsContainer;
  };
  GameplayManager() = default;
  explicit GameplayManager(Def def)
      : cardObjectsContainer(def.cardObjectsContainer), currStageData_(std::move(def.currStageData)) {}

  static engine::Ref<GameplayManager> instance;

  engine::Ref<engine::GameObject> cardObjectsContainer;  // parent of the card objects made at run start
  // Applies the equipped cards under the container; set by the scene's card applier, empty: no cards.
  std::function<void(engine::GameObject* container)> applyCards;
  std::shared_ptr<GameEvent> onGameModeSwitch;           // never fired
  std::shared_ptr<GameEvent> onStageNumIncreased;        // boxed int stage, first frame and every increase
  std::shared_ptr<GameEvent> onTimerChange;              // never fired (the stage timer is the stage manager's)
  std::shared_ptr<GameEvent> onRunProgressSave;          // no payload, inside the save batch

  const std::shared_ptr<SOStageData>& currStageData() const { return currStageData_; }
  int stageNum() const { return stageNum_; }
  // True only while the first announcement of a resumed run is being fired. The saved state already
  // holds what that stage paid and rolled, so listeners that pay or roll something the save keeps
  // (stage income, free upgrade levels) skip it; the bag is filled as usual.
  bool isAnnouncingSavedStage() const { return isAnnouncingSavedStage_; }
  bool isResumedRun() const { return isResumedRun_; }

  // Response to the stage manager's onStageNumIncrease: stage + 1, announce it, then save.
  void IncreaseStage();
  // The save moment (see above).
  void SaveRunProgress();

  static constexpr int kTargetFrameRate = 60;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

 private:
  void ApplyCards();

  std::shared_ptr<SOStageData> currStageData_;
  int stageNum_ = 1;
  bool isResumedRun_ = false;
  bool isAnnouncingSavedStage_ = false;
};
