/*
 * Loads the game's data the way start-up does, with modules registered on a fresh Engine and then
 * LoadGameData, and checks that the shipped files work and that damaged ones stop the load with a
 * DataError naming file and field. The data folder is chosen through the STAGEFRONT_DATA_DIR
 * environment variable. DataDirOverride redirects it for one scope, and EditedDataDir uses that to
 * load a temporary copy with one file changed. The variable belongs to the whole process, so the
 * shipped path has to be read before an override starts, and the override has to end before other
 * tests load.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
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
  // The old value is copied into a string at once, because setenv may invalidate the pointer that
  // getenv returned.
  explicit DataDirOverride(const std::filesystem::path& dir) {
    if (const char* old = std::getenv("STAGEFRONT_DATA_DIR")) old_ = old;
    setenv("STAGEFRONT_DATA_DIR", dir.c_str(), 1);
  }
  // Restores the variable even when the test leaves early through an ASSERT or an exception.
  ~DataDirOverride() {
    if (old_.empty())
      unsetenv("STAGEFRONT_DATA_DIR");
    else
      setenv("STAGEFRONT_DATA_DIR", old_.c_str(), 1);
  }

 private:
  // The value to restore; empty means the variable is removed again.
  std::string old_;
};

TEST(GameDataTest, StartUpWithTheShippedData) {
  engine::Engine engine;
  RegisterGameModules(engine);
  // The modules are registered first, then the data is loaded, and only then is a scene opened;
  // the other tests keep the same order.
  LoadGameData(engine);
  ASSERT_TRUE(engine.HasScene("LoadScene"));
  engine.LoadSceneNow("LoadScene");
  // ASSERT, since the next line reads through the instance.
  ASSERT_TRUE(PlayerManager::instance);
  EXPECT_EQ(PlayerManager::instance->playerTrackedStats->highestStageReached.size(), 5u);
}

// Starts with an empty folder and adds one file at a time, so each load gets one step further
// before it stops. The same engine is used throughout, so a load that failed must not keep the
// next one from running.
TEST(GameDataTest, BrokenOrIncompleteDataStopsTheLoadWithOneLine) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("stagefront-gamedata-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::create_directories(dir);
  // Read before the override below, after which the data folder would be the temporary one.
  const std::filesystem::path shipped = engine::DataDirectory();
  DataDirOverride useDir(dir);
  engine::Engine engine;
  RegisterGameModules(engine);
  // The sprite sheet is read first, in every mode.
  try {
    LoadGameData(engine);
    ADD_FAILURE() << "loaded without sprites.json";
  } catch (const engine::DataError& e) {
    // Compares the whole message: it names the file as data/sprites.json although the folder in
    // use is a temporary one.
    EXPECT_EQ(std::string(e.what()), "data/sprites.json: cannot open file");
  }
  std::filesystem::copy_file(shipped / "sprites.json", dir / "sprites.json");
  try {
    LoadGameData(engine);
    ADD_FAILURE() << "loaded without stages.json";
  } catch (const engine::DataError& e) {
    EXPECT_EQ(std::string(e.what()), "data/stages.json: cannot open file");
  }
  {
    // The enclosing block closes the stream, so the text is fully on disk before the next load.
    // The one table has the required fields but the stageID "Tutorial", so the load gets past the
    // fields and stops at the missing main table.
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

// A copy of the shipped data folder with one file replaced by `text`, or with one JSON edit.
class EditedDataDir {
 public:
  // Takes the shipped path first, while no override of this object is active.
  EditedDataDir() : shipped_(engine::DataDirectory()) {
    // Tests run side by side in separate processes: each copy gets a folder of its own.
    std::string pattern = (std::filesystem::temp_directory_path() / "stagefront-edited-data-XXXXXX").string();
    // mkdtemp replaces the six X characters in place and creates the folder, so it needs a
    // writable buffer and the final name is in pattern afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
    // Without the recursive option this copies the files directly in the folder and no subfolders.
    std::filesystem::copy(shipped_, dir_);
  }
  ~EditedDataDir() { std::filesystem::remove_all(dir_); }
  // Replaces the whole file. The temporary stream closes at the end of the statement, so a load
  // that follows sees all of the text.
  void Write(const std::string& file, const std::string& text) { std::ofstream(dir_ / file) << text; }
  // Starts from the shipped file, not from the copy, so a second edit of the same file replaces
  // the first instead of adding to it. The ordered JSON type keeps the keys in the file's order.
  void Edit(const std::string& file, const std::function<void(nlohmann::ordered_json&)>& edit) {
    std::ifstream in(shipped_ / file);
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(in);
    edit(json);
    Write(file, json.dump());
  }
  // The line the whole game's data load stops with, or "" when it loads.
  std::string LoadError() {
    // The override lasts for this call only, and each call loads into a new engine, so nothing
    // carries over between loads.
    DataDirOverride useDir(dir_);
    engine::Engine engine;
    RegisterGameModules(engine);
    try {
      LoadGameData(engine);
    } catch (const engine::DataError& e) {
      // Only a DataError becomes text; an exception of another type passes through and fails the
      // test.
      return e.what();
    }
    return "";
  }

 private:
  std::filesystem::path shipped_;
  std::filesystem::path dir_;
};

// A broken sprite sheet stops start-up before anything plays, whatever the mode.
TEST(GameDataTest, ABrokenSpriteSheetStopsTheLoad) {
  // An empty file and one cut off in the middle of an array: neither parses, so the message points
  // to a line of the text instead of a field.
  for (const char* text : {"", R"({"sprites": {"ruby": {"size": [4)"}) {
    EditedDataDir data;
    data.Write("sprites.json", text);
    const std::string line = data.LoadError();
    EXPECT_EQ(line.rfind("data/sprites.json: line ", 0), 0u) << line;
  }
}

// Ids that must name a sprite, a skin line or an entry, and amounts that cannot be right, stop the
// load at their field.
TEST(GameDataTest, UnknownIdsRepeatsAndEmptyAmountsStopTheLoadAtTheirField) {
  using Json = nlohmann::ordered_json;
  struct Case {
    const char* file;
    std::function<void(Json&)> edit;
    // The start of the expected message. Where it ends at the field's path, the test also looks
    // for the missing-sprite text.
    const char* line;
  };
  const char* const kNoSprite = ": expected the id of a sprite in sprites.json, found ";
  // The edits rely on the shape of the shipped files, for example at least five cards. On a
  // mutable array, operator[] past the end fills up with nulls instead of failing, so shortening a
  // shipped list can make a case stop at another field than the one it names.
  const Case cases[] = {
      {"cards.json", [](Json& d) { d["allCards"][0]["cardSprite"] = "NOPE"; },
       "data/cards.json: /allCards/0/cardSprite"},
      {"rewards.json", [](Json& d) { d["allRewards"][0]["rewardSprite"] = "art/ruby.png"; },
       "data/rewards.json: /allRewards/0/rewardSprite"},
      {"skins.json", [](Json& d) { d["allSkins"][1]["skinSets"][2]["factorySkin"] = "NOPE"; },
       "data/skins.json: /allSkins/1/skinSets/2/factorySkin"},
      {"skins.json", [](Json& d) { d["allSkins"][0]["skinSets"][0]["skinSprites"][1] = "../minion.png"; },
       "data/skins.json: /allSkins/0/skinSets/0/skinSprites/1"},
      {"dungeons.json", [](Json& d) { d["allDungeons"][0]["dungeonSprite"] = "NOPE"; },
       "data/dungeons.json: /allDungeons/0/dungeonSprite"},
      {"dungeons.json", [](Json& d) { d["allDungeons"][1]["dungeonData"][0]["dungeonSprite"] = "NOPE"; },
       "data/dungeons.json: /allDungeons/1/dungeonData/0/dungeonSprite"},
      {"ultra_weapons.json", [](Json& d) { d["allUltraWeapons"][2]["weaponIconSprite"] = "NOPE"; },
       "data/ultra_weapons.json: /allUltraWeapons/2/weaponIconSprite"},
      {"dungeons.json", [](Json& d) { d["allDungeons"][1]["id"] = d["allDungeons"][0]["id"]; },
       "data/dungeons.json: /allDungeons/1/id: expected an id not used by another dungeon"},
      {"rewards.json", [](Json& d) { d["allRewards"][0]["currencyRewardAmount"] = 0; },
       "data/rewards.json: /allRewards/0/currencyRewardAmount: expected >= 1, found 0"},
      {"market.json", [](Json& d) { d["allMarketSets"][0]["items"][0]["gemCost"] = 0; },
       "data/market.json: /allMarketSets/0/items/0/gemCost: expected >= 1, found 0"},
      {"cards.json", [](Json& d) { d["allCards"][4]["cardActions"][0]["amtAtLevel"][2] = -1; },
       "data/cards.json: /allCards/4/cardActions/0/amtAtLevel/2: expected a finite number above 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // A fresh copy for each case, so that one edit cannot hide behind another.
    EditedDataDir data;
    data.Edit(c.file, c.edit);
    const std::string line = data.LoadError();
    EXPECT_EQ(line.rfind(c.line, 0), 0u) << line;
    // The first seven cases give just a path and must therefore report an unknown sprite; the last
    // four spell out their own expectation after the path.
    if (std::string(c.line).find(": expected") == std::string::npos) {
      EXPECT_NE(line.find(kNoSprite), std::string::npos) << line;
    }
  }
}

// A skin reward naming no skin line would be sold and grant nothing.
TEST(GameDataTest, ASkinRewardMustNameASkinLine) {
  EditedDataDir data;
  // Changes every reward of kind "Skin", so the test needs no fixed position; the check on the
  // path stops before the index for the same reason. If the shipped file had no such reward, the
  // load would succeed, the line would be empty and both checks would fail.
  data.Edit("rewards.json", [](nlohmann::ordered_json& d) {
    for (auto& reward : d["allRewards"])
      if (reward["kind"] == "Skin") reward["skinID"] = "NOPE";
  });
  const std::string line = data.LoadError();
  EXPECT_NE(line.find(": expected the skinID of a skin line in skins.json, found \"NOPE\""), std::string::npos) << line;
  EXPECT_EQ(line.rfind("data/rewards.json: /allRewards/", 0), 0u) << line;
}

}  // namespace
