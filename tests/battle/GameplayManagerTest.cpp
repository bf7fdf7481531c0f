#include <gtest/gtest.h>

#include <string>

#include "battle/StageTestKit.h"
#include "engine/platform/Log.h"
#include "progression/UpgradeGameplayData.h"

namespace {

using stage_test::RunLoopFixture;

class GameplayManagerTest : public RunLoopFixture {
 protected:
  // The saved stage as the announcement's listeners see it.
  void WatchSavedStageAtEachAnnouncement() {
    auto& object = engine.ActiveScene().CreateObject("SavedStageWatcher");
    auto& listener = object.AddComponent<GameEventListener>();
    listener.response.AddFn(&object, [this](const engine::Box&) {
      savedAtAnnouncement.push_back(engine.save().Load("mid-run-stage-num", -1));
    });
    listener.SetGameEvent(GameEvent::Get(engine, "onStageNumIncreased"));
  }
  std::vector<int> savedAtAnnouncement;
};

TEST_F(GameplayManagerTest, ANewRunAnnouncesStageOneAndSavesOnlyWhenItIsCleared) {
  MakeProfile();
  BuildRun();
  auto& announcements = ProbeOf("onStageNumIncreased");
  WatchSavedStageAtEachAnnouncement();
  EXPECT_EQ(GameplayManager::instance.Get(), controller);
  EXPECT_EQ(engine.time().targetFrameRate(), 60);
  EXPECT_EQ(controller->stageNum(), 1);
  EXPECT_EQ(controller->currStageData(), table);
  EXPECT_TRUE(announcements.calls.empty()) << "nothing before the first frame";

  engine.Step();
  ASSERT_EQ(announcements.calls.size(), 1u);
  EXPECT_EQ(*announcements.calls[0].data.As<int>(), 1);
  EXPECT_FALSE(engine.save().KeyExists("mid-run-stage-num"));

  StepUntilLive(1);
  Kill();
  ASSERT_EQ(announcements.calls.size(), 2u);
  EXPECT_EQ(*announcements.calls[1].data.As<int>(), 2);
  EXPECT_EQ(engine.save().Load("mid-run-stage-num", 0), 2);
  EXPECT_EQ(savedAtAnnouncement, (std::vector<int>{-1, -1})) << "announced first, saved second";
}

TEST_F(GameplayManagerTest, TwoQuickClearsAnnounceAndSaveEachNumberInTurn) {
  MakeProfile();
  BuildRun();
  auto& announcements = ProbeOf("onStageNumIncreased");
  WatchSavedStageAtEachAnnouncement();
  engine.Step();
  controller->IncreaseStage();
  controller->IncreaseStage();
  ASSERT_EQ(announcements.calls.size(), 3u);
  EXPECT_EQ(*announcements.calls[1].data.As<int>(), 2);
  EXPECT_EQ(*announcements.calls[2].data.As<int>(), 3);
  EXPECT_EQ(savedAtAnnouncement, (std::vector<int>{-1, -1, 2}));
  EXPECT_EQ(engine.save().Load("mid-run-stage-num", 0), 3);
}

TEST_F(GameplayManagerTest, AResumedRunStartsAtItsSavedStageAndPaysItsIncomeOnlyOnce) {
  engine.save().Save("mid-run-stage-num", 7);
  engine.save().Save("mid-run-coins", 140.5f);
  engine.save().Save("mid-run-rubies", 9.0f);
  MakeProfile(true, true);
  BuildRun();
  SetStat(&CharacterStats::finalCoinPerStage, 12.9f);
  SetStat(&CharacterStats::finalRubyPerStage, 3.0f);
  auto& announcements = ProbeOf("onStageNumIncreased");
  EXPECT_EQ(controller->stageNum(), 7);
  EXPECT_TRUE(controller->isResumedRun());
  EXPECT_TRUE(profile->isLoadingRun) << "still readable by every creation step";

  engine.Step();
  ASSERT_EQ(announcements.calls.size(), 1u);
  EXPECT_EQ(*announcements.calls[0].data.As<int>(), 7);
  EXPECT_FALSE(profile->isLoadingRun) << "cleared once the readers have read it";
  EXPECT_FALSE(controller->isAnnouncingSavedStage());
  // The save holds what stage 7 paid; its announcement fills the bag but pays nothing again.
  EXPECT_FLOAT_EQ(wallet->playerCoins, 140.5f);
  EXPECT_FLOAT_EQ(wallet->playerRubies, 9.0f);
  EXPECT_EQ(stages->initialEnemyNum, 10);

  StepUntilLive(1);
  Kill();
  EXPECT_EQ(controller->stageNum(), 8);
  EXPECT_EQ(engine.save().Load("mid-run-stage-num", 0), 8);
  EXPECT_FLOAT_EQ(wallet->playerCoins, 140.5f + 12.0f + 1.0f) << "stage 8's income and the enemy's coin";
  EXPECT_FLOAT_EQ(wallet->playerRubies, 12.0f);
  EXPECT_FLOAT_EQ(engine.save().Load("mid-run-coins", 0.0f), wallet->playerCoins);
}

TEST_F(GameplayManagerTest, AResumeWithoutASavedStageAndABattleWithoutProfileStartAtOne) {
  MakeProfile(true, true);
  BuildRun();
  EXPECT_EQ(controller->stageNum(), 1);
  engine.Destroy(profile->gameObject());
  engine.Step();

  engine::Engine other;
  auto table2 = table;
  other.ActiveScene().Build([&](engine::Scene& scene) {
    scene.CreateObject("GameplayManager").AddComponent<GameplayManager>(GameplayManager::Def{table2, nullptr});
  });
  EXPECT_EQ(GameplayManager::instance->stageNum(), 1);
  EXPECT_FALSE(GameplayManager::instance->isResumedRun());
}

TEST_F(GameplayManagerTest, TheSaveMomentWritesStageWalletAndRunLevelsTogether) {
  MakeProfile();
  BuildRun();
  auto& saves = ProbeOf("onRunProgressSave");
  engine.Step();
  wallet->ChangeCoins(engine::Box(55.25f));
  wallet->ChangeRubies(engine::Box(4.5f));
  stats->finalUnitDmg->level = 6;
  controller->IncreaseStage();
  EXPECT_EQ(saves.calls.size(), 1u);
  EXPECT_EQ(engine.save().Load("mid-run-stage-num", 0), 2);
  EXPECT_FLOAT_EQ(engine.save().Load("mid-run-coins", 0.0f), 55.25f);
  EXPECT_FLOAT_EQ(engine.save().Load("mid-run-rubies", 0.0f), 4.5f);
  const auto levels = engine.save().Load(kMidRunUpgradeLevelsKey, StoredUpgradeLevels{});
  ASSERT_TRUE(levels.contains("OFF001"));
  EXPECT_EQ(levels.at("OFF001").level, 6);

  // One failed write and none of it lands: the last complete save still stands.
  Backend().failWrite = [](std::string_view key) { return key == kMidRunUpgradeLevelsKey; };
  wallet->ChangeCoins(engine::Box(10.0f));
  controller->IncreaseStage();
  EXPECT_EQ(controller->stageNum(), 3) << "the battle goes on";
  EXPECT_EQ(engine.save().Load("mid-run-stage-num", 0), 2);
  EXPECT_FLOAT_EQ(engine.save().Load("mid-run-coins", 0.0f), 55.25f);
  EXPECT_TRUE(engine.log().Contains("run progress not saved"));
  Backend().failWrite = nullptr;

  // Pausing and quitting are save moments too.
  wallet->ChangeCoins(engine::Box(1.0f));
  engine.SetApplicationPaused(true);
  EXPECT_EQ(engine.save().Load("mid-run-stage-num", 0), 3);
  EXPECT_FLOAT_EQ(engine.save().Load("mid-run-coins", 0.0f), 66.25f);
  engine.SetApplicationPaused(false);
  wallet->ChangeCoins(engine::Box(1.0f));
  engine.Quit();
  EXPECT_FLOAT_EQ(engine.save().Load("mid-run-coins", 0.0f), 67.25f);
  EXPECT_EQ(saves.calls.size(), 3u) << "the failed save stopped at the failing write";
}

TEST_F(GameplayManagerTest, NothingIsSavedOnceTheRunIsOver) {
  MakeProfile();
  BuildRun();
  engine.Step();
  wallet->ChangeCoins(engine::Box(30.0f));
  profile->SetIsMidRun(false);  // the tower fell: the saved run is cleared
  controller->IncreaseStage();  // a field cleared in the 1.5 s before the game-over screen
  engine.SetApplicationPaused(true);
  EXPECT_EQ(engine.save().Load("mid-run-stage-num", 0), 1);
  EXPECT_FLOAT_EQ(engine.save().Load("mid-run-coins", -1.0f), 0.0f);
  EXPECT_EQ(controller->stageNum(), 2);
}

}  // namespace
