#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "battle/EnemyTypeListWrapper.h"
#include "battle/SOStageData.h"
#include "engine/core/Engine.h"
#include "engine/platform/Random.h"

namespace {

EnemyData Block(int maxStage, float baseHp, float hpAddition, float hpMultiplier) {
  EnemyData block;
  block.maxStage = maxStage;
  block.baseHp = baseHp;
  block.baseHPAddition = hpAddition;
  block.hpLevelMultiplier = hpMultiplier;
  return block;
}

EnemyTypeListWrapper Bag(std::vector<EnemyTypeNum> entries) {
  EnemyTypeListWrapper bag;
  bag.enemyTypesToSpawn = std::move(entries);
  return bag;
}

// The two blocks of the worked example: A covers 1-4, B covers 5-8.
SOStageData WorkedExample() {
  SOStageData table;
  table.allEnemyData = {Block(4, 10, 5, 2), Block(8, 2, 4, 3)};
  table.allEnemyData[0].baseDmg = 1;
  table.allEnemyData[0].baseDmgAddition = 1;
  table.allEnemyData[0].dmgLevelMultiplier = 2;
  table.allEnemyData[0].baseRange = 1.5f;
  table.allEnemyData[0].baseMoveSpd = 1.0f;
  table.allEnemyData[1].baseRange = 2.5f;
  table.allEnemyData[1].baseMoveSpd = 1.25f;
  table.tierDifficultyMultipliers = {1.0f};
  return table;
}

TEST(StageDataTest, WorkedExamples) {
  const SOStageData table = WorkedExample();
  EXPECT_FLOAT_EQ(table.GetEnemyStats(3, 0, 0, 1).hp, 50.0f);   // 10 + 5 x 2^3
  EXPECT_FLOAT_EQ(table.GetEnemyStats(6, 0, 0, 1).hp, 128.0f);  // (10 + 5 x 2^4) + (2 + 4 x 3^2)
  EXPECT_FLOAT_EQ(table.GetEnemyStats(6, 1, 0, 1).hp, 64.0f);   // every block's exponent drops by one
  // The damage skip count lowers only damage.
  EXPECT_FLOAT_EQ(table.GetEnemyStats(3, 0, 0, 1).dmg, 9.0f);  // 1 + 1 x 2^3
  EXPECT_FLOAT_EQ(table.GetEnemyStats(3, 0, 2, 1).dmg, 3.0f);
  EXPECT_FLOAT_EQ(table.GetEnemyStats(3, 2, 0, 1).dmg, 9.0f);
}

TEST(StageDataTest, SkipsBeyondTheOffsetGiveNegativeExponents) {
  const SOStageData table = WorkedExample();
  EXPECT_FLOAT_EQ(table.GetEnemyStats(1, 3, 0, 1).hp, 10.0f + 5.0f * 0.25f);  // 2^(1-3)
}

TEST(StageDataTest, TierFactorScalesHpAndDamageOnly) {
  const SOStageData table = WorkedExample();
  const FinalEnemyStats base = table.GetEnemyStats(6, 0, 0, 1);
  const FinalEnemyStats hard = table.GetEnemyStats(6, 0, 0, 2.5f);
  EXPECT_FLOAT_EQ(hard.hp, base.hp * 2.5f);
  EXPECT_FLOAT_EQ(hard.dmg, base.dmg * 2.5f);
  EXPECT_FLOAT_EQ(hard.range, 2.5f);
  EXPECT_FLOAT_EQ(hard.moveSpd, 1.25f);
  EXPECT_FLOAT_EQ(table.GetEnemyStats(4, 0, 0, 1).moveSpd, 1.0f) << "a block's last stage is still that block";
}

TEST(StageDataTest, PastTheLastBlockEveryBlockCountsInFullAndTheLastBlockStillMovesAndGrows) {
  const SOStageData table = WorkedExample();
  const FinalEnemyStats past = table.GetEnemyStats(10, 0, 0, 1);
  // Block A in full, block B going on to offset 6 as if it reached stage 10.
  EXPECT_FLOAT_EQ(past.hp, (10 + 5 * 16) + (2 + 4 * 729));
  EXPECT_GT(past.hp, table.GetEnemyStats(9, 0, 0, 1).hp);
  EXPECT_GT(table.GetEnemyStats(9, 0, 0, 1).hp, table.GetEnemyStats(8, 0, 0, 1).hp);
  EXPECT_FLOAT_EQ(table.GetEnemyStats(10, 1, 0, 1).hp, (10 + 5 * 8) + (2 + 4 * 243)) << "skips still count";
  // Range 0 and speed 0 would leave these enemies standing out of reach for ever.
  EXPECT_FLOAT_EQ(past.range, 2.5f);
  EXPECT_FLOAT_EQ(past.moveSpd, 1.25f);
}

TEST(StageDataTest, FarPastTheTableHitPointsAndDamageStayFiniteAtTheLargestFloat) {
  SOStageData table = WorkedExample();
  table.allEnemyData[1].baseDmgAddition = 1;
  table.allEnemyData[1].dmgLevelMultiplier = 3;
  constexpr float kMax = std::numeric_limits<float>::max();
  for (int stage : {90, 100, 1000, 1000000}) {
    SCOPED_TRACE(stage);
    const FinalEnemyStats far = table.GetEnemyStats(stage, 0, 0, 40.0f);  // 3^86 x 40 is past the range
    EXPECT_EQ(far.hp, kMax);
    EXPECT_EQ(far.dmg, kMax);
  }
  table.allEnemyData[1].baseHPAddition = 0;  // no growth, however far: not zero times infinity
  EXPECT_FLOAT_EQ(table.GetEnemyStats(1000, 0, 0, 1).hp, (10 + 5 * 16) + 2);
  EXPECT_LT(table.GetEnemyStats(20, 0, 0, 1).dmg, kMax);
}

TEST(StageDataTest, SpecialStages) {
  SOStageData table = WorkedExample();
  table.allEnemyData[1].specialStageNums = {
      {6, 2.0f, 3.0f},
      {6, 10.0f, 10.0f},  // a second entry for the same stage is ignored
      {7, 0.0f, -1.0f},   // below 0.1 acts as 0.1
      {2, 5.0f, 5.0f},    // lies in the other block: no effect
  };
  const FinalEnemyStats plain = WorkedExample().GetEnemyStats(6, 0, 0, 1);
  EXPECT_FLOAT_EQ(table.GetEnemyStats(6, 0, 0, 1).hp, plain.hp * 3.0f);
  EXPECT_FLOAT_EQ(table.GetEnemyStats(6, 0, 0, 1).dmg, plain.dmg * 2.0f);
  EXPECT_FLOAT_EQ(table.GetEnemyStats(7, 0, 0, 1).hp, WorkedExample().GetEnemyStats(7, 0, 0, 1).hp * 0.1f);
  EXPECT_FLOAT_EQ(table.GetEnemyStats(7, 0, 0, 1).dmg, WorkedExample().GetEnemyStats(7, 0, 0, 1).dmg * 0.1f);
  EXPECT_FLOAT_EQ(table.GetEnemyStats(2, 0, 0, 1).hp, WorkedExample().GetEnemyStats(2, 0, 0, 1).hp);
  // Past the table the last block's list is searched.
  table.allEnemyData[1].specialStageNums = {{12, 1.0f, 2.0f}};
  EXPECT_FLOAT_EQ(table.GetEnemyStats(12, 0, 0, 1).hp, WorkedExample().GetEnemyStats(12, 0, 0, 1).hp * 2.0f);
}

TEST(StageDataTest, BlockLookup) {
  const SOStageData table = WorkedExample();
  EXPECT_EQ(table.GetBlockIndex(1), 0);
  EXPECT_EQ(table.GetBlockIndex(4), 0);
  EXPECT_EQ(table.GetBlockIndex(5), 1);
  EXPECT_EQ(table.GetBlockIndex(9), -1);
  EXPECT_EQ(table.GetBlockIndexOrLast(9), 1);
  EXPECT_EQ(table.GetBlockStart(0), 0);
  EXPECT_EQ(table.GetBlockStart(1), 4);
}

// Bags whose single entry tells which interval they are: interval i holds `i + 1` Normals, the
// final-stage bag one Boss, the last interval (when named) is told apart by its count.
SOStageData IntervalTable(int firstMax, int blockMax, int intervals) {
  SOStageData table;
  EnemyData first = Block(firstMax, 1, 0, 1);
  first.enemyTypesIntervals = {Bag({{EnemyType::Speeder, 1}})};
  first.finalStageSpawn = Bag({{EnemyType::Boss, 1}});
  EnemyData block = Block(blockMax, 1, 0, 1);
  for (int i = 0; i < intervals; ++i) block.enemyTypesIntervals.push_back(Bag({{EnemyType::Normal, i + 1}}));
  block.finalStageSpawn = Bag({{EnemyType::Boss, 9}});
  table.allEnemyData = {first, block};
  table.tierDifficultyMultipliers = {1.0f};
  return table;
}

// What stage `s` adds, written as the counts of its entries ("B9" = the final bag).
std::string Spawns(const SOStageData& table, int stage) {
  EnemyTypeListWrapper bag;
  table.AppendStageSpawns(stage, bag);
  std::string out;
  for (const EnemyTypeNum& e : bag.enemyTypesToSpawn) {
    if (!out.empty()) out += " ";
    out += (e.enemyType == EnemyType::Boss ? "B" : "I") +
           std::to_string(e.enemyType == EnemyType::Boss ? e.numLeft : e.numLeft - 1);
  }
  return out;
}

TEST(StageDataTest, BlockFromElevenToThirtyWithFourIntervals) {
  const SOStageData table = IntervalTable(10, 30, 4);
  struct Case {
    int stage;
    const char* spawns;
  };
  const Case cases[] = {{11, "I0"}, {15, "I0"}, {16, "I1"}, {20, "I1"}, {21, "I2"},
                        {25, "I2"}, {26, "I3"}, {29, "I3"}, {30, "B9"}, {10, "B1"}};
  for (const Case& c : cases) EXPECT_EQ(Spawns(table, c.stage), c.spawns) << "stage " << c.stage;
}

TEST(StageDataTest, QuirksOfTheIntervalWalk) {
  // Past the table with S = 5 > N = 4: one copy of the last interval per step from N to S - 1.
  EXPECT_EQ(Spawns(IntervalTable(10, 30, 4), 31), "I3");
  EXPECT_EQ(Spawns(IntervalTable(10, 30, 4), 500), "I3");
  // L = 20, N = 2: S = 10, so past the table 8 copies.
  EXPECT_EQ(Spawns(IntervalTable(10, 30, 2), 31), "I1 I1 I1 I1 I1 I1 I1 I1");
  // S = N: nothing past the table.
  EXPECT_EQ(Spawns(IntervalTable(10, 26, 4), 27), "");
  // S < N (16 stages, 8 intervals: S = 2): offsets past S x S = 4 add nothing.
  EXPECT_EQ(Spawns(IntervalTable(10, 26, 8), 14), "I1");
  EXPECT_EQ(Spawns(IntervalTable(10, 26, 8), 15), "");
  // L = 23 not a multiple of N = 4, S = 5: offset 21 and 22 exceed N x S and get the last interval
  // S - N = 1 time each.
  EXPECT_EQ(Spawns(IntervalTable(10, 33, 4), 31), "I3");
  EXPECT_EQ(Spawns(IntervalTable(10, 33, 3), 27), "I2");           // S = 7: offsets 1-7, 8-14, 15-21 ...
  EXPECT_EQ(Spawns(IntervalTable(10, 33, 3), 32), "I2 I2 I2 I2");  // ... then S - N = 4 copies
  // No intervals: only the final stage adds.
  EXPECT_EQ(Spawns(IntervalTable(10, 20, 0), 15), "");
  EXPECT_EQ(Spawns(IntervalTable(10, 20, 0), 20), "B9");
}

TEST(StageDataTest, ExplicitBlockIsUsedForTheBag) {
  const SOStageData table = IntervalTable(10, 30, 4);
  EnemyTypeListWrapper bag;
  table.AppendStageSpawns(10, 1, bag);  // the stage manager's block, not the stage's own
  EXPECT_TRUE(bag.HasEnemiesToSpawn());
  EXPECT_EQ(bag.enemyTypesToSpawn[0].enemyType, EnemyType::Normal);
}

TEST(StageDataTest, BagsCopyAppendAndDrawByEntry) {
  engine::Engine engine;
  EnemyTypeListWrapper source = Bag({{EnemyType::Normal, 2}, {EnemyType::Normal, 0}});
  EnemyTypeListWrapper bag = Bag({{EnemyType::Boss, 1}});
  bag.CopyEnemyList(source);
  bag.CopyEnemyList(bag);  // copying a bag into itself doubles it
  ASSERT_EQ(bag.enemyTypesToSpawn.size(), 6u);
  EXPECT_EQ(bag.TotalNumLeft(), 6);
  source.enemyTypesToSpawn[0].numLeft = 99;
  EXPECT_EQ(bag.enemyTypesToSpawn[1].numLeft, 2) << "entries are copies";

  // An entry of 0 still yields its type once and then leaves.
  EnemyTypeListWrapper zero = Bag({{EnemyType::Speeder, 0}});
  EXPECT_EQ(zero.GetEnemyTypeToSpawn(), EnemyType::Speeder);
  EXPECT_FALSE(zero.HasEnemiesToSpawn());

  // Drawing is by entry: one Speeder against fifty Bruisers comes first about half the time.
  int speederFirst = 0;
  for (int i = 0; i < 2000; ++i) {
    EnemyTypeListWrapper b = Bag({{EnemyType::Speeder, 1}, {EnemyType::Bruiser, 50}});
    if (b.GetEnemyTypeToSpawn() == EnemyType::Speeder) ++speederFirst;
  }
  EXPECT_GT(speederFirst, 800);
  EXPECT_LT(speederFirst, 1200);

  // Every enemy of a bag comes out exactly once.
  EnemyTypeListWrapper full = Bag({{EnemyType::Normal, 3}, {EnemyType::Boss, 2}});
  int normals = 0, bosses = 0;
  while (full.HasEnemiesToSpawn()) (full.GetEnemyTypeToSpawn() == EnemyType::Boss ? bosses : normals)++;
  EXPECT_EQ(normals, 3);
  EXPECT_EQ(bosses, 2);

  EnemyData block = Block(4, 10, 5, 2);
  EXPECT_FLOAT_EQ(block.GetHPAtLevel(3), 50.0f);
  EXPECT_TRUE(EnemyTypeNum(EnemyType::Normal, 1).HasNumLeft());
  EXPECT_FALSE(EnemyTypeNum(EnemyType::Normal, 0).HasNumLeft());
}

}  // namespace
