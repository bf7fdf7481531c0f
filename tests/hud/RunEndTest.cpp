/*
 * Follows the end of a run from the tower's fall to the payout. The fall saves the stage and the
 * whole rubies as a result; the game-over screen then records it, pays it and clears it, and the
 * next start does the same if the screen was never reached. The fixture plays this in a bare scene
 * with the fall and the screen's event as separate steps. One further test uses the full battle
 * scene, and another checks the end-round popup alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameTestStart.h"
#include "battle/CharacterDefense.h"
#include "battle/CharacterInventory.h"
#include "battle/GameplayManager.h"
#include "battle/RunEndRecord.h"
#include "core/GameEvent.h"
#include "core/GameEventListener.h"
#include "engine/core/Engine.h"
#include "engine/math/Numeric.h"
#include "engine/platform/Log.h"
#include "engine/text/Format.h"
#include "engine/save/MemorySaveBackend.h"
#include "engine/ui/UIDriver.h"
#include "hud/HudModule.h"
#include "hud/RunEndScene.h"
#include "hud/UIEndRoundPopup.h"
#include "hud/UIGameOverScreen.h"
#include "profile/FinishedRunRecord.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "profile/PlayerTrackedStats.h"
#include "profile/ProfileTestSupport.h"

using engine::Box;

namespace {

using SaveRows = std::map<std::string, engine::SaveBackend::Row, std::less<>>;

constexpr const char* kPanel = "GameOverCanvas/GameOver/Panel/";

// A launch on a given save, then a bare run scene: run controller, run wallet and game-over screen.
class RunEndTest : public ::testing::Test {
 protected:
  // The old game is destroyed before the new one is built, as both use the same global instances.
  // The loading scene then brings up the profile from the given rows, which is where a leftover
  // result is picked up.
  void Launch(SaveRows rows = {}, bool withScreen = true) {
    start.reset();
    start = std::make_unique<ProfileStart>(5, std::move(rows));
    // The flag is captured by value because the scene builder runs later, when EnterRun loads the
    // scene and Launch has already returned.
    start->engine.RegisterScene("RunScene", [withScreen](engine::Scene& scene) {
      scene.CreateObject("GameplayManager").AddComponent<GameplayManager>();
      scene.CreateObject("CharacterInventory").AddComponent<CharacterInventory>();
      if (withScreen) PlaceGameOverScreen(scene);
    });
    start->engine.RegisterScene("HomeScene", [](engine::Scene&) {});
    start->OpenLoadScene();
    start->engine.Step();
  }
  // The step after loading lets the scene's objects start before their instances are used. The
  // stage climbs one at a time through the game's own method, and the rubies are set last so that
  // the run holds exactly the given amount.
  void EnterRun(int stage, float rubies) {
    profile().SetIsMidRun(true);
    engine().LoadSceneNow("RunScene");
    engine().Step();
    while (GameplayManager::instance->stageNum() < stage) GameplayManager::instance->IncreaseStage();
    CharacterInventory::instance->playerRubies = rubies;
  }
  void TowerFalls() { EndRunAtTowerFall(profile()); }
  // Kept apart from TowerFalls because the game leaves 1.5 seconds between the two. Tests can
  // change the run, or end the game, in that gap.
  void TowerDeathEvent() { GameEvent::Get(engine(), "onTowerDeath")->Fire(); }
  // A text that cannot be found becomes "<missing>", so the comparison fails with a readable
  // message.
  std::string TextOf(const std::string& name) { return driver().Text(kPanel + name).value_or("<missing>"); }

  engine::Engine& engine() { return start->engine; }
  // Built on the first call for the engine of that moment and then kept, so a test that launches
  // twice may use it only after its last Launch.
  engine::ui::UIDriver& driver() {
    if (!driver_) driver_ = std::make_unique<engine::ui::UIDriver>(engine());
    return *driver_;
  }
  PlayerManager& profile() { return *PlayerManager::instance; }
  PlayerTrackedStats& tracked() { return *profile().playerTrackedStats; }
  int Rubies() { return profile().playerCurrencyManager->rubies; }
  UIGameOverScreen& screen() { return *engine().FindComponent<UIGameOverScreen>(true); }

  // Members are destroyed in reverse order, so the driver, which refers to the engine, goes before
  // the game that owns the engine.
  std::unique_ptr<ProfileStart> start;
  std::unique_ptr<engine::ui::UIDriver> driver_;
};

TEST_F(RunEndTest, TheScreenRecordsCountsAndPaysTheWholeRubiesThenTheBonusOnce) {
  Launch({{"player-rubies", {"int", "100"}}, {"total-runs", {"int", "4"}}});
  EnterRun(12, 12.9f);
  EXPECT_FALSE(driver().IsShown("GameOverCanvas/GameOver"));
  TowerFalls();
  TowerDeathEvent();
  ASSERT_TRUE(driver().IsShown("GameOverCanvas/GameOver"));

  EXPECT_EQ(TextOf("TierText"), "Tier 1") << "tier index 0 shows as 1";
  EXPECT_EQ(TextOf("StageText"), "Stage 12");
  EXPECT_EQ(TextOf("HighestText"), "Stage 12") << "read after this run was recorded";
  EXPECT_EQ(TextOf("RubiesText"), "<sprite=2> 12") << "12.9 rubies pay 12";
  EXPECT_EQ(Rubies(), 112);
  EXPECT_EQ(tracked().totalRuns, 5);
  EXPECT_EQ(tracked().highestStageReached[0], 12);
  EXPECT_EQ(engine().save().Load("player-rubies", 0), 112);
  EXPECT_EQ(engine().save().Load("total-runs", 0), 5);

  engine().StepFrames(30);
  const engine::ui::UIResult bonus = driver().Click(std::string(kPanel) + "BonusBtn");
  ASSERT_TRUE(bonus) << bonus.error;
  // The bonus is half of the 12 paid, so 6: the wallet goes from 112 to 118 and the screen from 12
  // to 18.
  EXPECT_EQ(Rubies(), 118);
  EXPECT_EQ(TextOf("RubiesText"), "<sprite=2> 18");
  EXPECT_FALSE(driver().IsShown(std::string(kPanel) + "BonusBtn")) << "the offer hides once it has paid";
  // Calls the reward directly, since the hidden button can no longer be clicked. The handler
  // itself must refuse the second payment.
  screen().RewardRubyAdBonus();
  EXPECT_EQ(Rubies(), 118) << "the bonus pays once per showing of the screen";
  EXPECT_EQ(screen().rubiesGained, 18);
}

TEST_F(RunEndTest, ARunBelowTheRecordKeepsItAndTheSelectedTierIsShownFromOne) {
  Launch({{"highest-stage-reached", {"list<int>", "[5,40,0,0,0]"}}, {"selected-tier", {"int", "1"}}});
  EnterRun(23, 0.0f);
  TowerFalls();
  TowerDeathEvent();
  EXPECT_EQ(TextOf("TierText"), "Tier 2");
  EXPECT_EQ(TextOf("StageText"), "Stage 23");
  EXPECT_EQ(TextOf("HighestText"), "Stage 40") << "the stored best, not this run's stage";
  // Stage 23 lies above the 5 of the first tier and below the 40 of the selected one, so recording
  // it under the wrong tier would change the list.
  EXPECT_EQ(tracked().highestStageReached, (std::vector<int>{5, 40, 0, 0, 0}));
  EXPECT_EQ(TextOf("RubiesText"), "<sprite=2> 0") << "a run without rubies pays 0";
  screen().RewardRubyAdBonus();
  EXPECT_EQ(Rubies(), 0);
  EXPECT_EQ(tracked().totalRuns, 1);
}

TEST_F(RunEndTest, TheFallSavesTheResultInTheBatchThatClearsTheRunAndTheScreenPaysThatResult) {
  Launch();
  EnterRun(7, 30.5f);
  ASSERT_TRUE(engine().save().Load("is-mid-run", false));

  // A failed write in the batch leaves both the run and the result as they were: one batch.
  auto& backend = start->Backend();
  // The write fails at the rubies key. The run must still be marked as in progress and the stage
  // key must be absent, or a crash at this point could leave a run that is both resumable and
  // paid.
  backend.failWrite = [](std::string_view key) { return key == kFinishedRunRubiesKey; };
  EXPECT_THROW(TowerFalls(), engine::SaveError);
  EXPECT_TRUE(engine().save().Load("is-mid-run", false));
  EXPECT_FALSE(engine().save().KeyExists(kFinishedRunStageKey));
  backend.failWrite = nullptr;

  TowerFalls();
  EXPECT_FALSE(engine().save().Load("is-mid-run", true));
  // The 30.5 rubies are cut to 30 when the result is saved, so the later payment works from a
  // whole number.
  EXPECT_EQ(LoadFinishedRun(engine().save()), (FinishedRunResult{7, 30}));

  // The battle goes on for the 1.5 s before the screen; the run ended at the fall.
  GameplayManager::instance->IncreaseStage();
  // The live run now stands at stage 8 with at least 40.5 rubies. The screen must still show 7 and
  // 30, which proves that it reads the saved result and not the run.
  CharacterInventory::instance->playerRubies += 10.0f;
  TowerDeathEvent();
  EXPECT_EQ(TextOf("StageText"), "Stage 7");
  EXPECT_EQ(TextOf("RubiesText"), "<sprite=2> 30");
  EXPECT_EQ(Rubies(), 30);
  EXPECT_FALSE(LoadFinishedRun(engine().save())) << "recorded and paid, so cleared";
}

TEST_F(RunEndTest, AResultLeftByAGameThatEndedBeforeTheScreenIsRecordedAtTheNextStartOnce) {
  Launch({{"player-rubies", {"int", "50"}}, {"total-runs", {"int", "2"}}});
  EnterRun(9, 44.7f);
  TowerFalls();
  // The game dies inside the 1.5 s: no game-over screen.
  SaveRows rows = start->Rows();
  start.reset();

  Launch(rows);
  // The 44.7 rubies were saved as 44, and 50 + 44 = 94. No game-over screen took part, so the
  // start itself recorded the run.
  EXPECT_EQ(Rubies(), 94);
  EXPECT_EQ(tracked().totalRuns, 3);
  EXPECT_EQ(tracked().highestStageReached[0], 9);
  EXPECT_FALSE(profile().isMidRun);
  EXPECT_FALSE(LoadFinishedRun(engine().save()));
  EXPECT_TRUE(engine().log().Contains("Recording the run that ended at stage 9"));

  // A second start from the same save finds no result left, so the wallet and the run count stay
  // as they are.
  Relaunch(start);
  start->OpenLoadScene();
  EXPECT_EQ(PlayerManager::instance->playerCurrencyManager->rubies, 94) << "paid once";
  EXPECT_EQ(PlayerManager::instance->playerTrackedStats->totalRuns, 3);
}

TEST_F(RunEndTest, AFallInASceneWithoutAGameOverScreenOnlyClearsTheRun) {
  Launch({}, /*withScreen=*/false);
  EnterRun(4, 8.0f);
  TowerFalls();
  EXPECT_FALSE(engine().save().Load("is-mid-run", true));
  EXPECT_FALSE(LoadFinishedRun(engine().save())) << "nothing there would record it";
}

