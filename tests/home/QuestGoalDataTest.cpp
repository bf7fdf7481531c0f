/*
 * Checks the quest and battle goal data in two ways: the shipped files load and keep the promises
 * of the home screen, and broken files are refused with an error naming the file, the path of the
 * field and the rule. Broken texts are written to a temporary folder, loaded from there, and the
 * error message is compared.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/data/DataFile.h"
#include "home/SOBattleGoal.h"
#include "home/SOQuest.h"
#include "hud/GameTestStart.h"

namespace {

// A data folder holding one file.
struct OneFileDir {
  OneFileDir(const std::string& name, const std::string& text)
      : dir(std::filesystem::temp_directory_path() / ("stagefront-data-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + name)) {
    std::filesystem::create_directories(dir);
    // The stream is a temporary, so the file is closed and fully written when this statement ends,
    // before a loader opens it.
    std::ofstream(dir / name) << text;
  }
  // Also runs when the loader throws, so a refused file leaves no folder behind.
  ~OneFileDir() { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

// Returns the message of the DataError, or an empty text if the load succeeded. A broken file that
// gets accepted therefore fails the comparison in the test. Exceptions of other types are not
// caught here.
std::string LoadError(const std::function<void(const std::string&)>& load, const std::string& name, const std::string& text) {
  OneFileDir folder(name, text);
  try {
    load(folder.dir.string());
  } catch (const engine::DataError& e) {
    return e.what();
  }
  return "";
}

// The defaults make a valid quest, so a case breaks just the field it passes.
std::string Quest(const std::string& id, const std::string& event = "onEnemyKilled", int numReq = 3) {
  return "{\"id\": \"" + id + "\", \"questDesc\": \"Do (VALUE)\", \"numReq\": " + std::to_string(numReq) +
         ", \"connectedGameEvent\": \"" + event + "\"}";
}

}  // namespace

TEST(QuestGoalData, ShippedQuestsAndGoalsHoldTheirRules) {
  GameTestStart game;
  const auto quests = game.engine.assets().Find<SOQuestDatabase>(SOQuestDatabase::kAssetId);
  ASSERT_NE(quests, nullptr);
  EXPECT_GE(quests->quests.size(), 5u);
  // The file holds the event as a name; a null here would mean that it was not resolved to a
  // declared event.
  for (const auto& quest : quests->quests) EXPECT_NE(quest->connectedGameEvent, nullptr) << quest->id;
  const auto goals = game.engine.assets().Find<SOBattleGoalTiers>(SOBattleGoalTiers::kAssetId);
  ASSERT_NE(goals, nullptr);
  ASSERT_FALSE(goals->battleGoalsByTier.empty());
  // Goals at 10, 25 and 50 on the first tier are what the home screen's first goals promise.
  const auto& first = goals->battleGoalsByTier[0]->battleGoals;
  ASSERT_GE(first.size(), 3u);
  EXPECT_EQ(first[0]->stageReq, 10);
  EXPECT_EQ(first[1]->stageReq, 25);
  EXPECT_EQ(first[2]->stageReq, 50);
}

TEST(QuestGoalData, BrokenFilesStopStartUpNamingTheField) {
  GameTestStart game;
  engine::Engine& engine = game.engine;
  auto quests = [&](const std::string& dir) {
    // A registry of its own for each load keeps the test quests out of the running game's assets.
    engine::AssetRegistry assets;
    LoadQuestData(engine, assets, dir);
  };
  // Goals name their rewards by id, so they are loaded against the game's registry, where ids such
  // as gems_40 can be found.
  auto goals = [&](const std::string& dir) { LoadBattleGoalData(engine.assets(), dir); };
  // Four valid quests are one short of the minimum of five. With a broken fifth appended the count
  // is met, and the error must point at index 4.
  const std::string four = Quest("a") + "," + Quest("b") + "," + Quest("c") + "," + Quest("d");
  struct Case {
    const char* name;
    bool isQuests;
    std::string text;
    std::string error;
  } cases[] = {
      {"four quests", true, R"({"quests": [)" + four + "]}", "quests.json: /quests: expected at least 5 quests"},
      {"undeclared event", true, R"({"quests": [)" + four + "," + Quest("e", "onNoSuchThing") + "]}",
       "quests.json: /quests/4/connectedGameEvent: expected the name of a declared event"},
      {"repeated id", true, R"({"quests": [)" + four + "," + Quest("a") + "]}", "quests.json: /quests/4/id: expected a non-empty id"},
      {"zero goal", true, R"({"quests": [)" + four + "," + Quest("e", "onEnemyKilled", 0) + "]}",
       "quests.json: /quests/4/numReq: expected >= 1"},
      {"unknown reward", false,
       R"({"battleGoalsByTier": [{"battleGoals": [{"stageReq": 10, "freeReward": "gems_40", "premiumReward": "nope"}]}]})",
       "battle_goals.json: /battleGoalsByTier/0/battleGoals/0/premiumReward: expected the id of a reward"},
      {"stages not rising", false,
       R"({"battleGoalsByTier": [{"battleGoals": [{"stageReq": 10, "freeReward": "gems_40", "premiumReward": "gems_40"},
                                                {"stageReq": 10, "freeReward": "gems_40", "premiumReward": "gems_40"}]}]})",
       "battle_goals.json: /battleGoalsByTier/0/battleGoals/1/stageReq: expected a stage above the goal before (10)"},
      {"more tiers than stages have", false,
       R"({"battleGoalsByTier": [{"battleGoals": []}, {"battleGoals": []}, {"battleGoals": []}, {"battleGoals": []},
                                {"battleGoals": []}, {"battleGoals": []}, {"battleGoals": []}, {"battleGoals": []},
                                {"battleGoals": []}, {"battleGoals": []}, {"battleGoals": []}, {"battleGoals": []}]})",
       "battle_goals.json: /battleGoalsByTier: expected at most"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string error = c.isQuests ? LoadError(quests, kQuestDataFile, c.text) : LoadError(goals, kBattleGoalDataFile, c.text);
    // Compares by substring, so a case may give just the start of a message, as the one with
    // twelve tiers does by leaving out the limit.
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}
