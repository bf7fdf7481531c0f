#include <gtest/gtest.h>

#include "battle/StageTestKit.h"
#include "game/GameData.h"

// The shipped stage table, played through the stage manager: every stage a run can reach, from the
// first or from a resumed one, spawns at least one enemy, so no stage can stand still.
namespace {

using stage_test::RunLoopFixture;

class StageSpawnDataTest : public RunLoopFixture, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    LoadGameData(engine);
    table = engine.assets().Find<SOStageData>(kMainStageTableID);
    ASSERT_NE(table, nullptr);
  }
  int LastStage() const { return table->allEnemyData.back().maxStage; }

  // Lets the stage spawn until its bag is empty or its timer is out, checks what it added and
  // spawned, and clears the field. What the timer left over goes into the next stage's bag.
  void PlayStage(int stage, int& leftover) {
    ASSERT_EQ(controller->stageNum(), stage);
    EnemyTypeListWrapper own;
    table->AppendStageSpawns(stage, own);
    ASSERT_GE(own.TotalNumLeft(), 1) << "stage " << stage << " adds nobody";
    ASSERT_EQ(stages->initialEnemyNum, leftover + own.TotalNumLeft()) << "stage " << stage;
    ASSERT_TRUE(engine.StepUntil(
        [&] {
          return !stages->currentEnemyTypeSpawns.HasEnemiesToSpawn() ||
                 (!stages->IsInvoking("StartNextStage") && stages->stageTimer <= 0.0f);
        },
        60 * 30));
    ASSERT_GE(Live().size(), 1u) << "stage " << stage << " spawned nobody";
    leftover = stages->currentEnemyTypeSpawns.TotalNumLeft();
    Kill();
    ASSERT_EQ(controller->stageNum(), stage + 1);
  }
};

TEST_P(StageSpawnDataTest, EveryStageFromHereOnSpawnsEnemies) {
  const int first = GetParam() > 0 ? GetParam() : LastStage() - GetParam();
  if (first > 1) {
    engine.save().Save("mid-run-stage-num", first);
    MakeProfile(true, true);
  }
  BuildRun(2.0f);  // a short pace: bags come out quickly
  engine.Step();
  const int until = first == 1 ? LastStage() + 25 : first + 12;
  int leftover = 0;
  for (int stage = first; stage <= until; ++stage) {
    PlayStage(stage, leftover);
    if (HasFatalFailure()) return;
  }
}

// A fresh run, resumes early in a block, at a block's last stage, on the first stage of the next
// block, and past the table (0 and below count back from the table's last stage).
INSTANTIATE_TEST_SUITE_P(ShippedTable, StageSpawnDataTest, ::testing::Values(1, 7, 10, 11, 29, 30, 31, 100, 0, -1, -60),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param > 0 ? "FromStage" + std::to_string(info.param)
                                                 : "FromLastStagePlus" + std::to_string(-info.param);
                         });

}  // namespace
