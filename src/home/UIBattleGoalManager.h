#pragma once
#include <memory>
#include <vector>

#include "core/GameEvent.h"
#include "core/UIWindow.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/SOBattleGoal.h"

class UIBattleGoalManager;
class UIBattleGoalRewardMilestone;

// One reward cell: locked, claimable or claimed (exactly one overlay shows).
class UIBattleGoalRewardContainer : public engine::Component {
 public:
  enum class State { Locked, Claimable, Claimed };

  engine::Ref<UIBattleGoalManager> battleGoalManager;
  engine::Ref<engine::GameObject> claimedOverlay, lockedOverlay, claimableOverlay;
  engine::Ref<engine::ui::Image> rewardImage;
  engine::Ref<engine::ui::Text> rewardTitle;
  engine::Ref<engine::ui::Button> rewardBtn;
  std::shared_ptr<BattleGoalData> connectedBattleGoalData;
  std::shared_ptr<GameEvent> onRewardGiven;  // RewardDisplayInfo

  void SetManager();
  void SetRewardContainer(std::shared_ptr<BattleGoalData> reward);
  void SetUnlocked();
  void SetLocked();
  void ClaimReward();
  State GetState() const { return state_; }

 private:
  void SetClaimed();
  void Show(State state);
  State state_ = State::Locked;
  bool counted_ = false;  // this cell is in the window's waiting count
};

// One row per goal: its stage and its free and premium cells.
class UIBattleGoalRewardMilestone : public engine::Component {
 public:
  engine::Ref<UIBattleGoalManager> manager;
  // The look of the stage badge: lit once reached, dimmed before.
  engine::Color reachedMaterial{1.0f, 0.85f, 0.3f, 1.0f}, notReachedMaterial{0.35f, 0.38f, 0.5f, 1.0f};
  engine::Ref<engine::ui::Image> stageNumContainerImage, stageNumDividerImage;
  engine::Ref<UIBattleGoalRewardContainer> freeRewardContainer, premiumRewardContainer;
  engine::Ref<engine::ui::Text> stageReqText;
  std::shared_ptr<SOBattleGoal> connectedBattleGoal;
  bool isReached = false;

  void SetManager();
  void SetUnlocked();
  void SetLocked();
  void SetTier(std::shared_ptr<SOBattleGoal> battleGoal);

 private:
  void Tint(engine::Color color);
};

// One page per tier: its rows, from the last goal at the top to the first at the bottom.
class UIBattleGoalPage : public engine::Component {
 public:
  engine::ObjectTemplate rewardTierPrefab;  // a UIBattleGoalRewardMilestone on its root
  engine::Ref<engine::GameObject> battleGoalTierTransform;
  std::vector<engine::Ref<UIBattleGoalRewardMilestone>> allRewardMilestones;
  int pageIndex = 0;

  void InitializeBattleGoalUI(const std::shared_ptr<SOBattleGoalDatabase>& battleGoalDatabase, int index);
};

// The battle-goal window: one page per tier, paged with two buttons, and the notification dot on
// the home screen's goal button while any reward waits.
class UIBattleGoalManager : public UIWindow {
 public:
  static constexpr int kPageStageReq = 60;  // on the next page's tier, from the third page on

  std::vector<std::shared_ptr<SOBattleGoalDatabase>> battleGoalsByTier;
  engine::Ref<engine::GameObject> battleGoalPageTransform;
  engine::ObjectTemplate battleGoalPagePrefab;  // a UIBattleGoalPage on its root
  std::vector<engine::Ref<UIBattleGoalPage>> allPages;
  int currPageIndex = 0;
  engine::Ref<engine::ui::Text> difficultyTierText;
  engine::Ref<engine::GameObject> battleGoalNotificationDot;
  int unclaimedRewardNum = 0;

  void InitializeBattleGoalUI();
  void IncreasePageIndex();
  void DecreasePageIndex();
  void ChangeUnclaimedRewardNum(int num);

 private:
  void ShowPage(int index, bool shown);
};

// The tier's highest stage of the loaded profile (0 past the list or without a profile).
int ProfileHighestStage(int tierIndex);
