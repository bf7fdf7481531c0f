/*
 * Checks how stage tables are read from JSON text and refused when a run could stall on them.
 * Small builders produce the text of blocks, intervals and whole tables, and Read passes it to the
 * loader without touching the disk. The tests then look at the parsed fields, at the wording of
 * the errors, and at whether the loader accepts the same tables as a walk over the stages. The
 * last test loads the game's real data through an engine and walks its main table to 20 stages
 * past the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/SOStageData.h"
#include "engine/core/Engine.h"
#include "engine/data/DataFile.h"
#include "game/DataFixture.h"
#include "game/GameData.h"

namespace {

// `intervals` and `extra` go in as raw JSON, so a case can plant a wrong value. `extra` lands
// right before the closing brace and must bring its own leading comma. Each block gets one Boss as
// its final spawn, so even with no intervals its last stage adds an enemy.
std::string BlockJson(int maxStage, const std::string& intervals, const std::string& extra = "") {
  return R"({"maxStage": )" + std::to_string(maxStage) +
         R"(, "baseHp": 1, "baseDmg": 1, "baseRange": 1, "baseMoveSpd": 1, "baseHPAddition": 1,
            "hpLevelMultiplier": 1.1, "baseDmgAddition": 1, "dmgLevelMultiplier": 1.1,
            "enemyTypesIntervals": )" +
         intervals + R"(, "finalStageSpawn": [{"enemyType": "Boss", "numLeft": 1}])" + extra + "}";
}

// The search text must match BlockJson's spelling, spacing included. If it isn't found, find gives
// npos and replace throws std::out_of_range, so a mismatch can't pass unnoticed.
std::string StandingStill(std::string block) {
  const std::string speed = R"("baseMoveSpd": 1)";
  return block.replace(block.find(speed), speed.size(), R"("baseMoveSpd": 0)");
}

// Builds `count` equal intervals of two Normals each; 0 gives "[]", a block without intervals.
std::string Intervals(int count) {
  std::string out = "[";
  for (int i = 0; i < count; ++i) out += std::string(i ? ", " : "") + R"([{"enemyType": "Normal", "numLeft": 2}])";
  return out + "]";
}

// `tiers` is raw JSON as well, and an empty `blocks` gives an empty allEnemyData list, which the
// first broken case relies on.
std::string TableJson(const std::vector<std::string>& blocks, const std::string& tiers = "[1, 2]") {
  std::string list;
  for (const auto& b : blocks) list += (list.empty() ? "" : ", ") + b;
  return R"({"stageTables": [{"stageID": "MainStages", "tierDifficultyMultipliers": )" + tiers +
         R"(, "allEnemyData": [)" + list + "]}]}";
}

// The name given here comes back in error messages as "data/stages.json".
std::vector<std::shared_ptr<SOStageData>> Read(const std::string& text) {
  return ReadStageTables(engine::DataFile::FromText("stages.json", text));
}

TEST(StageDataFileTest, ReadsEveryField) {
  const auto tables = Read(TableJson(
      {BlockJson(10, Intervals(2),
                 R"(, "specialStageNums": [{"stageNum": 5, "dmgMultiplier": 1.5, "hpMultiplier": 2}])"),
       BlockJson(30, R"([[{"enemyType": "Speeder", "numLeft": 3}, {"enemyType": "Bruiser", "numLeft": 1}]])")}));
  // An ASSERT, because the next line indexes the list and would read past its end if it were
  // empty.
  ASSERT_EQ(tables.size(), 1u);
  const SOStageData& t = *tables[0];
  EXPECT_EQ(t.id, "MainStages");
  EXPECT_EQ(t.tierDifficultyMultipliers, (std::vector<float>{1, 2}));
  ASSERT_EQ(t.allEnemyData.size(), 2u);
  const EnemyData& a = t.allEnemyData[0];
  EXPECT_EQ(a.maxStage, 10);
  EXPECT_FLOAT_EQ(a.hpLevelMultiplier, 1.1f);
  ASSERT_EQ(a.specialStageNums.size(), 1u);
  EXPECT_EQ(a.specialStageNums[0].stageNum, 5);
  EXPECT_FLOAT_EQ(a.specialStageNums[0].hpMultiplier, 2.0f);
  // One interval with two entries, which shows that entries stay together in one bag and in file
  // order.
  const auto& bag = t.allEnemyData[1].enemyTypesIntervals[0].enemyTypesToSpawn;
  ASSERT_EQ(bag.size(), 2u);
  EXPECT_EQ(bag[0].enemyType, EnemyType::Speeder);
  EXPECT_EQ(bag[1].numLeft, 1);
  EXPECT_EQ(t.allEnemyData[0].finalStageSpawn.enemyTypesToSpawn[0].enemyType, EnemyType::Boss);
}

TEST(StageDataFileTest, BrokenTablesNameTheFieldAndTheExpectation) {
  struct Case {
    std::string text;
    // A part of the expected error, not all of it. Positions in the paths count from 0, while
    // stage numbers in the messages count from 1.
    std::string message;
  };
  const Case cases[] = {
      {TableJson({}), "data/stages.json: /stageTables/0/allEnemyData: expected at least one block"},
      {TableJson({BlockJson(10, Intervals(2))}, "[]"),
       "/stageTables/0/tierDifficultyMultipliers: expected at least one"},
      {TableJson({BlockJson(10, Intervals(2))}, "[1, 0]"), "/tierDifficultyMultipliers/1: expected a factor above 0"},
      {TableJson({BlockJson(10, Intervals(2)), BlockJson(10, Intervals(1))}),
       "/allEnemyData/1/maxStage: expected a stage above 10"},
      {TableJson({BlockJson(0, Intervals(1))}), "/allEnemyData/0/maxStage: expected a stage above 0"},
      {TableJson({BlockJson(10, R"([[{"enemyType": "Goblin", "numLeft": 1}]])")}),
       "/allEnemyData/0/enemyTypesIntervals/0/0/enemyType: expected one of \"Normal\", \"Bruiser\", \"Speeder\", "
       "\"Boss\""},
      {TableJson({BlockJson(10, R"([[{"enemyType": "Normal", "numLeft": 0}]])")}),
       "/enemyTypesIntervals/0/0/numLeft: expected a whole number of at least 1"},
      {TableJson({BlockJson(10, R"([[]])")}), "/allEnemyData/0/enemyTypesIntervals/0: expected at least one enemy"},
      {R"({"stageTables": [{"stageID": "MainStages", "allEnemyData": []}]})",
       "missing field \"tierDifficultyMultipliers\""},
      // 16 stages in 8 intervals: stages past offset 4 get nothing, and such a stage never ends.
      {TableJson({BlockJson(16, Intervals(8)), BlockJson(30, Intervals(2))}),
       "/allEnemyData/0/enemyTypesIntervals: expected intervals that give every stage at least one enemy (stage 5"},
      {TableJson({BlockJson(10, Intervals(0)), BlockJson(30, Intervals(2))}), "(stage 1 gets none)"},
      // Enemies that stand still at the spawn line can never be reached.
      {TableJson({BlockJson(10, Intervals(2)), StandingStill(BlockJson(30, Intervals(2)))}),
       "/allEnemyData/1/baseMoveSpd: expected a speed above 0"},
      // The last block must keep giving enemies past its end (S > N).
      {TableJson({BlockJson(16, Intervals(4))}),
       "/allEnemyData/0/enemyTypesIntervals: expected more stages per interval"},
  };
  for (const Case& c : cases) {
    const std::string line = data_fixture::LoadError([&] { Read(c.text); }, c.message);
    EXPECT_NE(line.find(c.message), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos) << "one line";
  }
  // Without its last brace the text is no longer valid JSON, and that too must surface as a
  // DataError.
  const std::string cut = TableJson({BlockJson(10, Intervals(1))});
  EXPECT_THROW(Read(cut.substr(0, cut.size() - 1)), engine::DataError);
}

// The load-time check that every stage adds enemies agrees with walking the stages one by one.
TEST(StageDataFileTest, EveryStageCheckMatchesTheBagWalk) {
  // Small lengths and counts reach the edges: no intervals, more intervals than stages, and
  // lengths that don't divide evenly. For example, a last block of 4 stages with 2 intervals fills
  // each of its own stages but adds nothing past the end, so it must be refused; with 6 stages it
  // goes on giving one copy.
  for (int firstLength = 1; firstLength <= 9; ++firstLength) {
    for (int firstIntervals = 0; firstIntervals <= 5; ++firstIntervals) {
      for (int lastLength = 1; lastLength <= 9; ++lastLength) {
        for (int lastIntervals = 0; lastIntervals <= 5; ++lastIntervals) {
          // Build the table by hand and walk stages 1 .. past the end.
          SOStageData table;
          table.tierDifficultyMultipliers = {1};
          EnemyData first, last;
          first.maxStage = firstLength;
          // maxStage is a stage number within the table, not a length, so the second block's adds
          // the first's.
          last.maxStage = firstLength + lastLength;
          // One Normal here against two in the JSON makes no difference, since only empty or not
          // empty is compared.
          for (int i = 0; i < firstIntervals; ++i) first.enemyTypesIntervals.push_back({{{EnemyType::Normal, 1}}});
          for (int i = 0; i < lastIntervals; ++i) last.enemyTypesIntervals.push_back({{{EnemyType::Normal, 1}}});
          first.finalStageSpawn = last.finalStageSpawn = {{{EnemyType::Boss, 1}}};
          table.allEnemyData = {first, last};
          bool walkOk = true;
          for (int s = 1; s <= last.maxStage + 3; ++s) {
            // A new bag for each stage, because spawns are appended and leftovers would hide a
            // stage that adds nothing.
            EnemyTypeListWrapper bag;
            table.AppendStageSpawns(s, bag);
            walkOk = walkOk && bag.HasEnemiesToSpawn();
          }
          bool loadOk = true;
          try {
            Read(TableJson({BlockJson(first.maxStage, Intervals(firstIntervals)),
                            BlockJson(last.maxStage, Intervals(lastIntervals))}));
          } catch (const engine::DataError&) {
            // Any DataError counts as a refusal, so the rest of the JSON has to be valid for the
            // comparison to mean something.
            loadOk = false;
          }
          EXPECT_EQ(loadOk, walkOk) << firstLength << "/" << firstIntervals << " then " << lastLength << "/"
                                    << lastIntervals;
        }
      }
    }
  }
}

TEST(StageDataFileTest, ShippedTableLoadsAndKeepsEveryRunGoing) {
  engine::Engine engine;
  RegisterGameModules(engine);
  LoadGameData(engine);
  auto table = engine.assets().Find<SOStageData>(kMainStageTableID);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->TierCount(), 5);
  for (size_t i = 1; i < table->tierDifficultyMultipliers.size(); ++i)
    EXPECT_GT(table->tierDifficultyMultipliers[i], table->tierDifficultyMultipliers[i - 1]) << "tier " << i;
  const int last = table->allEnemyData.back().maxStage;
  EXPECT_GE(last, 60) << "tiers open at stage 60";
  float previousHp = 0;
  // Going past the last block covers the stages that live on its continued growth and repeated
  // last interval.
  for (int stage = 1; stage <= last + 20; ++stage) {
    EnemyTypeListWrapper bag;
    table->AppendStageSpawns(stage, bag);
    EXPECT_TRUE(bag.HasEnemiesToSpawn()) << "stage " << stage;
    // No skipped levels and tier factor 1, so these are the table's plain numbers.
    const FinalEnemyStats stats = table->GetEnemyStats(stage, 0, 0, 1);
    EXPECT_GT(stats.hp, 0) << "stage " << stage;
    EXPECT_GT(stats.dmg, 0) << "stage " << stage;
    EXPECT_GT(stats.moveSpd, 0) << "stage " << stage;
    if (stage <= last) {
      bool special = false;
      // A special stage may be scaled up or down, so neither it nor the stage after it can be
      // compared fairly. With stage 5 special, 5 and 6 are left out and 7 is compared with 6.
      for (const EnemyData& b : table->allEnemyData)
        for (const SpecialStageNum& s : b.specialStageNums)
          special = special || s.stageNum == stage || s.stageNum == stage - 1;
      if (!special) {
        EXPECT_GE(stats.hp, previousHp) << "stage " << stage << " is weaker than the one before";
      }
    }
    // Updated on special stages too, so the comparison is with the stage directly before.
    previousHp = stats.hp;
  }
}

}  // namespace
