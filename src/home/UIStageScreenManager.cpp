/*
 * Fills the stage panel's texts from the player profile and times the return of the gem offer's
 * button. The text setters read the profile afresh and use a default when there is none. The tier
 * arrows change the tier through PlayerTrackedStats and then redraw all four texts with
 * RefreshAll. The time of the last payout is kept both in the save store and in lastHomeAdWatched,
 * and the button check compares the clock with the field.
 */
#include "home/UIStageScreenManager.h"

#include <string>

#include "core/UiRefs.h"
#include "engine/core/Engine.h"
#include "engine/platform/Clock.h"
#include "engine/save/SaveStore.h"
#include "engine/text/Format.h"
#include "profile/PlayerManager.h"
#include "profile/PlayerTrackedStats.h"

namespace {

using ui_refs::SetText;

// Null when there is no profile or the profile has no tracked stats, so callers test the result
// before using it.
PlayerTrackedStats* Tracked() {
  PlayerManager* profile = PlayerManager::instance.Get();
  return profile ? profile->playerTrackedStats.Get() : nullptr;
}

std::string TwoDecimals(float value) { return engine::FormatPattern(value, "0.00"); }

}  // namespace

void UIStageScreenManager::OnFirstFrame() {
  SetTotalRubyBonusText();
  SetHighestStageText();
  SetCurrentTierText();
  SetCurrentTierBonusText();
  // Has to come before the check below, which compares the clock with this time.
  lastHomeAdWatched = GetEngine().save().Load(kLastHomeAdWatchedKey, engine::DateTime{});
  CheckHomeGemAdBtn();
}

void UIStageScreenManager::OnFrame() {
  const engine::GameObject* button = watchAdForGemsBtn.Get();
  if (!button || button->ActiveSelf()) return;
  // Time adds up only while the button is hidden, so the clock is compared about once a second,
  // not every frame.
  gemBtnChecker += GetEngine().time().deltaTime();
  if (gemBtnChecker >= 1.0f) {
    CheckHomeGemAdBtn();
    gemBtnChecker = 0;
  }
}

void UIStageScreenManager::CheckHomeGemAdBtn() {
  engine::GameObject* button = watchAdForGemsBtn.Get();
  if (!button || button->ActiveSelf()) return;
  // An offer paid at 12:00 comes back at the first check from 12:05 on.
  if (GetEngine().clock().Now() >= lastHomeAdWatched.AddMinutes(kOfferReturnMinutes)) button->SetActive(true);
}

void UIStageScreenManager::HomeGemBtnRewarded() {
  engine::GameObject* button = watchAdForGemsBtn.Get();
  // A hidden button ends the call, but a missing one does not: the time is still saved then.
  if (button && !button->ActiveSelf()) return;
  const engine::DateTime now = GetEngine().clock().Now();
  GetEngine().save().Save(kLastHomeAdWatchedKey, now);
  lastHomeAdWatched = now;
  if (button) button->SetActive(false);
}

void UIStageScreenManager::IncreaseTier() {
  PlayerTrackedStats* tracked = Tracked();
  if (!tracked) return;
  const int t = tracked->currentTierSelected;
  const int n = static_cast<int>(tracked->highestStageReached.size());
  // Tiers count from 0: with 3 tiers, index 2 is the last and stops here. An empty list gives n -
  // 1 = -1, so tier 0 stops here too.
  if (t >= n - 1) {
    FireEvent(onMessageShow, engine::Box("Highest tier reached! More content is coming."));
    return;
  }
  // The stage reached on the selected tier opens the next one. The test for t >= 0 keeps a
  // negative tier from becoming a huge index in the cast.
  if (t >= 0 && tracked->highestStageReached[static_cast<size_t>(t)] >= kTierOpeningStage) {
    tracked->SetCurrentDifficultyTier(engine::Box(t + 1));
    RefreshAll();
  } else {
    // Shown tiers count from 1, so index 0 reads "tier 1". The 60 is written into the text and has
    // to follow kTierOpeningStage.
    FireEvent(onMessageShow, engine::Box(engine::Format("Unlocked after reaching stage 60 on tier {0}", t + 1)));
  }
}

void UIStageScreenManager::LowerTier() {
  PlayerTrackedStats* tracked = Tracked();
  if (!tracked || tracked->currentTierSelected <= 0) return;
  tracked->SetCurrentDifficultyTier(engine::Box(tracked->currentTierSelected - 1));
  RefreshAll();
}

void UIStageScreenManager::RefreshAll() {
  SetCurrentTierText();
  SetCurrentTierBonusText();
  SetHighestStageText();
  SetTotalRubyBonusText();
}

void UIStageScreenManager::SetTotalRubyBonusText() {
  const PlayerManager* profile = PlayerManager::instance.Get();
  SetText(totalRubyBonusText, "<sprite name=ruby>x" + TwoDecimals(profile ? profile->GetTotalRubyBonus() : 6.0f));
}

void UIStageScreenManager::SetCurrentTierBonusText() {
  const PlayerTrackedStats* tracked = Tracked();
  SetText(currentTierRubyBonusText, "<sprite name=ruby>x" + TwoDecimals(tracked ? tracked->GetTierRubyMultiplier() : 1.0f));
}

void UIStageScreenManager::SetCurrentTierText() {
  const PlayerTrackedStats* tracked = Tracked();
  SetText(currentTierText, engine::Format("Tier {0}", (tracked ? tracked->currentTierSelected : 0) + 1));
}

void UIStageScreenManager::SetHighestStageText() {
  const PlayerTrackedStats* tracked = Tracked();
  SetText(highestStageText, engine::Format("{0}", tracked ? tracked->GetHighestStageReached() : 0));
}
