#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/event/Box.h"

class PlayerTrackedStats;

// Answers a tier reward. A tier opens for the tier arrows once stage 60 is reached on the tier
// below, so the reward raises that tier's highest stage to 60 (never lowers it, and saves it).
// Tier 0 is always open; an index beyond the tier list is ignored.
class RewardTierUnlocks : public engine::Component {
 public:
  static constexpr int kTierOpeningStage = 60;
  engine::Ref<PlayerTrackedStats> trackedStats;

  void OnDifficultyTierUnlocked(const engine::Box& data);
};
