#pragma once
#include <memory>
#include <vector>

#include "battle/SOStageData.h"
#include "engine/core/GameObject.h"
#include "engine/event/Box.h"
#include "engine/platform/DateTime.h"

namespace engine {
class SaveStore;
}
// The player's progress record, a profile manager: selected tier, highest stage per tier, launch,
// run and card counters, the first start date and four section flags. Tiers count from 0.
class PlayerTrackedStats : public engine::Component {
 public:
  // The runs a new player finishes in the two tutorials before the first run of their own.
  static constexpr int kRunsThroughTutorials = 2;
  int currentTierSelected = 0;
  int highestTierIndexUnlocked = 0;        // computed only when loaded
  std::vector<int> highestStageReached;    // one entry per tier, from creation on
  std::shared_ptr<SOStageData> stageData;  // its tier factors fix the number of tiers
  engine::DateTime dateStartedPlaying;
  int totalRuns = 0;
  int totalCardsPurchased = 0;
  int launchNum = 0;
  bool isResearchUnlocked = false;
  bool isDamageChallengeUnlocked = false;
  bool isSkinSectionUnlocked = false;
  bool isUltraWeaponUnlocked = false;

  int TierCount() const { return stageData ? stageData->TierCount() : 0; }

  // Response: a boxed int tier index, kept within the tier list; saved.
  void SetCurrentDifficultyTier(const engine::Box& data);

  // A stage reached in the selected tier; saved only when it beats the entry.
  void SetHighestStageReached(int stage);
  int GetHighestStageReached() const;
  bool HasReachedStage(int tierIndex, int stage) const;
  void IncreaseTotalRuns();
  void IncreaseTotalCardsPurchased();
  void UnlockResearch();
  void UnlockDamageChallenge();
  void UnlockSkinSection();
  void UnlockUltraWeapons();

  // The selected tier's enemy strength factor (1 when the table has no tiers).
  float GetCurrentTierMultiplier() const;
  // currentTierSelected x 0.6 + 1.0.
  float GetTierRubyMultiplier() const;

  // Debug: sets a tier's entry whether higher or lower, and saves the list.
  void SetTierStageReachedCheat(int tierIndex, int stage);

 protected:
  void OnCreate() override;

 private:
  void Load();
  // True when the save holds what only a player past the first run has (a best stage, a wallet, a run
  // in progress).
  bool ShowsProgress(engine::SaveStore& store) const;
  int ClampTier(int tierIndex) const;
};
