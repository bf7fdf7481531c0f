/*
 * Plays the run loop frame by frame and checks which stage number is announced, when the stage,
 * balances and upgrade levels reach the save, and what a later launch gets back from it. A stage
 * change has a fixed order: listeners of the stage event still see the previous save, and the new
 * one is written after them. Profile and saved rows must be in place before BuildRun, because the
 * run takes its starting stage and balances while it is being built. One test plays whole launches
 * one after another, handing the rows of one to the next.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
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
      // The default of -1 marks a moment when no stage has been saved yet; stage numbers start at
      // 1, so the two cannot be confused.
      savedAtAnnouncement.push_back(engine.save().Load("mid-run-stage-num", -1));
    });
    // The response is filled in before the event is set, so the listener already has its function
    // when it can first be called.
    listener.SetGameEvent(GameEvent::Get(engine, "onStageNumIncreased"));
  }
  // Gets one entry per announcement, so it lines up with the announced numbers entry by entry.
  std::vector<int> savedAtAnnouncement;
};

TEST_F(GameplayManagerTest, ANewRunAnnouncesStageOneAndSavesEachStageAsItBegins) {
  MakeProfile();
  BuildRun();
  // Probe and watcher are added between BuildRun and the first step: the scene has to exist by
  // then, and stage 1 is announced during that step.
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
  // A quit before the first clear resumes stage 1 with the coins the run started with.
  EXPECT_EQ(engine.save().Load("mid-run-stage-num", 0), 1);
  EXPECT_TRUE(engine.save().KeyExists("mid-run-coins"));

  StepUntilLive(1);
  Kill();
  ASSERT_EQ(announcements.calls.size(), 2u);
  EXPECT_EQ(*announcements.calls[1].data.As<int>(), 2);
  EXPECT_EQ(engine.save().Load("mid-run-stage-num", 0), 2);
  // The first entry is -1 because nothing was saved when stage 1 was announced; the second is 1
  // because the save still held stage 1 while stage 2 was announced.
  EXPECT_EQ(savedAtAnnouncement, (std::vector<int>{-1, 1})) << "announced first, saved second";
}

TEST_F(GameplayManagerTest, TwoQuickClearsAnnounceAndSaveEachNumberInTurn) {
  MakeProfile();
  BuildRun();
  auto& announcements = ProbeOf("onStageNumIncreased");
  WatchSavedStageAtEachAnnouncement();
  engine.Step();
  // Both calls fall in one frame, with no step between them. Each must finish its announcement and
  // its save before the other starts; if they were merged, the watcher would read 1 twice or the
  // probe would count fewer than three calls.
  controller->IncreaseStage();
  controller->IncreaseStage();
  ASSERT_EQ(announcements.calls.size(), 3u);
  EXPECT_EQ(*announcements.calls[1].data.As<int>(), 2);
  EXPECT_EQ(*announcements.calls[2].data.As<int>(), 3);
  EXPECT_EQ(savedAtAnnouncement, (std::vector<int>{-1, 1, 2}));
  EXPECT_EQ(engine.save().Load("mid-run-stage-num", 0), 3);
}

TEST_F(GameplayManagerTest, AResumedRunStartsAtItsSavedStageAndPaysItsIncomeOnlyOnce) {
  engine.save().Save("mid-run-stage-num", 7);
  engine.save().Save("mid-run-coins", 140.5f);
  engine.save().Save("mid-run-rubies", 9.0f);
  // The second argument asks for a resumed run; Launch passes its own resume flag in the same
  // place.
  MakeProfile(true, true);
  BuildRun();
  // Income is set before the first step, so paying stage 7 a second time would show at once: 140.5
  // coins would become 152.5 and 9 rubies would become 12.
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
  // The income of 12.9 is paid as 12, so coins end at 140.5 + 12 + 1 = 153.5. Rubies go from 9 to
  // 12 by the income alone.
  EXPECT_FLOAT_EQ(wallet->playerCoins, 140.5f + 12.0f + 1.0f) << "stage 8's income and the enemy's coin";
  EXPECT_FLOAT_EQ(wallet->playerRubies, 12.0f);
  EXPECT_FLOAT_EQ(engine.save().Load("mid-run-coins", 0.0f), wallet->playerCoins);
}

TEST_F(GameplayManagerTest, AResumeWithoutASavedStageAndABattleWithoutProfileStartAtOne) {
  MakeProfile(true, true);
  BuildRun();
  EXPECT_EQ(controller->stageNum(), 1);
  // The profile has to be gone before the second battle is built, because that one must start
  // without finding any.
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
  // Wallet and level are changed between the two saves, so the values checked below can only come
  // from the one made for stage 2.
  stats->finalUnitDmg->level = 6;
  controller->IncreaseStage();
  EXPECT_EQ(saves.calls.size(), 2u) << "stage 1 as it began, then stage 2";
  EXPECT_EQ(engine.save().Load("mid-run-stage-num", 0), 2);
  EXPECT_FLOAT_EQ(engine.save().Load("mid-run-coins", 0.0f), 55.25f);
  EXPECT_FLOAT_EQ(engine.save().Load("mid-run-rubies", 0.0f), 4.5f);
  const auto levels = engine.save().Load(kMidRunUpgradeLevelsKey, StoredUpgradeLevels{});
  // Levels are stored under the upgrade's id; OFF001 is the unit damage raised to level 6 above.
  ASSERT_TRUE(levels.contains("OFF001"));
  EXPECT_EQ(levels.at("OFF001").level, 6);

  // One failed write and none of it lands: the last complete save still stands.
  Backend().failWrite = [](std::string_view key) { return key == kMidRunUpgradeLevelsKey; };
  // The wallet now holds 65.25 and the stage goes to 3, so a save that landed only in part would
  // show one of these beside the older rows.
  wallet->ChangeCoins(engine::Box(10.0f));
  controller->IncreaseStage();
  EXPECT_EQ(controller->stageNum(), 3) << "the battle goes on";
  EXPECT_EQ(engine.save().Load("mid-run-stage-num", 0), 2);
  EXPECT_FLOAT_EQ(engine.save().Load("mid-run-coins", 0.0f), 55.25f);
  EXPECT_TRUE(engine.log().Contains("run progress not saved"));
  // Writes work again from here on, so the unchanged rows below show that pausing and quitting do
  // not save, not that a write failed.
  Backend().failWrite = nullptr;

  // Pausing and quitting are no save moments: a resumed stage starts over from what it began with.
  wallet->ChangeCoins(engine::Box(1.0f));
  engine.SetApplicationPaused(true);
  EXPECT_EQ(engine.save().Load("mid-run-stage-num", 0), 2);
  EXPECT_FLOAT_EQ(engine.save().Load("mid-run-coins", 0.0f), 55.25f);
  engine.SetApplicationPaused(false);
  wallet->ChangeCoins(engine::Box(1.0f));
  engine.Quit();
  EXPECT_FLOAT_EQ(engine.save().Load("mid-run-coins", 0.0f), 55.25f);
  EXPECT_EQ(saves.calls.size(), 2u) << "the failed save stopped at the failing write";
}

// One launch of the game on a given save: the profile and the run loop over stages of four
// Bruisers (2 coins and 3 rubies each, times the ruby bonus of 6), with stage income.
class Launch : public RunLoopFixture {
 public:
  // The rows replace the backend's content first, since building the profile and the run reads
  // them. Income is set before the closing step, so a resumed launch that paid its saved stage
  // again would end up with too much.
  Launch(const std::map<std::string, engine::SaveBackend::Row, std::less<>>& rows, bool resume) {
    Backend().Rows() = rows;
    table = stage_test::Table({stage_test::Block(10, {stage_test::Bag({{EnemyType::Bruiser, 4}})},
                                                 stage_test::Bag({{EnemyType::Boss, 1}}))});
    MakeProfile(true, resume);
    BuildRun();
    SetStat(&CharacterStats::finalCoinPerStage, 5.0f);
    SetStat(&CharacterStats::finalRubyPerStage, 1.0f);
    engine.Step();
  }
  // GoogleTest's fixture base leaves this pure virtual, so an empty body is needed to create a
  // Launch by hand. Made that way, it gets no SetUp or TearDown call, and the constructor has to
  // do all the preparation.
  void TestBody() override {}
  // Waits for the stage's four Bruisers, then kills `count` of them (all when negative).
  void KillOfStage(int count) {
    StepUntilLive(4);
    Kill(count);
  }
  void KillTheRest() { Kill(); }
  void Quit() { engine.Quit(); }
  const auto& Rows() { return Backend().Rows(); }
  int Stage() const { return controller->stageNum(); }
  float Coins() const { return wallet->playerCoins; }
  float Rubies() const { return wallet->playerRubies; }
  // A missing row reads as -1, which none of the balances compared here can be.
  float Saved(const char* key) { return engine.save().Load(key, -1.0f); }
};

TEST(GameplayManagerResumeTest, AQuitMidStageResumesWhatTheStageBeganWithAndEndsLikeAnUninterruptedRun) {
  // One launch at a time: the profile root keeps the first copy alive.
  using Rows = std::map<std::string, engine::SaveBackend::Row, std::less<>>;
  // This launch supplies the totals to compare with. It splits stage 2 after two kills, the same
  // point at which the other launch quits.
  auto uninterrupted = std::make_unique<Launch>(Rows{}, false);
  uninterrupted->KillOfStage(-1);
  ASSERT_EQ(uninterrupted->Stage(), 2);
  uninterrupted->KillOfStage(2);
  uninterrupted->KillTheRest();
  ASSERT_EQ(uninterrupted->Stage(), 3);
  const float coins = uninterrupted->Coins();
  const float rubies = uninterrupted->Rubies();
  uninterrupted.reset();

  auto quit = std::make_unique<Launch>(Rows{}, false);
  quit->KillOfStage(-1);
  const float coinsAtStageStart = quit->Coins();
  const float rubiesAtStageStart = quit->Rubies();
  // Stage 1 gives 4 x 2 coins, and entering stage 2 adds 5, which makes 13. Rubies are 4 x 3 x 6 +
  // 1 = 73.
  EXPECT_FLOAT_EQ(coinsAtStageStart, 4 * 2.0f + 5.0f);
  EXPECT_FLOAT_EQ(rubiesAtStageStart, 4 * 18.0f + 1.0f);
  quit->KillOfStage(2);
  // Without a gain since the stage began, the checks after the quit would pass even if quitting
  // did save.
  EXPECT_GT(quit->Rubies(), rubiesAtStageStart);
  quit->Quit();
  // The save holds stage 2 as it began: the two kills come back with their enemies.
  EXPECT_FLOAT_EQ(quit->Saved("mid-run-coins"), coinsAtStageStart);
  EXPECT_FLOAT_EQ(quit->Saved("mid-run-rubies"), rubiesAtStageStart);
  // The rows are copied, because the launch that owns them is destroyed before the next one is
  // built from them.
  const Rows saved = quit->Rows();
  quit.reset();

  Launch resumed(saved, true);
  EXPECT_EQ(resumed.Stage(), 2);
  EXPECT_FLOAT_EQ(resumed.Coins(), coinsAtStageStart);
  EXPECT_FLOAT_EQ(resumed.Rubies(), rubiesAtStageStart);
  // All four Bruisers of stage 2 are killed afresh, so the two early kills count once overall: 13
  // + 8 + 5 = 26 coins and 73 + 72 + 1 = 146 rubies, as in the first launch.
  resumed.KillOfStage(-1);
  ASSERT_EQ(resumed.Stage(), 3);
  EXPECT_FLOAT_EQ(resumed.Coins(), coins);
  EXPECT_FLOAT_EQ(resumed.Rubies(), rubies);
}

TEST_F(GameplayManagerTest, NothingIsSavedOnceTheRunIsOver) {
  MakeProfile();
  BuildRun();
  engine.Step();
  wallet->ChangeCoins(engine::Box(30.0f));
  profile->SetIsMidRun(false);  // the tower fell: the saved run is cleared
  controller->IncreaseStage();  // a field cleared in the 1.5 s before the game-over screen
  engine.SetApplicationPaused(true);
  // The defaults 0 and -1 differ from the expected 1 and 0, so a missing row would fail here,
  // while a late save would leave 2 and 30.
  EXPECT_EQ(engine.save().Load("mid-run-stage-num", 0), 1);
  EXPECT_FLOAT_EQ(engine.save().Load("mid-run-coins", -1.0f), 0.0f);
  EXPECT_EQ(controller->stageNum(), 2);
}

}  // namespace
