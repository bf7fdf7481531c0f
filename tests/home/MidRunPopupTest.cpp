/*
 * Checks the popup that home shows when the save holds an unfinished run: its texts and buttons,
 * and what abandoning or continuing does to the save, the wallet and the scene. Most tests write
 * the saved run as rows by hand. The last one plays a real run, copies its rows out and starts a
 * second game on them, so it covers saving and restoring together. The save store has to be in
 * place before OpenHome, because the profile is created during that call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "battle/CharacterInventory.h"
#include "battle/CharacterStats.h"
#include "battle/GameplayManager.h"
#include "engine/save/MemorySaveBackend.h"
#include "home/HomeFixture.h"
#include "home/UIMidRunPopup.h"
#include "profile/CommitLog.h"
#include "profile/PlayerCurrencyManager.h"
#include "progression/UpgradeGameplayData.h"

namespace {

using Row = engine::SaveBackend::Row;

Row Int(int v) { return {"int", std::to_string(v)}; }
Row Float(const char* v) { return {"float", v}; }

// Coins and rubies are passed as text so that a case can state its exact fraction. The wallet
// starts at 100 rubies, which the abandoning test builds on.
GameTestStart::SaveRows SavedRun(int loadsUsed, const char* coins, const char* rubies, int stage = 17) {
  return Rows({{"total-runs", Int(4)},
               {"player-rubies", Int(100)},
               {"is-mid-run", {"bool", "true"}},
               {"num-times-loaded", Int(loadsUsed)},
               {"mid-run-stage-num", Int(stage)},
               {"mid-run-coins", Float(coins)},
               {"mid-run-rubies", Float(rubies)}});
}

std::string Popup(const char* field) { return std::string(kMidRunPanel) + field; }

// Loads left are 10 minus the loads used, so 3 used leaves 7. Amounts are cut down to whole
// numbers, not rounded: 12.9 shows as 12 and 0.99 as 0. At 10 used the continue button goes and
// only abandoning is offered.
TEST(MidRunPopupTest, ShowsTheSavedRunWithItsLoadsLeftAndTheRowThatFits) {
  struct Case {
    int used;
    const char* coins;
    const char* rubies;
    const char* loads;
    const char* coinsText;
    const char* rubiesText;
    bool canContinue;
  } cases[] = {
      {3, "12.9", "0.99", "7 loads remaining this run.", "<sprite name=\"coin\"> 12", "<sprite name=\"ruby\"> 0", true},
      {9, "0", "57.5", "1 loads remaining this run.", "<sprite name=\"coin\"> 0", "<sprite name=\"ruby\"> 57", true},
      {10, "5000", "3", "0 loads remaining this run.", "<sprite name=\"coin\"> 5000", "<sprite name=\"ruby\"> 3", false},
  };
  for (const Case& c : cases) {
    HomeFixture home(SavedRun(c.used, c.coins, c.rubies));
    home.OpenHome();
    const std::string at = std::to_string(c.used) + " loads used";
    ASSERT_TRUE(home.ui.IsShown("HomeCanvas/MidRunPopup")) << at;
    EXPECT_EQ(home.Text(Popup("Tier")), "1") << at;
    EXPECT_EQ(home.Text(Popup("Stage")), "17") << at;
    EXPECT_EQ(home.Text(Popup("Coins")), c.coinsText) << at;
    EXPECT_EQ(home.Text(Popup("Rubies")), c.rubiesText) << at;
    EXPECT_EQ(home.Text(Popup("Loads")), c.loads) << at;
    EXPECT_EQ(home.ui.IsShown(Popup("LoadsBtns/ContinueBtn")), c.canContinue) << at;
    EXPECT_EQ(home.ui.IsShown(Popup("NoLoadsBtns/AbandonBtn")), !c.canContinue) << at;
    // Both button rows have an abandon button of their own, so the one in the row that fits must
    // be visible.
    EXPECT_TRUE(home.ui.IsShown(Popup(c.canContinue ? "LoadsBtns/AbandonBtn" : "NoLoadsBtns/AbandonBtn"))) << at;
  }
}

TEST(MidRunPopupTest, MissingKeysShowTheDefaultsAndNoRunShowsNoPopup) {
  {
    // Only the mid-run mark is saved, so the popup must fall back to stage 1, no coins and no
    // loads used, which leaves all 10.
    HomeFixture home(Rows({{"total-runs", Int(4)}, {"is-mid-run", {"bool", "true"}}}));
    home.OpenHome();
    EXPECT_EQ(home.Text(Popup("Stage")), "1");
    EXPECT_EQ(home.Text(Popup("Coins")), "<sprite name=\"coin\"> 0");
    EXPECT_EQ(home.Text(Popup("Loads")), "10 loads remaining this run.");
  }
  HomeFixture none(Rows({{"total-runs", Int(4)}}));
  none.OpenHome();
  EXPECT_FALSE(none.ui.IsShown("HomeCanvas/MidRunPopup"));
}

TEST(MidRunPopupTest, AbandoningPaysTheWholeSavedRubiesAndClearsTheRunInOneBatch) {
  engine::MemorySaveBackend rows;
  rows.Rows() = SavedRun(4, "812.4", "57.5");
  auto logged = std::make_unique<CommitLog>(rows);
  // Taken before the log moves into the save store. The store owns the log from then on, and this
  // reference stays valid only while the engine keeps that store.
  CommitLog& commits = *logged;
  HomeFixture home;
  home.start.engine.SetSaveStore(std::make_unique<engine::SaveStore>(std::move(logged)));
  home.OpenHome();
  // Drops what opening home wrote, so that the single commit expected below can only come from the
  // button.
  commits.commits.clear();
  ASSERT_TRUE(home.ui.Click(Popup("LoadsBtns/AbandonBtn")));
  ASSERT_EQ(commits.commits.size(), 1u) << "paid and cleared in one commit";
  // Payment and clearing must share one commit. If the game ended between two separate ones, the
  // rubies could be paid while the run was still on offer, or the run cleared without pay.
  for (const char* key : {"player-rubies", "is-mid-run", "mid-run-rubies", "num-times-loaded"})
    EXPECT_NE(std::find(commits.commits[0].begin(), commits.commits[0].end(), key), commits.commits[0].end()) << key;
  EXPECT_FALSE(home.ui.IsShown("HomeCanvas/MidRunPopup"));
  // 100 rubies in the wallet plus 57.5 from the run give 157; the half is dropped.
  EXPECT_EQ(PlayerManager::instance->playerCurrencyManager->rubies, 157);
  engine::SaveStore& save = home.Save();
  EXPECT_EQ(save.Load("player-rubies", 0), 157);
  // The fallbacks here differ from the expected values, so a row that was removed instead of reset
  // would fail.
  EXPECT_FALSE(save.Load("is-mid-run", true));
  EXPECT_EQ(save.Load("num-times-loaded", -1), 0);
  EXPECT_EQ(save.Load("mid-run-stage-num", 0), 1);
  EXPECT_FLOAT_EQ(save.Load("mid-run-rubies", -1.0f), 0.0f);
  EXPECT_FLOAT_EQ(save.Load("mid-run-coins", -1.0f), 0.0f);
  EXPECT_EQ(home.Text("HomeCanvas/TopRow/Rubies/Amount"), "157");
  EXPECT_EQ(home.start.Scene(), "HomeScene") << "the home screen stays";
  ASSERT_TRUE(home.ui.Click(kHomeStart)) << "the hub is free again";

  home.OpenHome();
  EXPECT_FALSE(home.ui.IsShown("HomeCanvas/MidRunPopup")) << "the next home start offers nothing";
}

TEST(MidRunPopupTest, ContinuingCountsTheLoadAndOpensTheBattleThroughTheLoadingScene) {
  HomeFixture home(SavedRun(3, "40", "2"));
  home.OpenHome();
  ASSERT_TRUE(home.ui.Click(Popup("LoadsBtns/ContinueBtn")));
  const PlayerManager& profile = *PlayerManager::instance;
  EXPECT_EQ(profile.sceneToLoad, "GameplayScene");
  EXPECT_TRUE(profile.isLoadingRun);
  EXPECT_TRUE(home.Save().Load("is-mid-run", false));
  // The load is counted at the press, before the battle opens: 3 becomes 4. The run also stays
  // marked, so quitting during loading uses up a load but keeps the run.
  EXPECT_EQ(home.Save().Load("num-times-loaded", 0), 4);
  home.start.engine.Step();
  EXPECT_EQ(home.start.Scene(), "LoadScene");
  ASSERT_TRUE(home.start.StepUntilScene("GameplayScene"));
}

// The game quit mid-run (the process ends, only the save is left), started again, resumed from
// home: the run goes on at its saved stage with its coins, rubies and run levels, and a fresh run
// later in the same launch starts afresh.
TEST(MidRunPopupTest, AnInterruptedRunResumesAfterARelaunchAndALaterStartIsFresh) {
  // Declared outside the block because these rows are all that passes from the first game to the
  // second.
  auto rows = Rows({{"total-runs", Int(3)}});
  float freshCoins = 0;
  int stage = 0, level = 0;
  float coins = 0, rubies = 0;
  {
    auto backend = std::make_unique<engine::MemorySaveBackend>();
    backend->Rows() = rows;
    engine::MemorySaveBackend& memory = *backend;
    HomeFixture first;
    first.start.engine.SetSaveStore(std::make_unique<engine::SaveStore>(std::move(backend)));
    first.OpenHome();
    ASSERT_TRUE(first.ui.Click(kHomeStart));
    ASSERT_TRUE(first.ui.WaitUntil([&] { return static_cast<bool>(GameplayManager::instance); }, 5));
    first.start.engine.StepFrames(2);
    // The coins a fresh run starts with, kept for comparison with the last start of this test.
    freshCoins = CharacterInventory::instance->playerCoins;
    // A run level bought, then a few stages played.
    const auto damage = CharacterStats::instance->finalUnitDmg;
    // Adds exactly the price, so the upgrade can be bought whatever the run started with.
    CharacterInventory::instance->playerCoins += static_cast<float>(damage->currCost);
    ASSERT_TRUE(first.ui.Click("RunCanvas/RunScreen/TabBar/OffenseTab"));
    first.ui.WaitFrames(1);
    ASSERT_TRUE(first.ui.Click("RunCanvas/RunScreen/Panels/OffenseTabScreen/List/Content/OFF001/BuyBtn"));
    // Read after the purchase, so it includes the bought level.
    level = damage->level;
    ASSERT_TRUE(first.ui.WaitUntil([] { return GameplayManager::instance->stageNum() >= 3; }, 600));
    first.start.engine.StepFrames(1);
    // The expected values come from the save, not from the running battle, because the save is
    // what a resume restores and the battle may have moved on since.
    stage = first.Save().Load("mid-run-stage-num", 0);
    coins = first.Save().Load("mid-run-coins", -1.0f);
    rubies = first.Save().Load("mid-run-rubies", -1.0f);
    ASSERT_GE(stage, 3);
    ASSERT_GT(coins, 0.0f);
    // Copied before the block ends, since the backend is destroyed with the first game.
    rows = memory.Rows();
  }

  HomeFixture again(rows);
  again.OpenHome();
  ASSERT_TRUE(again.ui.IsShown("HomeCanvas/MidRunPopup"));
  EXPECT_EQ(again.Text(Popup("Stage")), std::to_string(stage));
  ASSERT_TRUE(again.ui.Click(Popup("LoadsBtns/ContinueBtn")));
  ASSERT_TRUE(again.ui.WaitUntil([] { return static_cast<bool>(GameplayManager::instance); }, 5));
  again.start.engine.StepFrames(2);
  EXPECT_EQ(GameplayManager::instance->stageNum(), stage);
  EXPECT_FLOAT_EQ(CharacterInventory::instance->playerCoins, coins) << "the saved stage is not paid again";
  EXPECT_FLOAT_EQ(CharacterInventory::instance->playerRubies, rubies);
  EXPECT_EQ(CharacterStats::instance->finalUnitDmg->level, level);
  // Restoring must use the flag up, or the next start in this launch would restore the run again.
  EXPECT_FALSE(PlayerManager::instance->isLoadingRun);

  // The run ends (as the tower's fall ends it), home, and a fresh start.
  PlayerManager::instance->SetIsMidRun(false);
  // The target is set before the loading scene is opened, because that scene reads it to know
  // where to go.
  PlayerManager::instance->sceneToLoad = "HomeScene";
  again.start.engine.LoadScene("LoadScene");
  ASSERT_TRUE(again.ui.WaitUntilShown(kHomeStart, 5));
  ASSERT_TRUE(again.ui.Click(kHomeStart));
  ASSERT_TRUE(again.ui.WaitUntil([&] { return again.start.Scene() == "GameplayScene"; }, 5));
  again.start.engine.StepFrames(2);
  EXPECT_EQ(GameplayManager::instance->stageNum(), 1);
  EXPECT_FLOAT_EQ(CharacterInventory::instance->playerCoins, freshCoins) << "the starting coins, not the cleared 0";
  // The bought level belonged to the finished run, so a fresh one must start below it.
  EXPECT_LT(CharacterStats::instance->finalUnitDmg->level, level);
}

}  // namespace
