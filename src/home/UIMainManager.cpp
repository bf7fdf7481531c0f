/*
 * Drives the home hub over its lifetime. Creation publishes the instance and requests the review
 * info; the first frame starts the sections, picks a panel, opens the reached sections and then
 * looks for an interrupted run; later frames poll for a recorded challenge result. The review is
 * split over two sequences that meet in playReviewInfo: GetReviewObject fills it, AskForReview
 * uses and empties it. Progress is read from PlayerManager, and a missing profile counts as no
 * progress.
 */
#include "home/UIMainManager.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/save/SaveStore.h"
#include "engine/services/Services.h"
#include "home/UIBattleGoalManager.h"
#include "home/UILockOverlay.h"
#include "home/UIMidRunPopup.h"
#include "modes/PlayerBossChallengerManager.h"
#include "modes/UIDamageChallengeManager.h"
#include "modes/UIDamageChallengeRewardManager.h"
#include "modes/UIDungeonManager.h"
#include "profile/PlayerManager.h"
#include "profile/PlayerTrackedStats.h"

engine::Ref<UIMainManager> UIMainManager::instance;

namespace {

PlayerTrackedStats* Tracked() {
  PlayerManager* profile = PlayerManager::instance.Get();
  return profile ? profile->playerTrackedStats.Get() : nullptr;
}

// A tier outside the recorded list counts as stage 0, so an overlay that asks for stage 1 or more
// stays locked and one that asks for stage 0 opens.
int HighestStageOfTier(const PlayerTrackedStats& tracked, int tierIndex) {
  if (tierIndex < 0 || tierIndex >= static_cast<int>(tracked.highestStageReached.size())) return 0;
  return tracked.highestStageReached[static_cast<size_t>(tierIndex)];
}

void Show(const engine::Ref<engine::GameObject>& object) {
  if (auto* o = object.Get()) o->SetActive(true);
}

// Completion flags shared with the review service's callbacks, which may come after the hub is gone.
struct ReviewWait {
  bool done = false;
  engine::ReviewError error = engine::ReviewError::None;
  engine::ReviewInfo info;
};

}  // namespace

void UIMainManager::OnCreate() {
  instance = this;
  hasAskedForReview = GetEngine().save().Load(kHasAskedForReviewKey, false);
  // Requested this early because the answer takes an unknown time and AskForReview does not wait
  // for it.
  StartSequence(GetReviewObject());
}

engine::Sequence UIMainManager::GetReviewObject() {
  const auto& review = GetEngine().services().storeReview;
  if (!review) co_return;
  auto wait = std::make_shared<ReviewWait>();
  review->RequestReviewInfo([wait](engine::ReviewError error, engine::ReviewInfo info) {
    wait->error = error;
    wait->info = info;
    // Set last: the waiting sequence reads the error and the info once it sees this flag.
    wait->done = true;
  });
  // The frame keeps `wait`; the condition only looks at it.
  const ReviewWait* answer = wait.get();
  co_await engine::WaitUntil{[answer] { return answer->done; }};
  // After an error the info stays empty, which makes AskForReview skip the prompt.
  if (wait->error == engine::ReviewError::None) playReviewInfo = wait->info;
}

void UIMainManager::OnFirstFrame() {
  engine::Engine& engine = GetEngine();
  engine.time().SetTimeScale(1.0f);
  // Cards, the workshop and the lab first: the first-run panels lead into them.
  for (const HomeSectionStart& start : sectionStarts)
    if (start) start();

  engine::SaveStore& store = engine.save();
  const PlayerTrackedStats* tracked = Tracked();
  const int runs = tracked ? tracked->totalRuns : 0;
  // At most one of the three panels is shown. With one run and the rubies already claimed, none
  // is: the later branches need exactly two runs or at least three.
  if (runs == 1 && !store.Load(kHasClaimedFreeRubiesKey, false)) {
    Show(workshopTutorial);
  } else if (runs == 2 && !store.Load(kHasClaimedFreeGemsKey, false)) {
    Show(cardsTutorial);
  } else if (runs >= 3) {
    Show(dailyQuestContainer);
  }
  Show(battleGoalButton);
  if (UIDamageChallengeManager* challenge = damageChallengeManager.Get()) challenge->InitializeChallengeScreen();
  if (UIBattleGoalManager* goals = battleGoalManager.Get()) goals->InitializeBattleGoalUI();
  for (const HomeSectionStart& start : optionalSectionStarts)
    if (start) start();
  if (UIDungeonManager* dungeons = dungeonManager.Get()) dungeons->InititalizeDungeons();
  // Follows the section starts, so an onSectionOpen reaction called from here finds those screens
  // already started.
  CheckUnlockedSections();
  CheckIsMidRun();
}

