#pragma once
#include <cstdint>

#include "engine/platform/DateTime.h"

class PlayerResearchManager;

inline constexpr const char* kRushAdsWatchedKey = "rush-ads-watched";
inline constexpr const char* kLastRushResearchDailyCheckKey = "last-rush-research-daily-check";

// The lab's rushes through a reward offer: three per calendar day. The lab screen holds one and runs
// DailyCheck when it builds; the count resets at the first check on a later local date.
class ResearchRushOffers {
 public:
  static constexpr int32_t kRushAdsPerDay = 3;

  int32_t rushAdsWatched = 0;
  engine::DateTime lastDailyCheck;

  // Loads the count and the date of the last check, resets the count on a later day, and stores now
  // as the date of this check (one save).
  void DailyCheck();
  // One more rush through the offer today, saved.
  void RushAdWatched();
  bool CanRushWithAd() const { return rushAdsWatched < kRushAdsPerDay; }
  // The offer's reward: completes the slot and counts it, in one save. Refused (false, nothing
  // changed) once today's rushes are used or when the slot holds no research.
  bool RushWithAd(PlayerResearchManager& manager, int slot);
};
