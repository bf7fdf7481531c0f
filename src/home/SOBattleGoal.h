#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/data/AssetRegistry.h"
#include "rewards/SOPlayerReward.h"

// One reward of a battle goal, claimed once per install. Its key stem is given at run time.
class BattleGoalData {
 public:
  std::string battleGoalID;
  std::shared_ptr<SOPlayerReward> playerReward;
  bool isClaimed = false;

  std::string ClaimedKey() const { return battleGoalID + "-isClaimed"; }
  void Load(engine::SaveStore& store);
  // Grants the reward and saves the flag in one save batch.
  void ClaimReward(engine::SaveStore& store);
  void SetBattleGoalID(std::string id, engine::SaveStore& store) {
    battleGoalID = std::move(id);
    Load(store);
  }
};

// A stage to reach on a tier and its two rewards.
class SOBattleGoal {
 public:
  int stageReq = 1;
  std::shared_ptr<BattleGoalData> freeReward = std::make_shared<BattleGoalData>();
  std::shared_ptr<BattleGoalData> premiumReward = std::make_shared<BattleGoalData>();

  static std::string KeyStem(int tierIndex, int goalIndex) {
    return "battlegoal-tier" + std::to_string(tierIndex) + "-" + std::to_string(goalIndex);
  }
  void InitializeBattleGoalData(const std::string& id, engine::SaveStore& store);
  bool HasReached(int waveReached) const { return waveReached >= stageReq; }
};

// The goals of one tier, in the designers' order (a goal's index is part of its key).
class SOBattleGoalDatabase : public engine::Asset {
 public:
  std::vector<std::shared_ptr<SOBattleGoal>> battleGoals;
};

// The databases of every tier, by tier index, as data/battle_goals.json lists them.
class SOBattleGoalTiers : public engine::Asset {
 public:
  static constexpr const char* kAssetId = "battle-goals";
  std::vector<std::shared_ptr<SOBattleGoalDatabase>> battleGoalsByTier;
};

inline constexpr const char* kBattleGoalDataFile = "battle_goals.json";
// Reads data/battle_goals.json (after the rewards and the stages, whose tiers bound the list).
void LoadBattleGoalData(engine::AssetRegistry& assets, const std::string& dir);
