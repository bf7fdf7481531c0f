#include "profile/PlayerTrackedStats.h"

#include <algorithm>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/math/Numeric.h"
#include "engine/platform/Clock.h"
#include "engine/save/SaveStore.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/ProfileKeys.h"

namespace {
engine::SaveStore& Store() { return engine::Engine::Current().save(); }
}  // namespace

void PlayerTrackedStats::OnCreate() {
  highestStageReached.clear();
  Load();
  launchNum = engine::SaturatingAdd(launchNum, 1);
  Store().Save(kTotalLaunchesKey, launchNum);
}

void PlayerTrackedStats::Load() {
  engine::SaveStore& store = Store();
  const int tiers = TierCount();
  highestStageReached.assign(static_cast<size_t>(tiers), 0);
  highestTierIndexUnlocked = 0;
  const std::vector<int> stored = store.Load(kHighestStageReachedKey, std::vector<int>{});
  // Fitted to the tier list: extra stored entries are dropped, missing tiers stay 0. A best no run
  // can reach is dropped alone, so the other tiers keep theirs.
  const int lastStage = LastStoredStage(engine::Engine::Current().assets());
  bool dropped = false;
  for (size_t i = 0; i < stored.size() && i < highestStageReached.size(); ++i) {
    if (stored[i] < 0 || stored[i] > lastStage) {
      dropped = true;
      continue;
    }
    highestStageReached[i] = stored[i];
    if (stored[i] >= 1) highestTierIndexUnlocked = static_cast<int>(i);
  }
  if (dropped)
    store.SetAsidePartlyRefused(kHighestStageReachedKey, "stages from 0 to " + std::to_string(lastStage));

  if (store.KeyExists(kDateStartedKey)) {
    dateStartedPlaying = store.Load(kDateStartedKey, engine::Engine::Current().clock().Now());
  } else {
    dateStartedPlaying = engine::Engine::Current().clock().Now();
    store.Save(kDateStartedKey, dateStartedPlaying);
  }

  launchNum = store.Load(kTotalLaunchesKey, 0);
  constexpr int kMost = std::numeric_limits<int>::max();
  // A lost run count must not make a returning player new: the first tutorial would start over and
  // end the saved run in progress. What only a finished run leaves behind counts as both tutorials
  // done; so does a run in progress, which only home starts.
  const bool runsStored = store.KeyExists(kTotalRunsKey);
  totalRuns = store.LoadInRange(kTotalRunsKey, -1, 0, kMost);
  const bool lost = runsStored && totalRuns < 0;
  totalRuns = std::max(totalRuns, 0);
  if (totalRuns == 0 && (lost ? ShowsProgress(store) : store.Load(kIsMidRunKey, false)))
    totalRuns = kRunsThroughTutorials;
  totalCardsPurchased = store.LoadInRange(kTotalCardsPurchasedKey, 0, 0, kMost);
  // A stored tier past the tier list (a shorter table shipped later, or a bad save) would index out
  // of range everywhere the tier is read.
  currentTierSelected = ClampTier(store.Load(kSelectedTierKey, 0));
  isResearchUnlocked = store.Load(kIsResearchUnlockedKey, false);
  isDamageChallengeUnlocked = store.Load(kIsDamageChallengeUnlockedKey, false);
  isSkinSectionUnlocked = store.Load(kIsSkinSectionUnlockedKey, false);
  isUltraWeaponUnlocked = store.Load(kIsUltraWeaponUnlockedKey, false);
}

bool PlayerTrackedStats::ShowsProgress(engine::SaveStore& store) const {
  for (int best : highestStageReached)
    if (best >= 1) return true;
  // The wallet is first saved when the first run pays out; a run in progress was started from home.
  for (const char* key : {kPlayerRubiesKey, kPlayerGemsKey, kPlayerCoresKey})
    if (store.KeyExists(key)) return true;
  return store.Load(kIsMidRunKey, false);
}

int PlayerTrackedStats::ClampTier(int tierIndex) const {
  return engine::Clamp(tierIndex, 0, std::max(0, TierCount() - 1));
}

void PlayerTrackedStats::SetCurrentDifficultyTier(const engine::Box& data) {
  const int* tier = data.As<int>();
  if (!tier) return;
  currentTierSelected = ClampTier(*tier);
  Store().Save(kSelectedTierKey, currentTierSelected);
}

void PlayerTrackedStats::SetHighestStageReached(int stage) {
  if (currentTierSelected < 0 || currentTierSelected >= static_cast<int>(highestStageReached.size())) return;
  int& best = highestStageReached[static_cast<size_t>(currentTierSelected)];
  if (best >= stage) return;
  best = stage;
  Store().Save(kHighestStageReachedKey, highestStageReached);
}

int PlayerTrackedStats::GetHighestStageReached() const {
  if (currentTierSelected < 0 || currentTierSelected >= static_cast<int>(highestStageReached.size())) return 0;
  return highestStageReached[static_cast<size_t>(currentTierSelected)];
}

bool PlayerTrackedStats::HasReachedStage(int tierIndex, int stage) const {
  if (tierIndex < 0 || tierIndex >= static_cast<int>(highestStageReached.size())) return false;
  return highestStageReached[static_cast<size_t>(tierIndex)] >= stage;
}

void PlayerTrackedStats::IncreaseTotalRuns() {
  totalRuns = engine::SaturatingAdd(totalRuns, 1);
  Store().Save(kTotalRunsKey, totalRuns);
}

void PlayerTrackedStats::IncreaseTotalCardsPurchased() {
  totalCardsPurchased = engine::SaturatingAdd(totalCardsPurchased, 1);
  Store().Save(kTotalCardsPurchasedKey, totalCardsPurchased);
}

void PlayerTrackedStats::UnlockResearch() {
  isResearchUnlocked = true;
  Store().Save(kIsResearchUnlockedKey, true);
}

void PlayerTrackedStats::UnlockDamageChallenge() {
  isDamageChallengeUnlocked = true;
  Store().Save(kIsDamageChallengeUnlockedKey, true);
}

void PlayerTrackedStats::UnlockSkinSection() {
  isSkinSectionUnlocked = true;
  Store().Save(kIsSkinSectionUnlockedKey, true);
}

void PlayerTrackedStats::UnlockUltraWeapons() {
  isUltraWeaponUnlocked = true;
  Store().Save(kIsUltraWeaponUnlockedKey, true);
}

float PlayerTrackedStats::GetCurrentTierMultiplier() const {
  if (!stageData || currentTierSelected < 0 || currentTierSelected >= stageData->TierCount()) return 1.0f;
  return stageData->tierDifficultyMultipliers[static_cast<size_t>(currentTierSelected)];
}

float PlayerTrackedStats::GetTierRubyMultiplier() const {
  return static_cast<float>(currentTierSelected) * 0.6f + 1.0f;
}

void PlayerTrackedStats::SetTierStageReachedCheat(int tierIndex, int stage) {
  if (tierIndex < 0 || tierIndex >= static_cast<int>(highestStageReached.size())) return;
  highestStageReached[static_cast<size_t>(tierIndex)] = stage;
  Store().Save(kHighestStageReachedKey, highestStageReached);
}
