#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/GameData.h"
#include "engine/core/Engine.h"
#include "engine/data/DataFile.h"
#include "profile/PlayerManager.h"
#include "profile/PlayerTrackedStats.h"

namespace {

// Points the data folder somewhere else for one test.
class DataDirOverride {
 public:
  explicit DataDirOverride(const std::filesystem::path& dir) {
    if (const char* old = std::getenv("STAGEFRONT_DATA_DIR")) old_ = old;
    setenv("STAGEFRONT_DATA_DIR", dir.c_str(), 1);
  }
  ~DataDirOverride() {
    if (old_.empty())
      unsetenv("STAGEFRONT_DATA_DIR");
    else
      setenv("STAGEFRONT_DATA_DIR", old_.c_str(), 1);
  }

 private:
  std::string old_;
};

TEST(GameDataTest, StartUpWithTheShippedData) {
  engine::Engine engine;
  RegisterGameModules(engine);
  LoadGameData(engine);
  ASSERT_TRUE(engine.HasScene("LoadScene"));
  engine.LoadSceneNow("LoadScene");
  ASSERT_TRUE(PlayerManager::instance);
  EXPECT_EQ(PlayerManager::instance->playerTrackedStats->highestStageReached.size(), 5u);
}

TEST(GameDataTest, BrokenOrIncompleteDataStopsTheLoadWithOneLine) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("stagefront-gamedata-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::create_directories(dir);
  DataDirOverride useDir(dir);
  engine::Engine engine;
  RegisterGameModules(engine);
  try {
    LoadGameData(engine);
    ADD_FAILURE() << "loaded without stages.json";
  } catch (const engine::DataError& e) {
    EXPECT_EQ(std::string(e.what()), "data/stages.json: cannot open file");
  }
  {
    std::ofstream out(dir / "stages.json");
    out << R"({"stageTables": [{"stageID": "Tutorial", "tierDifficultyMultipliers": [1],
      "allEnemyData": [{"maxStage": 2, "baseHp": 1, "baseDmg": 1, "baseRange": 1, "baseMoveSpd": 1,
        "baseHPAddition": 1, "hpLevelMultiplier": 1, "baseDmgAddition": 1, "dmgLevelMultiplier": 1,
        "enemyTypesIntervals": [[{"enemyType": "Normal", "numLeft": 1}]],
        "finalStageSpawn": [{"enemyType": "Normal", "numLeft": 1}]}]}]})";
  }
  try {
    LoadGameData(engine);
    ADD_FAILURE() << "loaded without the main table";
  } catch (const engine::DataError& e) {
    EXPECT_NE(
        std::string(e.what()).find("data/stages.json: /stageTables: expected a table with stageID \"MainStages\""),
        std::string::npos)
        << e.what();
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
