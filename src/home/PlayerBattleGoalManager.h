#pragma once
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "home/SOBattleGoal.h"

// Gives every battle-goal reward record its key and loads its claim flag, once per launch, before
// the home hub's first frame (the goal window and the claims read the records it filled).
class PlayerBattleGoalManager : public engine::Component {
 public:
  explicit PlayerBattleGoalManager(std::vector<std::shared_ptr<SOBattleGoalDatabase>> tiers = {})
      : battleGoalsByTier(std::move(tiers)) {}

  std::vector<std::shared_ptr<SOBattleGoalDatabase>> battleGoalsByTier;  // by tier index

 protected:
  void OnCreate() override { InitializeBattleGoals(); }

 private:
  void InitializeBattleGoals();
};
