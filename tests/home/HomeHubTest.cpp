/*
 * Starts the game on an in-memory save, opens the home hub and checks what it shows, in which
 * order its sections start and where its start button leads. The tests that open the hub seed
 * their save rows in the fixture, and register sections or swap in fake services before OpenHome,
 * because loading the scene is what uses them. They then read the canvas by path and the managers
 * through their instances or FindComponent. A start press writes its target into the player
 * profile, and the loading scene takes it from there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/services/FakeServices.h"
#include "engine/ui/Image.h"
#include "home/HomeFixture.h"
#include "home/HomeSections.h"
#include "home/UIBattleGoalManager.h"
#include "home/UIMainManager.h"
#include "home/UIStageScreenManager.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerTrackedStats.h"
#include "services/UIShopManager.h"

namespace {

using Row = engine::SaveBackend::Row;

// A save row is a type name with the value as text, so Int(3) becomes {"int", "3"}.
Row Int(int v) { return {"int", std::to_string(v)}; }
Row Bool(bool v) { return {"bool", v ? "true" : "false"}; }
Row Stages(const std::string& list) { return {"list<int>", list}; }

// The run count picks the panel and the matching claim cancels it. At 1 run the workshop panel is
// due unless the rubies are claimed, at 2 runs the cards panel unless the gems are. From 3 runs on
// the daily quests show whatever was claimed. The row with 2 runs and only gems claimed proves
// that a missed ruby gift does not bring the workshop panel back.
TEST(HomeHubTest, OneFirstRunPanelOrTheQuestPanelByRunsAndClaimedGifts) {
  struct Case {
    int runs;
    bool rubiesClaimed, gemsClaimed;
    bool workshop, cards, quests;
  } cases[] = {
      {0, false, false, false, false, false}, {1, false, false, true, false, false},
      {1, true, false, false, false, false},  {2, false, false, false, true, false},
      {2, false, true, false, false, false},  {2, true, true, false, false, false},
      {3, false, false, false, false, true},  {9, true, true, false, false, true},
  };
  for (const Case& c : cases) {
    HomeFixture home(Rows({{"total-runs", Int(c.runs)},
                           {"has-claimed-free-rubies", Bool(c.rubiesClaimed)},
                           {"has-claimed-free-gems", Bool(c.gemsClaimed)}}));
    home.OpenHome();
    const std::string at = std::to_string(c.runs) + " runs";
    EXPECT_EQ(home.ui.IsShown("HomeCanvas/WorkshopTutorial"), c.workshop) << at;
    EXPECT_EQ(home.ui.IsShown("HomeCanvas/CardsTutorial"), c.cards) << at;
    EXPECT_EQ(home.ui.IsShown("HomeCanvas/Sections/HomeScreen/DailyQuests"), c.quests) << at;
    EXPECT_TRUE(home.ui.Find("HomeCanvas/Sections/HomeScreen/BattleGoalBtn")->ActiveSelf()) << at;
  }
}

TEST(HomeHubTest, TutorialPanelStepsThroughAndHidesItselfAfterTheLastStep) {
  HomeFixture home(Rows({{"total-runs", Int(1)}}));
  home.OpenHome();
  const std::string panel = "HomeCanvas/WorkshopTutorial/Panel/";
  // Click returns false when something else covers the target, so this checks the layering as well
  // as the visibility.
  EXPECT_FALSE(home.ui.Click(kHomeStart)) << "the panel covers the hub";
  EXPECT_TRUE(home.ui.IsShown(panel + "Step0"));
  EXPECT_FALSE(home.ui.IsShown(panel + "Step1"));
  // The panel has two steps: the first press swaps Step0 for Step1, the second closes the whole
  // panel.
  ASSERT_TRUE(home.ui.Click(panel + "NextBtn"));
  EXPECT_FALSE(home.ui.IsShown(panel + "Step0"));
  EXPECT_TRUE(home.ui.IsShown(panel + "Step1"));
  ASSERT_TRUE(home.ui.Click(panel + "NextBtn"));
  EXPECT_FALSE(home.ui.IsShown("HomeCanvas/WorkshopTutorial"));
  // A new home scene starts the panel again from its first step.
  home.OpenHome();
  // The saved run count is still 1 and no gift was seeded as claimed, so reading the panel through
  // does not stop it from being due again.
  EXPECT_TRUE(home.ui.IsShown(panel + "Step0"));
}

// A section registered with a lock, as the lab or the skins register theirs.
struct LockedSectionCase {
  // The highest stage reached in each tier, tier 1 first. "[80,29]" means stage 80 in tier 1 and
  // stage 29 in tier 2.
  const char* stages;
  bool open;
};

// Late requires tier 2, stage 30. "[80,29]" is one stage short and stays locked however far tier 1
// went, "[0,30]" meets it exactly, and "[]" has no tier 2 entry, which counts as not reached.
TEST(HomeHubTest, SectionsTakeTheirTabsInStartOrderAndOpenAtTheirStage) {
  for (const LockedSectionCase& c : {LockedSectionCase{"[80,29]", false}, LockedSectionCase{"[0,30]", true},
                                     LockedSectionCase{"[80,31]", true}, LockedSectionCase{"[]", false}}) {
    HomeFixture home(Rows({{"total-runs", Int(4)}, {"highest-stage-reached", Stages(c.stages)}}));
    std::vector<std::string> started;
    // Placing a section only returns its start; the name is noted when the hub runs that start.
    // The list therefore records the order of starting, not of placing.
    auto section = [&started](const char* name) {
      return [&started, name](engine::GameObject&, UIMainManager&) -> HomeSectionStart {
        return [&started, name] { started.emplace_back(name); };
      };
    };
    HomeSections& sections = HomeSections::Of(home.start.engine);
    // Late is added before Early on purpose. If the hub kept the order of registration instead of
    // sorting by the order field, the list of starts below would come out reversed.
    sections.Add({.name = "Late", .label = "LATE", .icon = "skin", .order = HomeSections::kSkinsOrder,
                  .reqTier = 2, .reqStage = 30, .place = section("Late")});
    sections.Add({.name = "Early", .label = "EARLY", .icon = "card", .order = HomeSections::kCardsOrder,
                  .place = section("Early")});
    home.OpenHome();
    EXPECT_EQ(started, (std::vector<std::string>{"Early", "Late"})) << c.stages;

    // Tabs are compared by their position on screen, left to right. The workshop's own tab must
    // fall between the two added ones, so added and built-in sections share one ordering.
    auto x = [&](const char* tab) { return home.ui.ScreenCentre(std::string("HomeCanvas/TabBar/") + tab)->x; };
    EXPECT_LT(x("HomeTab"), x("EarlyTab"));
    EXPECT_LT(x("EarlyTab"), x("WorkshopTab"));
    EXPECT_LT(x("WorkshopTab"), x("LateTab"));
    EXPECT_FALSE(home.ui.IsShown("HomeCanvas/TabBar/EarlyTab/Lock")) << "no requirement, no lock";

    EXPECT_EQ(home.ui.IsShown("HomeCanvas/TabBar/LateTab/Lock"), !c.open) << c.stages;
    if (c.open) {
      ASSERT_TRUE(home.ui.Click("HomeCanvas/TabBar/LateTab"));
      EXPECT_TRUE(home.ui.IsShown("HomeCanvas/Sections/LateScreen"));
      EXPECT_FALSE(home.ui.IsShown("HomeCanvas/Sections/HomeScreen"));
    } else {
      EXPECT_EQ(home.Text("HomeCanvas/TabBar/LateTab/Lock/Req"), "Tier 2<br>Stage 30");
      // The press goes to the lock itself, which answers with a message naming the requirement
      // instead of switching sections.
      ASSERT_TRUE(home.ui.Click("HomeCanvas/TabBar/LateTab/Lock"));
      EXPECT_EQ(home.Text(kMessageText), "Unlocked after reaching<br>Tier 2 - Stage 30");
      EXPECT_FALSE(home.ui.IsShown("HomeCanvas/Sections/LateScreen")) << "a locked tab opens nothing";
    }
  }
}

// Sections fall into two groups by their order value. One at kLabOrder starts before the first-run
// panel is up and before the battle goals are filled in, one at kUltraOrder after both. A section
// that reads the goals as it starts must therefore belong to the later group.
TEST(HomeHubTest, EarlySectionsStartBeforeTheFirstRunPanelAndOptionalOnesAfterTheBattleGoals) {
  HomeFixture home(Rows({{"total-runs", Int(1)}}));  // the workshop's first-run panel is due
  // Each start notes what the hub had done before it.
  std::vector<std::string> seen;
  auto section = [&seen](const char* name) {
    return [&seen, name](engine::GameObject&, UIMainManager& hub) -> HomeSectionStart {
      // The hub is captured as a Ref because this closure runs later than the placing call that
      // received it. The state is read when the start runs, which is the moment under test.
      return [&seen, name, ref = engine::Ref<UIMainManager>(&hub)] {
        const UIMainManager& h = *ref;
        // The name gains " panel" if the workshop panel is already active and " goals" if goal
        // pages exist, so a bare "Early" means that neither had happened yet.
        seen.push_back(std::string(name) + (h.workshopTutorial->ActiveSelf() ? " panel" : "") +
                       (h.battleGoalManager->allPages.empty() ? "" : " goals"));
      };
    };
  };
  HomeSections& sections = HomeSections::Of(home.start.engine);
  sections.Add({.name = "Early", .label = "EARLY", .icon = "card", .order = HomeSections::kLabOrder, .place = section("Early")});
  sections.Add({.name = "Late", .label = "LATE", .icon = "skin", .order = HomeSections::kUltraOrder, .place = section("Late")});
  home.OpenHome();
  EXPECT_EQ(seen, (std::vector<std::string>{"Early", "Late panel goals"}));
}

TEST(HomeHubTest, TheHubOffersTheShopAndTheStagePanelOfItsOwnScene) {
  HomeFixture home(Rows({{"total-runs", Int(3)}}));
  // The second pass loads the home scene anew. A hub that kept the shop or stage panel of the
  // first scene would pass at load 0 and fail at load 1.
  for (int load = 0; load < 2; ++load) {
    home.OpenHome();
    // Read again on each pass, because the hub of the previous scene is replaced by the load.
    const UIMainManager* hub = UIMainManager::instance.Get();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->shopManager.Get(), home.ui.Find("HomeCanvas/Sections/ShopScreen")->GetComponent<UIShopManager>())
        << "load " << load;
    EXPECT_EQ(hub->stageManager.Get(), home.start.engine.FindComponent<UIStageScreenManager>()) << "load " << load;
    // Without this check the shop comparison above would also pass if both sides were null.
    EXPECT_NE(hub->shopManager.Get(), nullptr);
  }
}

// Each tab is known by its own picture, and none looks like the settings gear above it.
TEST(HomeHubTest, EveryTabHasAnIconOfItsOwnApartFromTheSettingsGear) {
  HomeFixture home(Rows({{"total-runs", Int(3)}}));
  home.OpenHome();
  const engine::GameObject* gear = home.ui.Find("HomeCanvas/TopRow/SettingsBtn");
  ASSERT_NE(gear, nullptr);
  // The list starts with the gear's sprite, so the loop compares a tab with the gear and with all
  // tabs before it.
  std::vector<std::string> icons{gear->GetComponent<engine::ui::Image>()->sprite};
  const engine::GameObject* bar = home.ui.Find("HomeCanvas/TabBar");
  ASSERT_NE(bar, nullptr);
  for (const engine::GameObject* tab : bar->Children()) {
    const engine::GameObject* icon = tab->FindChild("Icon");
    // A child of the bar without an Icon is passed over here. A tab that lost its icon is still
    // caught by the count after the loop.
    if (!icon) continue;
    const std::string& sprite = icon->GetComponent<engine::ui::Image>()->sprite;
    EXPECT_EQ(std::find(icons.begin(), icons.end(), sprite), icons.end()) << tab->Name() << ": " << sprite;
    icons.push_back(sprite);
  }
  // With four sections, for example, the list must hold six sprites: four for the sections plus
  // the gear and the home tab.
  EXPECT_EQ(icons.size(), HomeSections::Of(home.start.engine).All().size() + 2) << "the gear, home and every section";
}

// Works on a bare registry without a game. After one valid Add, each refused one breaks a single
// rule: a repeated name, an empty name, "Home", which is taken although nothing here added it, and
// a section with no place function.
TEST(HomeHubTest, SectionRegistryRefusesNamelessRepeatedAndPlacelessSections) {
  HomeSections sections;
  auto place = [](engine::GameObject&, UIMainManager&) { return HomeSectionStart{}; };
  sections.Add({.name = "Lab", .place = place});
  EXPECT_THROW(sections.Add({.name = "Lab", .place = place}), std::logic_error);
  EXPECT_THROW(sections.Add({.name = "", .place = place}), std::logic_error);
  EXPECT_THROW(sections.Add({.name = "Home", .place = place}), std::logic_error);
  EXPECT_THROW(sections.Add({.name = "Cards"}), std::logic_error);
}

TEST(HomeHubTest, CoreCounterShowsWhateverTheProgress) {
  // Cores are paid from the first day (the wheel), long before the second tier.
  for (const char* stages : {"[90,39]", "[0,40]", "[90]", "[0]"}) {
    HomeFixture home(Rows({{"total-runs", Int(5)}, {"highest-stage-reached", Stages(stages)}, {"player-cores", Int(17)}}));
    home.OpenHome();
    EXPECT_TRUE(home.ui.IsShown("HomeCanvas/TopRow/Cores")) << stages;
    EXPECT_EQ(home.Text("HomeCanvas/TopRow/Cores/Amount"), "17");
  }
}

TEST(HomeHubTest, CurrencyRowStartsFromTheWalletAndFollowsItsTotals) {
  HomeFixture home(Rows({{"total-runs", Int(5)}, {"player-rubies", Int(300)}, {"player-gems", Int(12)}}));
  home.OpenHome();
  EXPECT_EQ(home.Text("HomeCanvas/TopRow/Rubies/Amount"), "300");
  EXPECT_EQ(home.Text("HomeCanvas/TopRow/Gems/Amount"), "12");
  // A negative amount goes through the same handler as a reward: 300 - 50 = 250. The label has to
  // follow without reloading the scene.
  PlayerManager::instance->playerCurrencyManager->OnRubiesRewarded(engine::Box(-50));
  PlayerManager::instance->playerCurrencyManager->OnGemsRewarded(engine::Box(8.0f));  // not an int: ignored
  EXPECT_EQ(home.Text("HomeCanvas/TopRow/Rubies/Amount"), "250");
  EXPECT_EQ(home.Text("HomeCanvas/TopRow/Gems/Amount"), "12");
}

// Covers three outcomes. After 1 run nothing is asked; after 2 the review flow opens and the save
// notes it. After 7 with failed review info no flow opens, yet the save still counts the player as
// asked, so a failure uses up the one attempt.
TEST(HomeHubTest, StoreReviewIsAskedOnceAfterTheSecondFinishedRun) {
  struct Case {
    int runs;
    engine::ReviewError infoError;
    bool asked, launched;
  } cases[] = {{1, engine::ReviewError::None, false, false},
               {2, engine::ReviewError::None, true, true},
               {7, engine::ReviewError::Unavailable, true, false}};
  for (const Case& c : cases) {
    HomeFixture home(Rows({{"total-runs", Int(c.runs)}}));
    engine::FakeServices fakes = engine::MakeFakeServices();
    // The fakes must be in place before OpenHome, because the hub requests the review info while
    // home loads.
    home.start.engine.services() = fakes.services;
    home.OpenHome();
    const std::string at = std::to_string(c.runs) + " runs";
    EXPECT_EQ(fakes.storeReview->OpenInfoRequests(), 1u) << "asked for on every home load, " << at;
    fakes.storeReview->CompleteRequestReviewInfo(c.infoError);
    // Gives the hub game time to act on the completed info before the save and the opened flows
    // are read.
    home.start.engine.StepSeconds(1.5f);
    EXPECT_EQ(home.Save().Load("has-asked-for-review", false), c.asked) << at;
    EXPECT_EQ(fakes.storeReview->OpenFlows(), c.launched ? 1u : 0u) << at;
    fakes.storeReview->CompleteLaunchReviewFlow();
    home.start.engine.StepFrames(2);
    if (c.asked) {
      EXPECT_FALSE(home.start.engine.FindComponent<UIMainManager>()->playReviewInfo) << "emptied, " << at;
    }

    // Never again on this install.
    fakes.storeReview->ClearCalls();
    home.OpenHome();
    fakes.storeReview->CompleteRequestReviewInfo();
    home.start.engine.StepSeconds(1.5f);
    EXPECT_EQ(fakes.storeReview->OpenFlows(), 0u) << at;
  }
}

// With 1 finished run the start leads to TutorialScene2 and leaves is-mid-run unset, so quitting
// there offers no resume. The other counts aim at GameplayScene and are marked.
TEST(HomeHubTest, StartRoutesTheSecondRunToTheTutorialAndMarksOtherRuns) {
  struct Case {
    int finishedRuns;
    const char* target;
    bool marked;
  } cases[] = {
      {0, "GameplayScene", true}, {1, "TutorialScene2", false}, {2, "GameplayScene", true}, {7, "GameplayScene", true}};
  for (const Case& c : cases) {
    HomeFixture home(Rows({{"total-runs", Int(c.finishedRuns)}}));
    home.OpenHome();
    PlayerManager& profile = *PlayerManager::instance;
    profile.SetIsLoadingRun(true);  // left over from a resume earlier in this launch
    // Called directly rather than clicked, since at 1 run the first-run panel covers the button.
    home.start.engine.FindComponent<UIMainManager>()->StartBtnClicked();
    EXPECT_EQ(profile.sceneToLoad, c.target) << c.finishedRuns << " runs";
    EXPECT_EQ(home.Save().Load("is-mid-run", false), c.marked) << c.finishedRuns << " runs";
    EXPECT_FALSE(profile.isLoadingRun) << "a started run restores nothing";
    // The scene change takes effect on the next step, not inside the click handler.
    home.start.engine.Step();
    EXPECT_EQ(home.start.Scene(), "LoadScene");
    // With no finished runs the target is GameplayScene, but the loading scene leads to
    // TutorialScene1 instead.
    ASSERT_TRUE(home.start.StepUntilScene(c.finishedRuns == 0 ? "TutorialScene1" : c.target));
  }
}

TEST(HomeHubTest, StartWaitsWhileTheResumePopupIsOpenSoTheSavedRunIsNotOverwritten) {
  HomeFixture home(Rows({{"total-runs", Int(4)},
                         {"is-mid-run", Bool(true)},
                         {"mid-run-stage-num", Int(12)},
                         {"mid-run-rubies", {"float", "40.0"}}}));
  home.OpenHome();
  ASSERT_TRUE(home.ui.IsShown("HomeCanvas/MidRunPopup"));
  EXPECT_FALSE(home.ui.Click(kHomeStart)) << "the popup covers the start button";
  // Calls the handler past the covering popup, so the handler itself must refuse to start, not
  // just the layout.
  home.start.engine.FindComponent<UIMainManager>()->StartBtnClicked();
  // A scene change asked for by the handler would have taken effect within these frames.
  home.start.engine.StepFrames(3);
  EXPECT_EQ(home.start.Scene(), "HomeScene");
  // The fallback values 1 and 0 differ from the seeded 12 and 40, so a cleared row fails the test
  // as surely as an overwritten one.
  EXPECT_EQ(home.Save().Load("mid-run-stage-num", 1), 12);
  EXPECT_FLOAT_EQ(home.Save().Load("mid-run-rubies", 0.0f), 40.0f);
}

}  // namespace
