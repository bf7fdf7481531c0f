#pragma once
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/seq/Sequence.h"
#include "engine/services/StoreReviewService.h"
#include "home/HomeSections.h"

class UIBattleGoalManager;
class UILockOverlay;
class UICardsManager;
class UIDamageChallengeManager;
class UIDamageChallengeRewardManager;
class UIDungeonManager;
class UIMainUpgradeManager;
class UIMidRunPopup;
class UIPlayerSkinManager;
class UIShopManager;
class UIStageScreenManager;
class UIUltraUpgradeManager;

// The home hub: starts the home screens in their order on its first frame (every return home runs
// it again), shows one first-run panel or the quest panel, opens the sections the progress has
// reached, shows the core counter (the wheel pays cores from the first day), asks once per install for a
// store review after the second finished run, opens the resume-run popup for an interrupted run,
// hands out a finished damage challenge's result (polled once a second) and starts runs.
class UIMainManager : public engine::Component {
 public:
  static engine::Ref<UIMainManager> instance;  // the hub of the loaded home scene

  static constexpr const char* kHasAskedForReviewKey = "has-asked-for-review";
  static constexpr const char* kHasClaimedFreeRubiesKey = "has-claimed-free-rubies";
  static constexpr const char* kHasClaimedFreeGemsKey = "has-claimed-free-gems";

  std::vector<engine::Ref<UILockOverlay>> allLockOverlays;  // processed in this order
  bool hasAskedForReview = false;
  std::optional<engine::ReviewInfo> playReviewInfo;  // empty until the review service handed one out
  engine::Ref<engine::GameObject> workshopTutorial;
  engine::Ref<engine::GameObject> cardsTutorial;
  engine::Ref<engine::GameObject> dailyQuestContainer;
  engine::Ref<engine::GameObject> battleGoalButton;
  engine::Ref<engine::GameObject> coreCurrencyContainer;
  engine::Ref<UIShopManager> shopManager;  // offered to others; the hub does not use it
  engine::Ref<UICardsManager> cardsManager;
  engine::Ref<UIMainUpgradeManager> upgradeManager;
  engine::Ref<UIStageScreenManager> stageManager;  // offered to others; the hub does not use it
  engine::Ref<UIDamageChallengeManager> damageChallengeManager;
  engine::Ref<UIDamageChallengeRewardManager> damageChallengeRewardManager;
  engine::Ref<UIBattleGoalManager> battleGoalManager;
  engine::Ref<UIMidRunPopup> midRunPopup;
  engine::Ref<UIUltraUpgradeManager> ultraUpgradeManager;
  engine::Ref<UIPlayerSkinManager> playerSkinManager;
  engine::Ref<UIDungeonManager> dungeonManager;
  // What each registered section's screen needs on the first frame, in start order: the sections
  // ordered before HomeSections::kSkinsOrder start before the first-run panel, the optional screens
  // from there on after the battle-goal window (and before the dungeons).
  std::vector<HomeSectionStart> sectionStarts;
  std::vector<HomeSectionStart> optionalSectionStarts;
  float secondCounter = 0;

  // The start button. Refused while the resume popup waits for an answer: a fresh start would
  // overwrite the saved run and lose its rubies.
  void StartBtnClicked();
  void CheckUnlockedSections();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void CheckIsMidRun();
  void CheckDamageChallenge();
  engine::Sequence GetReviewObject();
  engine::Sequence AskForReview();
};
