#pragma once

// Save keys of the profile root and the progress record.

inline constexpr const char* kIsMidRunKey = "is-mid-run";
inline constexpr const char* kNumTimesLoadedKey = "num-times-loaded";
inline constexpr const char* kPlayerSeedKey = "player-seed";
// Run state owned by the run wallet, run controller and run stats; reset when a run ends.
inline constexpr const char* kMidRunCoinsKey = "mid-run-coins";
inline constexpr const char* kMidRunRubiesKey = "mid-run-rubies";
inline constexpr const char* kMidRunStageNumKey = "mid-run-stage-num";

inline constexpr const char* kHighestStageReachedKey = "highest-stage-reached";
inline constexpr const char* kDateStartedKey = "date-started";
inline constexpr const char* kTotalLaunchesKey = "total-launches";
inline constexpr const char* kTotalRunsKey = "total-runs";
inline constexpr const char* kTotalCardsPurchasedKey = "total-cards-purchased";
inline constexpr const char* kSelectedTierKey = "selected-tier";
inline constexpr const char* kIsResearchUnlockedKey = "is-research-unlocked";
inline constexpr const char* kIsDamageChallengeUnlockedKey = "is-damage-challenge-unlocked";
inline constexpr const char* kIsSkinSectionUnlockedKey = "is-skin-section-unlocked";
inline constexpr const char* kIsUltraWeaponUnlockedKey = "is-ultra-weapon-unlocked";
