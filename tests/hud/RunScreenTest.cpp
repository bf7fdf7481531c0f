/*
 * These tests put the run screen alone in a scene and play the part of the battle by firing its
 * game events. An event's handlers run inside the call that fires it, so a test reads texts and
 * bars straight away and steps frames just where time itself matters. Payload types decide whether
 * an event is heeded, which is why several tests also send a wrong type and expect no change. Two
 * further tests leave the fixture aside: one drives a continue button in a bare engine, the other
 * starts a saved run through the real scenes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameTestStart.h"
#include "battle/TowerHPValues.h"
#include "core/GameEvent.h"
#include "core/GameEventListener.h"
#include "core/UITabBtn.h"
#include "engine/core/Engine.h"
#include "game/GameData.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIDriver.h"
#include "hud/RunScreenScene.h"
#include "battle/TimerData.h"
#include "hud/UIRunScreen.h"
#include "profile/PlayerManager.h"

using engine::Box;

namespace {

constexpr const char* kRoot = "RunCanvas/RunScreen/";

// The run screen alone in a scene, driven by firing its events as the battle would.
class RunScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameModules(engine);
    // The builder runs inside LoadSceneNow, so the handles in `objects` are set only after that
    // call. It captures `this`, which is sound because the engine is a member of the same fixture.
    engine.RegisterScene("Run", [this](engine::Scene& scene) {
      objects = PlaceRunScreen(scene, scene.CreateObject("StageTextHost"));
    });
    engine.LoadSceneNow("Run");
    // One frame passes before a test body starts, so events reach a screen that has had its first
    // frame.
    engine.Step();
  }
  void Fire(const char* event, const Box& payload) { GameEvent::Get(engine, event)->Fire(payload); }
  std::string TextOf(const std::string& path) { return driver.Text(kRoot + path).value_or("<missing>"); }
  // The path must name an existing object with a Slider: each step is dereferenced unchecked,
  // whereas TextOf turns a missing text into "<missing>" and a readable failure.
  engine::ui::Slider& Bar(const std::string& path) {
    return *engine.Find("RunCanvas")->FindPath(std::string("RunScreen/") + path)->GetComponent<engine::ui::Slider>();
  }
  bool Shown(const std::string& path) { return driver.IsShown(kRoot + path); }

  // The engine must stay declared above the driver, since members are built in declaration order
  // and the driver is built from it.
  engine::Engine engine;
  engine::ui::UIDriver driver{engine};
  RunScreenObjects objects;
};

TEST_F(RunScreenTest, CoinsAndRubiesShowWholeNumbersOfFloatsOnly) {
  // The fraction is cut off, not rounded: 99.99 reads 99, so the text does not promise a coin the
  // wallet lacks.
  Fire("onPlayerCoinChanged", Box(99.99f));
  Fire("onPlayerRubiesChanged", Box(12.5f));
  EXPECT_EQ(TextOf("TopRow/CoinTextBox/CoinText"), "99");
  EXPECT_EQ(TextOf("TopRow/RubyTextBox/RubyText"), "12");
  // Only a boxed float is the run wallet's total: an int or a double is someone else's payload.
  Fire("onPlayerCoinChanged", Box(int32_t{500}));
  Fire("onPlayerCoinChanged", Box(500.0));
  // An empty box counts as a wrong type too and must leave the 12 in place.
  Fire("onPlayerRubiesChanged", Box());
  EXPECT_EQ(TextOf("TopRow/CoinTextBox/CoinText"), "99");
  EXPECT_EQ(TextOf("TopRow/RubyTextBox/RubyText"), "12");
}

TEST_F(RunScreenTest, StageTextAndTowerHitPoints) {
  Fire("onStageNumIncreased", Box(int32_t{7}));
  // Here the rule is the reverse of the wallet's: the stage is a boxed int, so the float 8 is
  // ignored and the text stays at 7.
  Fire("onStageNumIncreased", Box(8.0f));
  EXPECT_EQ(TextOf("BottomRow/StageText"), "Stage 7");

  // The text drops the fraction (37.8 reads 37) while the bar keeps the exact value, and its
  // maximum comes from the same payload.
  Fire("onTowerHPChanged", Box(TowerHPValues(37.8f, 120.0f)));
  EXPECT_EQ(TextOf("TowerStats/HPText"), "37");
  EXPECT_FLOAT_EQ(Bar("TowerStats/HPBar").MaxValue(), 120.0f);
  EXPECT_FLOAT_EQ(Bar("TowerStats/HPBar").Value(), 37.8f);
}

TEST_F(RunScreenTest, PhaseBarFillsAsTimeRunsOutAndTheOverlayShowsOnlyWhenFull) {
  struct Case {
    float left, max, bar;
    bool overlay;
  };
  // The bar holds max minus left, capped at max: 15 - 3 = 12, and -0.01 left gives 15 rather than
  // 15.01. The cases share one screen, so the last one also shows that a fresh timer hides the
  // overlay again.
  const std::vector<Case> cases{
      {15.0f, 15.0f, 0.0f, false}, {3.0f, 15.0f, 12.0f, false}, {0.0f, 15.0f, 15.0f, true},
      {-0.01f, 15.0f, 15.0f, true}, {12.0f, 12.0f, 0.0f, false},
  };
  for (const Case& c : cases) {
    Fire("onTimerChange", Box(std::make_shared<TimerData>(c.left, c.max)));
    EXPECT_FLOAT_EQ(Bar("BottomRow/PhaseTimer").MaxValue(), c.max) << c.left;
    EXPECT_FLOAT_EQ(Bar("BottomRow/PhaseTimer").Value(), c.bar) << c.left;
    EXPECT_EQ(Shown("BottomRow/KillEnemiesOverlay"), c.overlay) << c.left;
  }
  // No timer between phases: the overlay keeps its state; anything but a TimerData does nothing.
  Fire("onTimerChange", Box(std::make_shared<TimerData>(-1.0f, 10.0f)));
  // The -1 of 10 fired just before has filled the bar and raised the overlay that the last case
  // had hidden. This bare float must not lower it, nor may ten idle frames.
  Fire("onTimerChange", Box(5.0f));
  engine.StepFrames(10);
  EXPECT_TRUE(Shown("BottomRow/KillEnemiesOverlay"));
}

TEST_F(RunScreenTest, TheOpenTabClickedAgainClosesEveryPanelAndEachClickFiresOnce) {
  std::vector<bool> fired;
  auto& host = engine.ActiveScene().CreateObject("Probe");
  struct Probe : engine::Component {
    std::vector<bool>* out = nullptr;
    void Record(const Box& b) {
      // Payloads that are not bools are dropped, so the list compared at the end holds just the
      // camera flags in firing order.
      if (const bool* v = b.As<bool>()) out->push_back(*v);
    }
  };
  auto& probe = host.AddComponent<Probe>();
  probe.out = &fired;
  auto& listener = host.AddComponent<GameEventListener>();
  listener.response.Add(&probe, &Probe::Record);
  listener.SetGameEvent(GameEvent::Get(engine, "onShowFollowCamera"));
  engine.Step();

  auto& tabs = *objects.tabs.Get();
  // Both helpers read the tabs afresh at each call. Index 1 is the Defense tab and 2 the Utility
  // tab, in line with the clicks below.
  auto color = [&](int i) { return tabs.allTabBtns[i]->_theBtn->TargetGraphic()->color; };
  auto screenShown = [&](int i) { return tabs.allTabBtns[i]->connectedScreen->ActiveSelf(); };

  ASSERT_TRUE(driver.Click(std::string(kRoot) + "TabBar/DefenseTab"));
  EXPECT_FALSE(screenShown(0));
  EXPECT_TRUE(screenShown(1));
  EXPECT_EQ(color(0), tabs.allTabBtns[0]->unselectedColor);

  ASSERT_TRUE(driver.Click(std::string(kRoot) + "TabBar/DefenseTab"));
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(screenShown(i)) << i;
    // With no panel open all three tabs wear the selected colour; the unselected one marks tabs
    // beside an open panel.
    EXPECT_EQ(color(i), tabs.allTabBtns[i]->selectedColor) << i;
  }
  ASSERT_TRUE(driver.Click(std::string(kRoot) + "TabBar/DefenseTab"));
  EXPECT_TRUE(screenShown(1));
  ASSERT_TRUE(driver.Click(std::string(kRoot) + "TabBar/UtilityTab"));
  EXPECT_FALSE(screenShown(1));
  EXPECT_TRUE(screenShown(2));
  // One entry per click: open Defense, close it, open it again, switch to Utility. Switching sends
  // a single true, with no false for the panel that closes.
  EXPECT_EQ(fired, (std::vector<bool>{true, false, true, true}));
}

TEST_F(RunScreenTest, ABoostIconCountsRealSecondsThroughAPauseAndHidesWhenFull) {
  Fire("on2xRubyAdBuff", Box(3.0f));
  EXPECT_TRUE(Shown("Boosts/RubyBoost"));
  EXPECT_FALSE(Shown("Boosts/SpeedBoost"));
  Fire("on2xRubyAdBuff", Box(int32_t{3}));  // ignored: the length is a float
  engine.time().SetTimeScale(0.0f);
  // Two seconds pass at a time scale of 0, yet the bar reaches 2 of 3, so it counts unscaled time.
  engine.StepSeconds(2.0f);
  EXPECT_TRUE(Shown("Boosts/RubyBoost"));
  EXPECT_NEAR(Bar("Boosts/RubyBoost/Cooldown").Value(), 2.0f, 0.05f);
  engine.time().SetTimeScale(3.0f);  // game speed does not hurry it either
  // This brings the count to 2.9 of 3. Were it scaled by 3, these 0.9 seconds would count as 2.7
  // and the icon would be gone already; the next 0.2 seconds pass the end.
  engine.StepSeconds(0.9f);
  EXPECT_TRUE(Shown("Boosts/RubyBoost"));
  engine.StepSeconds(0.2f);
  EXPECT_FALSE(Shown("Boosts/RubyBoost"));
}

TEST(ContinueBtnTest, APressLastsHalfAScaledSecondAndPointerUpResets) {
  engine::Engine engine;
  RegisterGameModules(engine);
  auto& btn = engine.ActiveScene().CreateObject("Continue").AddComponent<UIContinueBtn>();
  engine.Step();
  btn.OnPointerDown();
  // At 60 frames a second, 20 frames are 0.33 seconds, inside the half second, and the 15 that
  // follow make 0.58, past it.
  engine.StepFrames(20);
  EXPECT_TRUE(btn.isPressed);
  EXPECT_GT(btn.timePressed, 0.3f);
  engine.StepFrames(15);
  EXPECT_FALSE(btn.isPressed);
  EXPECT_EQ(btn.timePressed, 0.0f);
  btn.OnPointerDown();
  engine.StepFrames(5);
  // No frame is stepped after the release, so the reset has to happen in the call itself.
  btn.OnPointerUp();
  EXPECT_FALSE(btn.isPressed);
  EXPECT_EQ(btn.timePressed, 0.0f);
}

// A resumed run's rubies come back in the run wallet, and no ruby event follows until the next
// payout: the text must show them from the first frame.
TEST(RunScreenResumeTest, AResumedRunShowsItsSavedRubiesFromTheFirstFrame) {
  GameTestStart start(ReturningPlayer(3));
  engine::Engine& engine = start.engine;
  // The saved run must be in place before the scenes load, as it is what the resumed run reads.
  engine.save().Save("is-mid-run", true);
  engine.save().Save("mid-run-stage-num", 6);
  engine.save().Save("mid-run-coins", 40.0f);
  engine.save().Save("mid-run-rubies", 37.5f);
  engine.LoadSceneNow("LoadScene");
  ASSERT_TRUE(start.StepUntilScene("HomeScene"));
  // The flag has to be set before GameplayScene loads, since it marks the coming run as a resumed
  // one.
  PlayerManager::instance->SetIsLoadingRun(true);
  engine.LoadSceneNow("GameplayScene");
  engine.Step();
  engine::ui::UIDriver driver(engine);
  EXPECT_EQ(driver.Text(std::string(kRoot) + "TopRow/RubyTextBox/RubyText"), "37");
  EXPECT_EQ(driver.Text(std::string(kRoot) + "TopRow/CoinTextBox/CoinText"), "40");
}

}  // namespace
