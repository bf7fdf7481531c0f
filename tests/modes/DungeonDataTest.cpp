/*
 * Checks the dungeon tables from two sides. The first test walks the shipped assets after a normal
 * start and compares the dungeon list with the boss and factory tables. The second gives
 * LoadDungeonData small JSON documents that each break one rule, and expects the load to fail with
 * the path of the broken field. DataWith builds those documents from fragments, so a case differs
 * from a good document only in what it passes.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/data/AssetRegistry.h"
#include "engine/data/DataFile.h"
#include "game/DataFixture.h"
#include "hud/GameTestStart.h"
#include "modes/DungeonData.h"

namespace {

TEST(DungeonDataTest, TheShippedDungeonsPlayRegisteredScenesWithATableEntryForEveryLevel) {
  GameTestStart start;
  engine::Engine& engine = start.engine;
  const auto list = engine.assets().Find<SODungeonList>(SODungeonList::kAssetId);
  const auto bosses = engine.assets().Find<SOBossChallengeDatabase>(SOBossChallengeDatabase::kAssetId);
  const auto factory = engine.assets().Find<SOFactoryWarDatabase>(SOFactoryWarDatabase::kAssetId);
  // Asserted, not expected, because the lines below dereference all three.
  ASSERT_TRUE(list && bosses && factory);
  ASSERT_GE(list->allDungeons.size(), 2u);
  EXPECT_LE(list->allDungeons.size(), 3u);
  for (const auto& dungeon : list->allDungeons) {
    EXPECT_TRUE(engine.HasScene(dungeon->dungeonSceneID)) << dungeon->id;
    ASSERT_FALSE(dungeon->dungeonData.empty()) << dungeon->id;
    // A level is matched to its table row by index, so the table may be longer than the level list
    // but not shorter. A dungeon with another scene than the boss one is measured against the
    // factory table.
    const size_t table = dungeon->dungeonSceneID == kBossFightScene ? bosses->allBossChallengeData.size()
                                                                    : factory->allFactoryWarData.size();
    EXPECT_GE(table, dungeon->dungeonData.size()) << dungeon->id;
    for (const auto& level : dungeon->dungeonData) EXPECT_FALSE(level->dungeonRewards.empty()) << level->id;
  }
  // Timers and enemy sets are paired by index, so a factory level needs at least one set for each
  // shared timer.
  for (const auto& level : factory->allFactoryWarData) EXPECT_GE(level->enemySpawnsList.size(), factory->spawnTimers.size());
}

// Fragments are pasted in as they are: rewards, bossTable and timers must be whole JSON arrays,
// while dungeonScene gets its quotes here. The single factory row has no enemy sets, so passing
// one timer is enough to break the rule that pairs them.
std::string DataWith(const std::string& dungeonScene, const std::string& rewards, const std::string& bossTable,
                     const std::string& timers = "[]") {
  return R"({"allDungeons": [{"id": "D", "dungeonName": "D", "dungeonSprite": "boss", "dungeonSceneID": ")" + dungeonScene +
         R"(", "dungeonData": [{"dungeonName": "L", "dungeonSprite": "boss", "dungeonDesc": "", "dungeonRewards": )" + rewards +
         R"(, "unlockTierIndexReq": 0, "unlockStageReq": 1}]}],
          "bossChallenge": {"allBossChallengeData": )" + bossTable + R"(},
          "factoryWar": {"spawnTimers": )" + timers + R"(, "allFactoryWarData": [{"baseSpawnRate": 1, "baseMinionDmg": 1,
             "baseMinionHealth": 1, "startingTowerHealth": 1, "enemySpawnsList": []}]}})";
}

TEST(DungeonDataTest, ABrokenRuleStopsTheLoadNamingItsField) {
  struct Case {
    std::string text;
    std::string field;
  } cases[] = {
      {DataWith("../scenes/Boss", R"(["gems_40"])", R"([{"bossHealth": 10, "bossDamage": 1}])"), "/allDungeons/0/dungeonSceneID"},
      {DataWith("BossFightScene", "[]", R"([{"bossHealth": 10, "bossDamage": 1}])"), "/allDungeons/0/dungeonData/0/dungeonRewards"},
      {DataWith("BossFightScene", R"(["no_such_reward"])", R"([{"bossHealth": 10, "bossDamage": 1}])"),
       "/allDungeons/0/dungeonData/0/dungeonRewards/0"},
      {DataWith("BossFightScene", R"(["gems_40"])", "[]"), "/allDungeons/0/dungeonData"},
      {DataWith("FactoryWarScene", R"(["gems_40"])", "[]", R"([{"timeToSpawn": 5}])"), "/factoryWar/allFactoryWarData/0/enemySpawnsList"},
  };
  for (const Case& c : cases) {
    GameTestStart start;  // the shipped rewards are loaded
    const std::string line = data_fixture::LoadError(
        [&] { LoadDungeonData(start.engine.assets(), engine::DataFile::FromText("dungeons.json", c.text)); }, c.field);
    // The colon ends the path. Without it a search for /allDungeons/0/dungeonData would also
    // accept an error about a field further down, such as its dungeonRewards.
    EXPECT_NE(line.find(c.field + ":"), std::string::npos) << line;
  }
}

}  // namespace
