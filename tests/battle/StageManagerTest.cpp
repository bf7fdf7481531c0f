/*
 * Runs the enemy stage loop frame by frame at a fixed 60 frames per second and checks when enemies
 * come out, when the stage number rises and what the next stage's bag holds. A test first puts its
 * table, profile and saved stage in place, because BuildRun hands the table to the run loop. The
 * next engine step then announces the stage and fills the bag. From there time drives the spawns,
 * and Kill empties the field and runs the one frame in which the stage can advance. Probes and
 * spawn recorders report only what happens after they are attached, so their place in a test
 * matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/StageTestKit.h"
#include "engine/platform/Random.h"
#include "battle/TimerData.h"

namespace {

using stage_test::Bag;
using stage_test::Block;
using stage_test::RunLoopFixture;
using stage_test::Table;

// Matches the step the fixture gives its engine. Events fall on whole frames, so a timing check
// has to allow this much lateness.
constexpr double kFrame = 1.0 / 60.0;

class StageManagerTest : public RunLoopFixture {};

TEST_F(StageManagerTest, TenEnemiesOverTwentySecondsComeEveryTwoSeconds) {
  BuildRun(20.0f);
  // Attached before the first step so that the recorded times cover the whole run.
  auto& spawns = RecordSpawns();
  engine.Step();  // first frame: stage 1 is announced and its bag filled
  EXPECT_EQ(EnemyStageManager::instance.Get(), stages);
  EXPECT_EQ(stages->gameplayManager.Get(), controller);
  EXPECT_EQ(stages->initialEnemyNum, 10);
  // The first frame already takes its own step off the timer, hence one frame less than the
  // starting value.
  EXPECT_EQ(stages->stageTimer, EnemyStageManager::kFirstStageTimer - static_cast<float>(kFrame));

  // Ten spawns at 20 / 10 = 2 s end at about 20 s, so 30 s leaves room to notice an eleventh.
  engine.StepSeconds(30.0f);
  ASSERT_EQ(spawns.size(), 10u);
  EXPECT_EQ(stages->enemyNum, 10);
  EXPECT_FALSE(stages->currentEnemyTypeSpawns.HasEnemiesToSpawn());
  // The first comes one interval after the announcement, each at the first frame with 2 s gathered.
  EXPECT_NEAR(spawns[0], 2.0, kFrame + 1e-6);
  // A gap may be up to one frame too long, since a spawn waits for a frame, but it is not shorter
  // than 2 s beyond float rounding.
  for (size_t i = 1; i < spawns.size(); ++i) {
    EXPECT_GE(spawns[i] - spawns[i - 1], 2.0 - 1e-4) << i;
    EXPECT_LE(spawns[i] - spawns[i - 1], 2.0 + kFrame + 1e-4) << i;
  }
  // These enemies have no body and stand still, so their positions are still the ones they were
  // spawned at.
  for (Enemy* enemy : Live()) {
    EXPECT_EQ(enemy->Position().y, 13.0f);
    EXPECT_LE(std::fabs(enemy->Position().x), 6.0f);
    EXPECT_EQ(enemy->enemyType, EnemyType::Normal);
  }
  EXPECT_EQ(controller->stageNum(), 1) << "nobody died: the stage stands";
}

TEST_F(StageManagerTest, TheTimerEventCountsDownToZeroAndStopsUntilTheNextStart) {
  BuildRun(20.0f);
  // The probe has to exist before the first step, or the first timer event would be missed.
  auto& timer = ProbeOf("onTimerChange");
  engine.Step();
  ASSERT_EQ(timer.calls.size(), 1u);
  // Holding the shared record lets the checks below prove that later frames write to a different
  // one.
  const auto first = timer.calls[0].data.Shared<TimerData>();
  ASSERT_NE(first, nullptr);
  EXPECT_FLOAT_EQ(first->currTime, 15.0f - static_cast<float>(kFrame)) << "15 s from the first frame";
  EXPECT_EQ(first->maxTime, 20.0f);

  engine.StepSeconds(2.0f);  // StartNextStage: the timer starts again at 20
  ASSERT_TRUE(stages->isStageInProgress);
  // Longer than the restarted 20 s, so the countdown is over by the end.
  engine.StepSeconds(25.0f);
  const size_t count = timer.calls.size();
  const auto last = timer.calls.back().data.Shared<TimerData>();
  // The last event is the one from the frame that crosses zero, so its time lies between minus one
  // frame and zero.
  EXPECT_LE(last->currTime, 0.0f);
  EXPECT_GT(last->currTime, -static_cast<float>(kFrame) - 1e-5f);
  EXPECT_NE(timer.calls[1].data.Shared<TimerData>(), first) << "a new record every frame";
  EXPECT_FLOAT_EQ(first->currTime, 15.0f - static_cast<float>(kFrame)) << "a record kept by a listener never changes";
  engine.StepSeconds(5.0f);
  EXPECT_EQ(timer.calls.size(), count) << "no event once the timer is out";
  EXPECT_EQ(Live().size(), 10u);
}

TEST_F(StageManagerTest, ClearingTheFieldAdvancesAtOnceAndKeepsTheLeftovers) {
  BuildRun(20.0f);
  auto& announcements = ProbeOf("onStageNumIncreased");
  engine.Step();
  StepUntilLive(2);  // 2 out, 8 left in the bag
  EXPECT_EQ(stages->currentEnemyTypeSpawns.TotalNumLeft(), 8);
  // Read before Kill, which steps one frame itself; the announcement is therefore expected exactly
  // one frame after this time.
  const double clearedAt = engine.time().time();
  Kill();
  ASSERT_EQ(controller->stageNum(), 2) << "the field is empty while the timer runs and the bag holds 8";
  ASSERT_EQ(announcements.calls.size(), 2u);
  EXPECT_EQ(*announcements.calls[1].data.As<int>(), 2);
  EXPECT_NEAR(announcements.calls[1].time, clearedAt + kFrame, 1e-6) << "inside the release, not later";
  // Stage 2 adds its 10 to the 8 left over; the pace is spread over all 18.
  EXPECT_EQ(stages->initialEnemyNum, 18);
  EXPECT_EQ(stages->currentEnemyTypeSpawns.enemyTypesToSpawn.size(), 2u) << "entries are not merged";

  // Spawning goes on without a break at the new pace; the timer restarts 2 s later.
  auto& spawns = RecordSpawns();
  const float timerBefore = stages->stageTimer;
  // Still short of the 2 s delay before the restart, so the old countdown must keep falling.
  engine.StepSeconds(1.9f);
  EXPECT_LT(stages->stageTimer, timerBefore);
  // Now 2.1 s after the clear: the timer was set back to 20 about 0.1 s ago and reads roughly
  // 19.9.
  engine.StepSeconds(0.2f);
  EXPECT_GT(stages->stageTimer, 19.5f);
  // About 6.1 s have been recorded; at 20 / 18 = 1.11 s per enemy that is ample for three spawns.
  engine.StepSeconds(4.0f);
  ASSERT_GE(spawns.size(), 3u);
  EXPECT_NEAR(spawns[2] - spawns[1], 20.0 / 18.0, kFrame + 1e-4);
}

TEST_F(StageManagerTest, AReleaseWithOthersAliveNeverAdvances) {
  BuildRun(20.0f);
  engine.Step();
  StepUntilLive(3);
  // Each Kill steps a single frame, far less than the 2 s spawn interval, so no newcomer disturbs
  // the count from 3 to 2 to 1.
  Kill(1);
  Kill(1);
  EXPECT_EQ(controller->stageNum(), 1);
  EXPECT_EQ(Live().size(), 1u);
  Kill();
  EXPECT_EQ(controller->stageNum(), 2);
}

TEST_F(StageManagerTest, SkipCountsStayZeroWhileTheTierIsLocked) {
  BuildRun(20.0f);
  // A chance of 100 would win if it were drawn, so counts of zero below can only come from the
  // locked tier.
  SetStat(&CharacterStats::enemyHPStatSkip, 100.0f);
  SetStat(&CharacterStats::enemyDmgStatSkip, 100.0f);
  engine.Step();
  // A copy of the generator at this point. If its next number equals the engine's next number
  // after the calls, those calls drew nothing.
  engine::Random before = engine.random();
  for (int i = 0; i < 4; ++i) {
    stages->SetCurrStageEnemyData(engine::Box(controller->stageNum()));
  }
  EXPECT_EQ(stages->hpLevelsToSkip, 0);
  EXPECT_EQ(stages->dmgLevelsToSkip, 0);
  EXPECT_EQ(engine.random().NextUInt(), before.NextUInt()) << "no skip draws while locked";

  Unlock("Enemy Stat Skip");
  SetStat(&CharacterStats::enemyDmgStatSkip, -1.0f);  // below every draw
  // Skips add up over calls: three set-ups with a sure hit-point chance give 3, while the damage
  // chance cannot win and stays at 0.
  for (int i = 0; i < 3; ++i) stages->SetCurrStageEnemyData(engine::Box(1));
  EXPECT_EQ(stages->hpLevelsToSkip, 3);
  EXPECT_EQ(stages->dmgLevelsToSkip, 0);
  // The skips lower the spawned enemies' stats.
  const FinalEnemyStats expected = table->GetEnemyStats(1, 3, 0, 1.0f);
  EXPECT_EQ(stages->GetCurrEnemyStats().hp, expected.hp);
  EXPECT_EQ(stages->GetCurrEnemyStats().dmg, expected.dmg);
}

TEST_F(StageManagerTest, SpawnedEnemiesTakeTheStageStatsWithTheSelectedTier) {
  // The table is replaced before MakeProfile and BuildRun because both store the pointer they find
  // at that moment.
  table = Table({Block(10, {Bag({{EnemyType::Bruiser, 3}})}, Bag({{EnemyType::Boss, 1}}), 10.0f)}, {1.0f, 2.5f, 6.0f});
  // Tier index 2 selects the third multiplier, 6.0.
  MakeProfile(true, false, 2);
  BuildRun(6.0f);
  engine.Step();
  StepUntilLive(1);
  const FinalEnemyStats expected = table->GetEnemyStats(1, 0, 0, 6.0f);
  Enemy* enemy = Live().front();
  EXPECT_EQ(enemy->enemyType, EnemyType::Bruiser);
  EXPECT_FLOAT_EQ(enemy->unitHP->maxHP, expected.hp * 2.0f) << "a Bruiser has twice the stage's hit points";
  // Written out by hand as a check on the table's own formula: (10 + 4) x 6 = 84, so the Bruiser
  // above has 168.
  EXPECT_FLOAT_EQ(expected.hp, (10.0f + 2.0f * 2.0f) * 6.0f);
}

TEST_F(StageManagerTest, OnlyABoxedIntSetsUpAStage) {
  BuildRun();
  engine.Step();
  const int bagBefore = stages->currentEnemyTypeSpawns.TotalNumLeft();
  // Three payloads carry a 2 in another type and one is empty. Had one been read as stage 2, the
  // bag would have grown by that stage's 10 Normals.
  for (const engine::Box& payload : {engine::Box(2.0f), engine::Box(2.0), engine::Box(), engine::Box("2")})
    stages->SetCurrStageEnemyData(payload);
  EXPECT_EQ(stages->currentEnemyTypeSpawns.TotalNumLeft(), bagBefore);
  EXPECT_EQ(stages->initialEnemyNum, 10);
}

TEST_F(StageManagerTest, AStageThatAddsNobodyToAnEmptyFieldGetsTheLastFinalBag) {
  // Stages 1-2 add nothing (a block without intervals); the table's last final bag is two Bosses.
  table = Table({Block(3, {}, Bag({{EnemyType::Normal, 1}})),
                 Block(10, {Bag({{EnemyType::Speeder, 2}})}, Bag({{EnemyType::Boss, 2}}))});
  BuildRun(4.0f);
  engine.Step();
  ASSERT_EQ(stages->currentEnemyTypeSpawns.TotalNumLeft(), 2);
  EXPECT_EQ(stages->currentEnemyTypeSpawns.enemyTypesToSpawn[0].enemyType, EnemyType::Boss);
  EXPECT_EQ(stages->initialEnemyNum, 2);
  StepUntilLive(2);
  EXPECT_EQ(Live()[0]->enemyType, EnemyType::Boss);
  Kill();
  EXPECT_EQ(controller->stageNum(), 2) << "the run goes on";
  EXPECT_EQ(stages->currentEnemyTypeSpawns.TotalNumLeft(), 2);
  // Only steps a frame here. An empty field must not count as cleared before any of the stage's
  // enemies has come out and been released.
  Kill();  // nobody to kill: stage 2 is waiting for its bosses
  StepUntilLive(1);
  Kill();
  // The borrowed Bosses come from the last block's final bag, but the block in force is still the
  // first.
  EXPECT_EQ(stages->currentEnemyData(), &table->allEnemyData[0]);
}

TEST_F(StageManagerTest, AStageWhoseOnlyEnemyMissedTheTimerStillGetsIt) {
  // One enemy over 20 s: the pace equals the timer, so rounding can leave it unspawned when the
  // timer runs out. With the field empty no release could ever end the stage.
  table = Table({Block(10, {Bag({{EnemyType::Normal, 1}})}, Bag({{EnemyType::Boss, 1}}))});
  BuildRun(20.0f);
  auto& spawns = RecordSpawns();
  // Past the 2 s start delay, so the pending restart can no longer overwrite the timer value
  // forced below.
  engine.StepSeconds(3.0f);
  ASSERT_TRUE(spawns.empty());
  stages->stageTimer = 0.0f;  // the timer ran out first
  // One frame is enough: the leftover enemy comes out at once instead of waiting for its 20 s
  // interval.
  engine.Step();
  ASSERT_EQ(spawns.size(), 1u);
  Kill();
  EXPECT_EQ(controller->stageNum(), 2);
  // Shorter than the 2 s start delay. The timer is out, the field empty and the bag filled, yet
  // the late-spawn rule must hold back until the stage has started.
  engine.StepSeconds(1.0f);
  EXPECT_EQ(spawns.size(), 1u) << "nothing more while the next stage's start is pending";
}

TEST_F(StageManagerTest, TheClosestEnemyIsRefreshedOncePerSecond) {
  BuildRun(2.0f);  // a 10-enemy bag over 2 s: one every 0.2 s
  engine.Step();
  EXPECT_FALSE(stages->closestEnemy());
  engine.StepSeconds(1.0f);
  // A raw pointer is enough for the comparisons below, as nobody is killed in this test.
  const Enemy* atOneSecond = stages->closestEnemy().Get();
  ASSERT_NE(atOneSecond, nullptr);
  EXPECT_EQ(atOneSecond, spawner->GetClosestEnemy());
  engine.StepSeconds(0.5f);
  EXPECT_EQ(stages->closestEnemy().Get(), atOneSecond) << "stale between refreshes";
  // 2.1 s in total, so the second refresh has happened and the value must match a new search.
  engine.StepSeconds(0.6f);
  EXPECT_EQ(stages->closestEnemy().Get(), spawner->GetClosestEnemy());
}

TEST_F(StageManagerTest, PastTheTableTheLastBlockKeepsFillingTheBag) {
  table = Table({Block(4, {Bag({{EnemyType::Normal, 1}})}, Bag({{EnemyType::Boss, 1}})),
                 Block(10, {Bag({{EnemyType::Speeder, 2}}), Bag({{EnemyType::Bruiser, 3}})}, Bag({{EnemyType::Boss, 1}}))});
  // The saved stage and the loading flag must both be set before BuildRun for the run to resume at
  // stage 40.
  engine.save().Save("mid-run-stage-num", 40);
  MakeProfile(true, true);
  BuildRun();
  engine.Step();
  EXPECT_EQ(controller->stageNum(), 40);
  EXPECT_EQ(stages->currentEnemyData(), &table->allEnemyData[1]) << "a run that starts past the table";
  // The block before the current one is found even though this run never played through it.
  EXPECT_EQ(stages->previousEnemyData(), &table->allEnemyData[0]);
  // S = 6 / 2 = 3 steps for 2 intervals: one copy of the last interval per step past the second.
  EXPECT_EQ(stages->currentEnemyTypeSpawns.TotalNumLeft(), 3);
}

}  // namespace
