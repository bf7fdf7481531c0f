/*
 * Launches home from saved stage progress and checks the battle goal window: the state of its
 * reward cells, the unclaimed count behind the button's dot, claiming and paging. Progress builds
 * the rows, GoalsHome opens home with them and gets past the first-run panels, and Cell turns a
 * page, a stage and a kind into the path used for both clicks and state lookups. Cell states and
 * the count are ready as soon as home is open, while clicks on cells need Open first. The claim
 * test feeds the rows left by one launch into a second to show what was saved.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/UIRewardPopupManager.h"
#include "home/HomeFixture.h"
#include "home/SOBattleGoal.h"
#include "home/UIBattleGoalManager.h"
#include "home/UIMainManager.h"
#include "profile/PlayerCurrencyManager.h"

namespace {

constexpr const char* kWindow = "HomeCanvas/BattleGoalWindow/Content/Panel/";
constexpr const char* kButton = "HomeCanvas/Sections/HomeScreen/BattleGoalBtn/";

engine::SaveBackend::Row Stages(const std::string& list) { return {"list<int>", list}; }

// The stage is the one the goal asks for, not its index: Cell(0, 25, "Free") ends in
// Pages/Page0/List/Content/Stage25/Free.
std::string Cell(int page, int stage, const char* kind) {
  return std::string(kWindow) + "Pages/Page" + std::to_string(page) + "/List/Content/Stage" + std::to_string(stage) + "/" + kind;
}

struct GoalsHome : HomeFixture {
  explicit GoalsHome(GameTestStart::SaveRows rows) : HomeFixture(std::move(rows)) {
    OpenHome();
    PassFirstRunPanels(ui);
  }
  UIBattleGoalManager& Window() { return *UIMainManager::instance->battleGoalManager.Get(); }
  // Works before the window is opened, as the first test relies on, but the path has to name an
  // existing cell, as the result of Find is used directly.
  UIBattleGoalRewardContainer& CellOf(int page, int stage, const char* kind) {
    return *ui.Find(Cell(page, stage, kind))->GetComponent<UIBattleGoalRewardContainer>();
  }
  void Open() {
    ui.Click(std::string(kButton) + "Btn");
    start.engine.StepFrames(20);
  }
};

// The list holds one highest stage per tier, first tier first; tier counts from 0 and is the page
// the window opens on.
GameTestStart::SaveRows Progress(const std::string& stages, int tier = 0) {
  GameTestStart::SaveRows rows = ReturningPlayer(4);
  rows["highest-stage-reached"] = Stages(stages);
  rows["selected-tier"] = {"int", std::to_string(tier)};
  return rows;
}

}  // namespace

// The first tier's goals stand at 10, 25, 50, 75 and 100.
TEST(BattleGoals, StageReachedSetsTheCellStatesAndTheDot) {
  GoalsHome home(Progress("[25,0,0,0,0]"));
  // Goals 10 and 25 are reached, each with a free and a premium reward: 2 x 2 = 4.
  EXPECT_EQ(home.Window().unclaimedRewardNum, 4);
  EXPECT_TRUE(home.ui.IsShown(std::string(kButton) + "Dot"));
  using State = UIBattleGoalRewardContainer::State;
  for (const char* kind : {"Free", "Premium"}) {
    EXPECT_EQ(home.CellOf(0, 10, kind).GetState(), State::Claimable);
    EXPECT_EQ(home.CellOf(0, 25, kind).GetState(), State::Claimable);  // equal to the requirement
    EXPECT_EQ(home.CellOf(0, 50, kind).GetState(), State::Locked);
  }
  home.Open();
  EXPECT_TRUE(home.ui.IsInteractable(Cell(0, 25, "Free")));
  EXPECT_FALSE(home.ui.IsInteractable(Cell(0, 50, "Free")));
  // Currency cells show the bare amount.
  EXPECT_EQ(home.Text(Cell(0, 10, "Free") + "/Title"), "40");
}

TEST(BattleGoals, NoRewardWaitingHidesTheDot) {
  GoalsHome home(Progress("[9,0,0,0,0]"));
  EXPECT_EQ(home.Window().unclaimedRewardNum, 0);
  EXPECT_FALSE(home.ui.IsShown(std::string(kButton) + "Dot"));
}

TEST(BattleGoals, ClaimGrantsSavesShowsThePopupAndStaysClaimedAfterARestart) {
  // Declared outside the block so the rows outlive the first game, which is gone before the second
  // one starts from them.
  GameTestStart::SaveRows rows = Progress("[25,0,0,0,0]");
  {
    GoalsHome home(rows);
    home.Open();
    const int gems = PlayerManager::instance->playerCurrencyManager->gems;
    home.ui.Click(Cell(0, 10, "Free"));  // 40 gems
    EXPECT_EQ(PlayerManager::instance->playerCurrencyManager->gems, gems + 40);
    EXPECT_TRUE(home.Save().Load("battlegoal-tier0-0-free-isClaimed", false));
    EXPECT_EQ(home.Window().unclaimedRewardNum, 3);
    EXPECT_FALSE(home.ui.IsInteractable(Cell(0, 10, "Free")));
    EXPECT_TRUE(home.ui.IsShown(Cell(0, 10, "Free") + "/Claimed"));
    home.start.engine.StepFrames(5);
    // The popup names the reward by its own title.
    const SOPlayerReward& reward = *home.Window().battleGoalsByTier[0]->battleGoals[0]->freeReward->playerReward;
    EXPECT_EQ(home.Text("PersistentUICanvas/RewardToast/Content/Card/RewardText"), reward.GetRewardTitle());
    auto& backend = dynamic_cast<engine::MemorySaveBackend&>(home.Save().Backend());
    rows = backend.Rows();
  }
  GoalsHome again(rows);
  EXPECT_EQ(again.CellOf(0, 10, "Free").GetState(), UIBattleGoalRewardContainer::State::Claimed);
  EXPECT_EQ(again.Window().unclaimedRewardNum, 3);
}

// Tier and goal count from 0. The keys are what a save remembers claims by, so another format
// would make old claims claimable again.
TEST(BattleGoals, KeysAreBuiltFromTierAndGoalIndex) {
  GoalsHome home(Progress("[0,0,0,0,0]"));
  const auto& tiers = home.Window().battleGoalsByTier;
  ASSERT_GE(tiers.size(), 2u);
  ASSERT_GE(tiers[1]->battleGoals.size(), 3u);
  EXPECT_EQ(tiers[1]->battleGoals[2]->premiumReward->ClaimedKey(), "battlegoal-tier1-2-premium-isClaimed");
  EXPECT_EQ(tiers[0]->battleGoals[0]->freeReward->ClaimedKey(), "battlegoal-tier0-0-free-isClaimed");
}

// A claimed reward of a goal the tier no longer reaches (the debug menu lowers stages) was never
// waiting: it must not pull the count below the cells that are.
TEST(BattleGoals, ClaimedCellOfAGoalNoLongerReachedLeavesTheCountAlone) {
  {
    GameTestStart::SaveRows rows = Progress("[25,0,0,0,0]");
    rows["battlegoal-tier0-2-free-isClaimed"] = {"bool", "true"};     // the goal at 50
    rows["battlegoal-tier0-0-premium-isClaimed"] = {"bool", "true"};  // the goal at 10
    GoalsHome home(rows);
    // Four rewards are within reach and one of them is claimed, which leaves 3; taking off the
    // claimed one at 50 too would give 2.
    EXPECT_EQ(home.Window().unclaimedRewardNum, 3);
    EXPECT_EQ(home.CellOf(0, 50, "Free").GetState(), UIBattleGoalRewardContainer::State::Claimed);
    EXPECT_TRUE(home.ui.IsShown(std::string(kButton) + "Dot"));
  }

  GameTestStart::SaveRows lowered = Progress("[5,0,0,0,0]");
  lowered["battlegoal-tier0-2-free-isClaimed"] = {"bool", "true"};
  GoalsHome low(lowered);
  // Nothing is reached at stage 5, so taking off the claimed reward would give -1.
  EXPECT_EQ(low.Window().unclaimedRewardNum, 0);
  EXPECT_FALSE(low.ui.IsShown(std::string(kButton) + "Dot"));
}

// Pages and list entries count from 0, so "fourth" is index 3. The step to it reads the fourth
// tier's own best: 59 stays on page 2, 60 goes to page 3. The list has five entries but the window
// four pages, so the last page is 3.
TEST(BattleGoals, PagingRules) {
  struct Case {
    const char* name;
    const char* stages;
    int selected;
    int presses;  // > 0: next, < 0: previous
    int page;
  } cases[] = {
      {"opens on the selected tier", "[99,99,99,0,0]", 2, 0, 2},
      {"previous from the third", "[99,99,99,0,0]", 2, -1, 1},
      {"previous stops at the first", "[99,0,0,0,0]", 0, -3, 0},
      {"first to third needs nothing", "[0,0,0,0,0]", 0, 2, 2},
      {"third to fourth needs 60 on the fourth", "[99,99,99,59,0]", 2, 1, 2},
      {"fourth opens at 60", "[99,99,99,60,0]", 2, 1, 3},
      {"next stops at the last", "[99,99,99,99,99]", 3, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GoalsHome home(Progress(c.stages, c.selected));
    home.Open();
    // With 0 presses this picks PrevBtn, but the loop below then never clicks.
    const std::string button = std::string(kWindow) + (c.presses > 0 ? "NextBtn" : "PrevBtn");
    for (int i = 0; i < std::abs(c.presses); ++i) home.ui.Click(button);
    EXPECT_EQ(home.Window().currPageIndex, c.page);
    EXPECT_EQ(home.Text(std::string(kWindow) + "Tier"), "Tier " + std::to_string(c.page + 1));
    for (int p = 0; p < 4; ++p)
      EXPECT_EQ(home.ui.IsShown(std::string(kWindow) + "Pages/Page" + std::to_string(p)), p == c.page) << p;
  }
}