TEST_F(RunEndTest, RetryMarksTheRunInProgressAndHomeGoesHomeBothThroughTheLoadingScene) {
  Launch({{"total-runs", {"int", "3"}}});
  EnterRun(3, 0.0f);
  TowerFalls();
  TowerDeathEvent();
  profile().SetIsLoadingRun(true);  // left over from a resume earlier in this launch
  engine().StepFrames(30);
  ASSERT_TRUE(driver().Click(std::string(kPanel) + "RetryBtn"));
  EXPECT_EQ(profile().sceneToLoad, "GameplayScene");
  EXPECT_TRUE(profile().isMidRun);
  EXPECT_TRUE(engine().save().Load("is-mid-run", false)) << "saved at once, so the new run can be resumed";
  EXPECT_FALSE(profile().isLoadingRun) << "the new run restores nothing";
  // The click only notes the target scene and asks for the loading scene; the change itself
  // happens in the next step.
  engine().Step();
  EXPECT_EQ(engine().ActiveScene().Name(), "LoadScene");

  // Loads the run scene again, which gives a new game-over screen for the Home button. The first
  // one went with its scene.
  EnterRun(2, 0.0f);
  TowerFalls();
  TowerDeathEvent();
  engine().StepFrames(30);
  ASSERT_TRUE(driver().Click(std::string(kPanel) + "HomeBtn"));
  EXPECT_EQ(profile().sceneToLoad, "HomeScene");
  engine().Step();
  EXPECT_EQ(engine().ActiveScene().Name(), "LoadScene");
}

