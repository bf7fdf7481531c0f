/*
 * Turns an unlocked tier's index into stage progress on the tier below it.
 */
#include "rewards/RewardUnlocks.h"

#include "profile/PlayerTrackedStats.h"

void RewardTierUnlocks::OnDifficultyTierUnlocked(const engine::Box& data) {
  PlayerTrackedStats* tracked = trackedStats.Get();
  const int* tier = data.As<int>();
  if (!tracked || !tier) return;
  // Index 2 raises tier 1; index 0 gives -1 and stops below.
  const int below = *tier - 1;
  if (below < 0 || *tier >= static_cast<int>(tracked->highestStageReached.size())) return;
  if (tracked->highestStageReached[static_cast<size_t>(below)] < kTierOpeningStage)
    tracked->SetTierStageReachedCheat(below, kTierOpeningStage);
}