// Overlays are hidden here but never shown again, and onSectionOpen runs on every call for a
// section that is open, not just the first time.
void UIMainManager::CheckUnlockedSections() {
  const PlayerTrackedStats* tracked = Tracked();
  for (const auto& ref : allLockOverlays) {
    UILockOverlay* overlay = ref.Get();
    if (!overlay) continue;
    // reqTier counts from 1 and the recorded stages from index 0, so tier 2 reads index 1.
    const int reached = tracked ? HighestStageOfTier(*tracked, overlay->reqTier - 1) : 0;
    // Reaching the required stage is enough: for stage 30, a best of 29 keeps the overlay and 30
    // opens the section.
    if (reached < overlay->reqStage) {
      overlay->SetLockText();
    } else {
      overlay->gameObject().SetActive(false);
      if (overlay->onSectionOpen) overlay->onSectionOpen();
    }
  }
  if (tracked && tracked->totalRuns >= 2 && !hasAskedForReview) StartSequence(AskForReview());
  Show(coreCurrencyContainer);
}

engine::Sequence UIMainManager::AskForReview() {
  engine::Engine& engine = GetEngine();
  engine::Log::Print("Asking for review");
  hasAskedForReview = true;
  // Saved before anything shows: a prompt that fails later is not asked again.
  engine.save().Save(kHasAskedForReviewKey, true);
  co_await engine::WaitSeconds(1.0f);
  const auto& review = engine.services().storeReview;
  // Without a review service or a received info the launch is skipped, and the sequence just ends.
  if (playReviewInfo && review) {
    auto wait = std::make_shared<ReviewWait>();
    review->LaunchReviewFlow(*playReviewInfo, [wait](engine::ReviewError error) {
      wait->error = error;
      wait->done = true;
    });
    const ReviewWait* answer = wait.get();
    co_await engine::WaitUntil{[answer] { return answer->done; }};
  }
  playReviewInfo.reset();
}

// Called last on the first frame, so the popup comes up over a hub that is already set up.
void UIMainManager::CheckIsMidRun() {
  const PlayerManager* profile = PlayerManager::instance.Get();
  if (!profile || !profile->isMidRun) return;
  if (UIMidRunPopup* popup = midRunPopup.Get()) popup->SetPopup();
}

void UIMainManager::OnFrame() {
  secondCounter += GetEngine().time().deltaTime();
  if (secondCounter >= 1.0f) {
    CheckDamageChallenge();
    // Restarts from zero instead of carrying the excess over, so polls are at least a second
    // apart: with frames of 0.3 s the check comes at 1.2 s.
    secondCounter = 0;
  }
}

void UIMainManager::CheckDamageChallenge() {
  PlayerManager* profile = PlayerManager::instance.Get();
  PlayerBossChallengerManager* challenge = profile ? profile->playerBossChallengeManager.Get() : nullptr;
  UIDamageChallengeRewardManager* window = damageChallengeRewardManager.Get();
  // With no window to show it, the result is left recorded and the next poll tries again.
  if (!challenge || !challenge->hasRecordedChallengeData || !window) return;
  // Granted and cleared in one save batch: a stop in between neither pays twice nor loses the result.
  engine::SaveStore::Batch batch(GetEngine().save());
  window->SetWindow(challenge->GetRecordedDamageString(), challenge->rewardsToGive);
  challenge->SetRewardClaimed();
}

void UIMainManager::StartBtnClicked() {
  if (const UIMidRunPopup* popup = midRunPopup.Get(); popup && popup->gameObject().ActiveInHierarchy()) return;
  PlayerManager* profile = PlayerManager::instance.Get();
  if (profile) {
    const PlayerTrackedStats* tracked = profile->playerTrackedStats.Get();
    // Exactly one finished run leads to "TutorialScene2", and that run is not marked as in
    // progress here.
    if (tracked && tracked->totalRuns == 1) {
      profile->sceneToLoad = "TutorialScene2";
    } else {
      profile->sceneToLoad = "GameplayScene";
      profile->SetIsMidRun(true);
    }
    // A run started here has nothing saved to restore, even after a resume earlier in this launch.
    profile->SetIsLoadingRun(false);
  }
  GetEngine().LoadScene("LoadScene");
}
