#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "engine/data/AssetRegistry.h"

// One daily quest from data/quests.json: it counts the firings of one event, and its goal grows
// with the highest unlocked tier.
class SOQuest : public engine::Asset {
 public:
  std::string questDesc;  // every "(VALUE)" shows the goal the counter counts to; "(s)" is "s" unless it is 1
  int numReq = 1;         // the base goal
  std::shared_ptr<GameEvent> connectedGameEvent;
  int additionPerTier = 0;

  // numReq + additionPerTier x the profile's highest unlocked tier index (0 without a profile).
  int GetFinalReq() const;
  int GetFinalReq(int highestTierIndexUnlocked) const { return numReq + additionPerTier * highestTierIndexUnlocked; }
  // The text with the final goal of the profile's tier, or with `goal`.
  std::string GetQuestDesc() const { return GetQuestDesc(GetFinalReq()); }
  std::string GetQuestDesc(int goal) const;

  std::shared_ptr<GameEvent> GetConnectedGameEvent() const { return connectedGameEvent; }
  void SetConnectedGameEvent(std::shared_ptr<GameEvent> event) { connectedGameEvent = std::move(event); }
  int GetAdditionPerTier() const { return additionPerTier; }
  void SetAdditionPerTier(int addition) { additionPerTier = addition; }
};

// The designers' quest list; a quest is known by its index in it.
class SOQuestDatabase : public engine::Asset {
 public:
  static constexpr const char* kAssetId = "quests";
  static constexpr int kDailyQuestCount = 5;

  std::vector<std::shared_ptr<SOQuest>> quests;

  // Distinct indexes in draw order, drawn with the current engine's generator. A list shorter than
  // `numToGet` gives all of its indexes.
  std::vector<int> GetRandomDailyQuests(int numToGet) const;

  const std::vector<std::shared_ptr<SOQuest>>& GetQuests() const { return quests; }
  void SetQuests(std::vector<std::shared_ptr<SOQuest>> list) { quests = std::move(list); }
};

// The highest unlocked tier index of the loaded profile (0 without one).
int ProfileHighestTierIndex();

inline constexpr const char* kQuestDataFile = "quests.json";
// Reads data/quests.json into the registry as SOQuestDatabase::kAssetId. Each quest names a declared
// event of `engine`.
void LoadQuestData(engine::Engine& engine, engine::AssetRegistry& assets, const std::string& dir);
