#include <gtest/gtest.h>

#include "core/GameEvent.h"
#include "engine/ui/UIRect.h"
#include "hud/RunEndScene.h"
#include "hud/UIGameplayManager.h"
#include "hud/UITimescaleChanger.h"
#include "profile/PlayerManager.h"
#include "profile/PlayerTrackedStats.h"
#include "services/ServicesFixture.h"

namespace {

constexpr const char* kRoot = "RunCanvas/RunScreen/";

class RunOffersTest : public ServicesFixture {
 protected:
  // A run of a player with `finishedRuns` runs behind them; the tower cannot fall.
  void StartRun(int finishedRuns, GameTestStart::SaveRows rows = {}) {
    Launch(std::move(rows));
    GameplaySceneDef def;
    def.towerGodmode = true;
    RegisterGameplayScene(engine(), def);
    const engine::ui::UIResult start = ui().Click("HomeCanvas/Sections/HomeScreen/StartBtn");
    ASSERT_TRUE(start) << start.error;
    ASSERT_TRUE(game->StepUntilScene("GameplayScene"));
    engine().Step();
    speed = engine().FindComponent<UITimescaleChanger>(true);
    offers = engine().FindComponent<UIGameplayManager>(true);
    ASSERT_TRUE(speed && offers);
    PlayerManager::instance->playerTrackedStats->totalRuns = finishedRuns;
  }
  bool OfferShown() { return ui().IsShown(std::string(kRoot) + "Offers/RubyOfferBtn") ||
                             ui().IsShown(std::string(kRoot) + "Offers/SpeedOfferBtn"); }
  // Real seconds stepped until an offer shows (-1 if none within `limit`).
  float RealSecondsUntilOffer(float limit) {
    const double start = engine().time().unscaledTime();
    if (!engine().StepUntil([&] { return OfferShown(); }, static_cast<int>(limit * 60))) return -1;
    return static_cast<float>(engine().time().unscaledTime() - start);
  }
  std::string SpeedText() { return speed->timescaleText->text; }
  float Scale() { return engine().time().timeScale(); }

