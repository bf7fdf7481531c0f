#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/EnemyTypeListWrapper.h"
#include "engine/data/AssetRegistry.h"
#include "engine/data/DataFile.h"

class SOPlayerReward;
class PlayerTrackedStats;

// One level of a dungeon. Only the first reward is shown and granted.
class SODungeonData : public engine::Asset {
 public:
  std::string dungeonName;
  std::string dungeonSprite;
  std::string dungeonDesc;
  std::vector<std::shared_ptr<SOPlayerReward>> dungeonRewards;  // at least one
  int unlockTierIndexReq = 0;                                   // zero-based tier that must be played
  int unlockStageReq = 0;                                       // highest stage needed on that tier

  // Reached once the tier's highest stage is at least the required one.
  bool IsReached(const PlayerTrackedStats* tracked) const;
};

// One dungeon: its tile, its ordered levels and the scene that plays it.
class SODungeonDatabase : public engine::Asset {
 public:
  std::string dungeonName;
  std::string dungeonSprite;
  std::vector<std::shared_ptr<SODungeonData>> dungeonData;  // never empty
  std::string dungeonSceneID;                               // a registered dungeon scene
};

// All dungeons in tile order: a dungeon's place here is its dungeon index (and its key slot).
class SODungeonList : public engine::Asset {
 public:
  static constexpr const char* kAssetId = "dungeons";
  std::vector<std::shared_ptr<SODungeonDatabase>> allDungeons;
};

// The boss of one level.
struct BossChallengeData {
  double bossHealth = 0.0;
  float bossDamage = 0.0f;
};

// One boss per level of the boss dungeon, in level order.
class SOBossChallengeDatabase : public engine::Asset {
 public:
  static constexpr const char* kAssetId = "boss-challenge";
  std::vector<BossChallengeData> allBossChallengeData;
};

// The moment a factory releases one of its timed sets.
struct SpawnTimer {
  float timeToSpawn = 0.0f;  // scaled seconds after the scene began
  bool hasSpawned = false;
};

// One level of the factory war.
class SOFactoryWarData : public engine::Asset {
 public:
  std::vector<EnemyTypeListWrapper> enemySpawnsList;  // one set per spawn timer, in order
  float baseSpawnRate = 1.0f;
  float baseMinionDmg = 0.0f;
  float baseMinionHealth = 0.0f;
  float startingTowerHealth = 0.0f;
};

// The factory war's levels and the moments of its timed sets (the same for every level).
class SOFactoryWarDatabase : public engine::Asset {
 public:
  static constexpr const char* kAssetId = "factory-war";
  std::vector<std::shared_ptr<SOFactoryWarData>> allFactoryWarData;
  std::vector<SpawnTimer> spawnTimers;
};

// The dungeon scenes: a dungeon may name only these.
inline constexpr const char* kBossFightScene = "BossFightScene";
inline constexpr const char* kFactoryWarScene = "FactoryWarScene";
inline constexpr const char* kDungeonDataFile = "dungeons.json";

// Reads data/dungeons.json (after the rewards) and registers the dungeons, the boss table and the
// factory war. Throws engine::DataError naming the field that breaks a rule.
void LoadDungeonData(engine::AssetRegistry& assets, const engine::DataFile& file);