// The whole battle scene: after the fall the minions go on fighting behind the panel, but nothing
// they do is earned or counted, and the counters keep showing what the panel pays.
TEST(RunAfterTheFallTest, NothingIsEarnedOrCountedAndTheCountersShowWhatWasPaid) {
  GameTestStart start(ReturningPlayer(3));
  engine::Engine& engine = start.engine;
  engine::ui::UIDriver ui(engine);
  engine.LoadSceneNow("LoadScene");
  ASSERT_TRUE(start.StepUntilScene("HomeScene"));
  PlayerManager::instance->SetIsMidRun(true);
  engine.LoadSceneNow("GameplayScene");
  CharacterInventory* wallet = nullptr;
  // The wallet exists only once the scene has started, so the condition fetches it anew on each
  // check. Waiting for at least one ruby makes the payout more than 0; the limit of 36000 frames
  // is ten minutes of game time.
  ASSERT_TRUE(engine.StepUntil([&] { return (wallet = CharacterInventory::instance.Get()) && wallet->playerRubies >= 1.0f; }, 60 * 600))
      << "the minions earn rubies";
  // Taken before the fatal hit, as these are the values that everything after the fall is compared
  // with.
  const int stage = GameplayManager::instance->stageNum();
  const float coins = wallet->playerCoins;
  const float rubies = wallet->playerRubies;

  CharacterDefense::instance->DamageTower(1e6f);
  ASSERT_TRUE(CharacterDefense::instance->isDead);
  // Well past the 1.5 seconds before the screen, so the battle also goes on for a long time behind
  // the open panel.
  engine.StepSeconds(30.0f);
  // A kill's payout and a cleared field, as the battle goes on sending them.
  GameEvent::Get(engine, "onGameplayCoinGain")->Fire(Box(4.5f));
  // The events are fired by hand so that the test does not depend on whether a minion happened to
  // kill something in those 30 seconds.
  GameEvent::Get(engine, "onGameplayRubyGain")->Fire(Box(2.0f));
  GameEvent::Get(engine, "onStageNumIncrease")->Fire();
  engine.Step();

  EXPECT_EQ(GameplayManager::instance->stageNum(), stage);
  EXPECT_FLOAT_EQ(wallet->playerCoins, coins);
  EXPECT_FLOAT_EQ(wallet->playerRubies, rubies);
  const int paid = engine::TruncToInt(rubies);
  ASSERT_TRUE(ui.IsShown("GameOverCanvas/GameOver"));
  EXPECT_EQ(ui.Text(std::string(kPanel) + "RubiesText"), engine::Format("<sprite=2> {0}", paid));
  EXPECT_EQ(ui.Text(std::string(kPanel) + "StageText"), engine::Format("Stage {0}", stage));
  EXPECT_EQ(ui.Text("RunCanvas/RunScreen/TopRow/RubyTextBox/RubyText"), std::to_string(paid));
  // The counters show whole numbers, cut and not rounded, in the same way as the rubies paid.
  EXPECT_EQ(ui.Text("RunCanvas/RunScreen/TopRow/CoinTextBox/CoinText"), std::to_string(engine::TruncToInt(coins)));
  EXPECT_EQ(ui.Text("RunCanvas/RunScreen/BottomRow/StageText"), engine::Format("Stage {0}", stage));
  EXPECT_EQ(ui.Text("RunCanvas/RunScreen/TowerStats/HPText"), "0") << "the fatal hit overshot by far";
}

TEST(EndRoundPopupTest, EndRoundFiresItsEventWithoutPayload) {
  engine::Engine engine;
  RegisterHudModule(engine);
  auto& popup = engine.ActiveScene().CreateObject("EndRound").AddComponent<UIEndRoundPopup>();
  popup.onEndRound = GameEvent::Get(engine, "onEndRound");
  int fired = 0;
  // Starts as false, so the last check passes only if the listener ran and was given a null
  // payload.
  bool nullPayload = false;
  auto& probe = engine.ActiveScene().CreateObject("Probe").AddComponent<GameEventListener>();
  probe.response.AddFn(&probe, [&](const Box& data) {
    ++fired;
    nullPayload = data.IsNull();
  });
  probe.SetGameEvent(popup.onEndRound);
  popup.EndRound();
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(nullPayload);
}

}  // namespace