  UITimescaleChanger* speed = nullptr;
  UIGameplayManager* offers = nullptr;
};

TEST_F(RunOffersTest, NoOffersInTheFirstTwoRuns) {
  StartRun(1);
  EXPECT_FLOAT_EQ(RealSecondsUntilOffer(200), -1);
}

TEST_F(RunOffersTest, FromTheThirdRunAnOfferEvery120RealSecondsOfUnpausedPlayShownFor15) {
  StartRun(2);
  ui().Click(std::string(kRoot) + "SpeedControl/FasterBtn");  // game speed 1.5: the offers keep real time
  ASSERT_FLOAT_EQ(Scale(), 1.5f);
  EXPECT_NEAR(RealSecondsUntilOffer(100), 60, 0.1);
  // Pause while it shows: it still hides after 15 real seconds.
  speed->PauseGame(true);
  engine().StepSeconds(14.9f);
  EXPECT_TRUE(OfferShown());
  engine().StepSeconds(0.2f);
  EXPECT_FALSE(OfferShown());
  // Paused a minute in all: time paused does not count towards the next offer.
  engine().StepSeconds(60 - 15.1f);
  speed->PauseGame(false);
  EXPECT_NEAR(RealSecondsUntilOffer(200), 120, 0.1);
}

TEST_F(RunOffersTest, TakingTheSpeedOfferBoostsTheBaseBy1Point5For300UnpausedRealSeconds) {
  StartRun(2, {{"saved-game-speed", {"float", "2"}}});
  EXPECT_EQ(SpeedText(), "2x");
  // The offer's reward, as its button pays it.
  engine::GameObject& offer = *engine().Find("RunCanvas")->FindPath("RunScreen/Offers/SpeedOfferBtn");
  offer.SetActive(true);
  ASSERT_TRUE(ui().Click(std::string(kRoot) + "Offers/SpeedOfferBtn"));
  engine().Step();
  EXPECT_FLOAT_EQ(Scale(), 3);
  EXPECT_EQ(SpeedText(), "3x");
  EXPECT_FALSE(offer.ActiveSelf());  // the boost hides the offer
  engine().StepSeconds(100);
  // A pause freezes the boost; resuming re-applies base x 1.5.
  ASSERT_TRUE(ui().Click(std::string(kRoot) + "SpeedControl/PauseBtn"));
  EXPECT_FLOAT_EQ(Scale(), 0);
  EXPECT_EQ(SpeedText(), "PAUSED") << "a pause reads as a pause, not as a speed of 0";
  engine().StepSeconds(500);
  ASSERT_TRUE(ui().Click(std::string(kRoot) + "SpeedControl/PauseBtn"));
  EXPECT_FLOAT_EQ(Scale(), 3);
  engine().StepSeconds(199);
  EXPECT_FLOAT_EQ(Scale(), 3);
  engine().StepSeconds(2);
  EXPECT_FLOAT_EQ(Scale(), 2);
  EXPECT_EQ(SpeedText(), "2x");
}

TEST_F(RunOffersTest, SpeedStepsByHalvesBetweenHalfAndTheResearchCapAndIsSaved) {
  // Research value 2 (1.5 + 0.5 x level 1).
  StartRun(0, {{"RES-MAIN-GAME-SPEED-level", {"int", "1"}}});
  EXPECT_EQ(SpeedText(), "1x");
  struct Step {
    const char* button;
    float expected;
  };
  for (const Step s : {Step{"FasterBtn", 1.5f}, Step{"FasterBtn", 2}, Step{"FasterBtn", 2}, Step{"SlowerBtn", 1.5f},
                       Step{"SlowerBtn", 1}, Step{"SlowerBtn", 0.5f}, Step{"SlowerBtn", 0.5f}}) {
    ASSERT_TRUE(ui().Click(std::string(kRoot) + "SpeedControl/" + s.button));
    engine().Step();
    EXPECT_FLOAT_EQ(Scale(), s.expected) << s.button;
    EXPECT_FLOAT_EQ(engine().save().Load("saved-game-speed", 0.0f), s.expected);
  }
  // The debug switch passes the cap without saving.
  PlayerManager::instance->SetTimescaleCheat(true);
  for (int i = 0; i < 6; ++i) speed->IncreaseTimescale();
  EXPECT_FLOAT_EQ(Scale(), 3.5f);
  EXPECT_FLOAT_EQ(engine().save().Load("saved-game-speed", 0.0f), 0.5f);
  PlayerManager::instance->SetTimescaleCheat(false);
}

TEST_F(RunOffersTest, OutsideABoostTheSpeedTextIsWrittenOnlyWhenTheScaleChanges) {
  StartRun(0, {{"saved-game-speed", {"float", "1.5"}}});
  ASSERT_EQ(SpeedText(), "1.5x");
  // A mark in the text shows whether a frame wrote it: frames that change nothing leave it.
  speed->timescaleText->text = "mark";
  engine().StepSeconds(5);
  EXPECT_EQ(SpeedText(), "mark");
  EXPECT_FLOAT_EQ(Scale(), 1.5f);
  // Another change of the time scale is undone on the next frame, and the text follows.
  engine().time().SetTimeScale(4);
  engine().Step();
  EXPECT_FLOAT_EQ(Scale(), 1.5f);
  EXPECT_EQ(SpeedText(), "1.5x");
  // A boost that ends rewrites it too.
  speed->timescaleText->text = "mark";
  speed->StartDoubleSpeed(engine::Box(1.0f));
  EXPECT_EQ(SpeedText(), "2.25x");
  speed->timescaleText->text = "mark";
  engine().StepSeconds(3);
  EXPECT_FLOAT_EQ(Scale(), 1.5f);
  EXPECT_EQ(SpeedText(), "1.5x");
}

// The speed control must stay usable while a panel is open: no open panel may lie over it.
TEST_F(RunOffersTest, AnOpenPanelLeavesTheSpeedControlUncovered) {
  StartRun(0);
  engine::GameObject& screen = *engine().Find("RunCanvas")->FindPath("RunScreen");
  const engine::ui::Rect control = screen.FindPath("SpeedControl")->GetComponent<engine::ui::UIRect>()->ScreenRect();
  for (const char* tab : {"OffenseTab", "DefenseTab", "UtilityTab"}) {
    ASSERT_TRUE(ui().Click(std::string(kRoot) + "TabBar/" + tab)) << tab;
    engine().Step();
    const engine::GameObject* panel = screen.FindPath(std::string("Panels/") + tab + "Screen");
    ASSERT_TRUE(panel && panel->ActiveInHierarchy()) << tab;
    const engine::ui::Rect open = panel->GetComponent<engine::ui::UIRect>()->ScreenRect();
    const bool apart = open.max.y <= control.min.y || open.min.y >= control.max.y || open.max.x <= control.min.x ||
                       open.min.x >= control.max.x;
    EXPECT_TRUE(apart) << tab << " panel y " << open.min.y << ".." << open.max.y << ", speed control y "
                       << control.min.y << ".." << control.max.y;
  }
}

// Three containers: each cycle shows 0 or 1 first, the other second, and 2 last.
TEST(RunOfferRotationTest, EachContainerOncePerCycleAndTheLastOneLast) {
  engine::Engine engine(engine::EngineDef{1.0f / 60.0f, 3, 4});
  RegisterGameModules(engine);
  engine.RegisterScene("Run", [](engine::Scene& scene) {
    engine::GameObject& root = scene.CreateObject("Offers");
    auto& manager = root.AddComponent<UIGameplayManager>();
    for (int i = 0; i < 3; ++i)
      manager.allRewardedAdContainers.push_back(&scene.CreateObject("Offer" + std::to_string(i)).AddComponent<RewardedAdContainer>());
  });
  engine.LoadSceneNow("Run");
  engine.Step();
  auto& manager = *engine.FindComponent<UIGameplayManager>(true);
  auto indexOf = [&](RewardedAdContainer* c) {
    for (size_t i = 0; i < 3; ++i)
      if (manager.allRewardedAdContainers[i].Get() == c) return static_cast<int>(i);
    return -1;
  };
  bool sawZeroFirst = false, sawOneFirst = false;
  for (int cycle = 0; cycle < 12; ++cycle) {
    const int first = indexOf(manager.GetRandomAvailableAdContainer());
    const int second = indexOf(manager.GetRandomAvailableAdContainer());
    const int third = indexOf(manager.GetRandomAvailableAdContainer());
    ASSERT_TRUE((first == 0 && second == 1) || (first == 1 && second == 0)) << first << second;
    EXPECT_EQ(third, 2);
    (first == 0 ? sawZeroFirst : sawOneFirst) = true;
  }
  EXPECT_TRUE(sawZeroFirst && sawOneFirst);
}

}  // namespace
