/*
 * Checks the stage panel of the home screen: changing the tier, the texts that follow it, and the
 * gem offer that comes and goes with time. A test starts the game from a crafted stage list and
 * selected tier, acts on the panel, and compares the profile, the save and the texts. The offer
 * test moves a fake clock by hand, separately from the frames it steps.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Clock.h"
#include "home/HomeFixture.h"
#include "home/UIStageScreenManager.h"
#include "profile/PlayerTrackedStats.h"

namespace {

using Row = engine::SaveBackend::Row;

Row Int(int v) { return {"int", std::to_string(v)}; }

std::string Panel(const char* field) { return std::string(kHomeStagePanel) + field; }

// The stages are the raw text of the saved list, one entry per tier, and the tier is a zero-based
// index into it. Five finished runs make this a returning player.
HomeFixture Home(const std::string& stages, int tier) {
  return HomeFixture(Rows({{"total-runs", Int(5)}, {"highest-stage-reached", {"list<int>", stages}}, {"selected-tier", Int(tier)}}));
}

TEST(StagePanelTest, TierUpOpensAtStageSixtyOfTheSelectedTierAndRefusesOtherwise) {
  struct Case {
    const char* stages;
    int tier;
    const char* button;
    int tierAfter;
    const char* message;  // "" : none
  } cases[] = {
      {"[59,7,0,0,0]", 0, "TierUpBtn", 0, "Unlocked after reaching stage 60 on tier 1"},
      {"[60,7,0,0,0]", 0, "TierUpBtn", 1, ""},
      {"[90,59,0,0,0]", 1, "TierUpBtn", 1, "Unlocked after reaching stage 60 on tier 2"},
      {"[90,90,90,90,90]", 4, "TierUpBtn", 4, "Highest tier reached! More content is coming."},
      {"[0,0,0,0,0]", 0, "TierDownBtn", 0, ""},
      {"[90,7,0,0,0]", 1, "TierDownBtn", 0, ""},
  };
  // The entry of the selected tier decides, not the best one: [90,59,0,0,0] on index 1 is refused
  // for its 59 despite the 90 before it. On index 4, the last, going up is refused with another
  // message although 90 is enough. Going down from index 0 does nothing and shows no message.
  for (const Case& c : cases) {
    HomeFixture home = Home(c.stages, c.tier);
    home.OpenHome();
    const std::string at = std::string(c.stages) + " tier " + std::to_string(c.tier) + " " + c.button;
    ASSERT_TRUE(home.ui.Click(Panel(c.button))) << at;
    EXPECT_EQ(PlayerManager::instance->playerTrackedStats->currentTierSelected, c.tierAfter) << at;
    EXPECT_EQ(home.Save().Load("selected-tier", 0), c.tierAfter) << at;
    EXPECT_EQ(home.ui.IsShown("PersistentUICanvas/MessageToast/Content"), c.message[0] != '\0') << at;
    if (c.message[0] != '\0') {
      EXPECT_EQ(home.Text(kMessageText), c.message) << at;
    }
    EXPECT_EQ(home.Text(Panel("Tier")), "Tier " + std::to_string(c.tierAfter + 1)) << at;
  }
}

TEST(StagePanelTest, TextsFollowTheSelectedTier) {
  HomeFixture home = Home("[60,23,0,0,0]", 0);
  home.OpenHome();
  EXPECT_EQ(home.Text(Panel("HighestStage")), "60");
  EXPECT_EQ(home.Text(Panel("TierBonus")), "<sprite name=ruby>x1.00");
  // Past stage 25 the skins section is open: the starting variant's 1.25 counts.
  EXPECT_EQ(home.Text(Panel("TotalBonus")), "<sprite name=ruby>x7.50");
  ASSERT_TRUE(home.ui.Click(Panel("TierUpBtn")));
  EXPECT_EQ(home.Text(Panel("Tier")), "Tier 2");
  EXPECT_EQ(home.Text(Panel("HighestStage")), "23");
  EXPECT_EQ(home.Text(Panel("TierBonus")), "<sprite name=ruby>x1.60");
  // Only the tier factor has changed: 7.50 times 1.60 is 12.00. The other factors in the total
  // stay the same when the tier moves.
  EXPECT_EQ(home.Text(Panel("TotalBonus")), "<sprite name=ruby>x12.00");
}

TEST(StagePanelTest, GemOfferShowsAtFirstAndReturnsFiveMinutesAfterItPaid) {
  HomeFixture home = Home("[0,0,0,0,0]", 0);
  auto& clock = dynamic_cast<engine::FakeClock&>(home.start.engine.clock());
  // Set before home opens, so the first look at the offer and the time saved on payment both use
  // this clock.
  clock.Set(engine::DateTime::FromCivil(2026, 5, 2, 12, 0, 0));
  home.OpenHome();
  ASSERT_TRUE(home.ui.IsShown(Panel("GemOfferBtn"))) << "first home load of an install";

  auto* panel = home.start.engine.FindComponent<UIStageScreenManager>();
  panel->HomeGemBtnRewarded();
  EXPECT_FALSE(home.ui.IsShown(Panel("GemOfferBtn")));
  EXPECT_EQ(home.Save().Load("last-home-ad-watched", engine::DateTime{}), clock.Now());
  // A second payment of the same showing is refused: the saved time stays.
  clock.Set(engine::DateTime::FromCivil(2026, 5, 2, 12, 3, 0));
  panel->HomeGemBtnRewarded();
  EXPECT_EQ(home.Save().Load("last-home-ad-watched", engine::DateTime{}), engine::DateTime::FromCivil(2026, 5, 2, 12, 0, 0));

  clock.Set(engine::DateTime::FromCivil(2026, 5, 2, 12, 4, 59));
  // Stepping frames does not move the fake clock, so the panel still reads 12:04:59 after three
  // seconds of frames, one second short of the five minutes.
  home.start.engine.StepSeconds(3);
  EXPECT_FALSE(home.ui.IsShown(Panel("GemOfferBtn")));
  clock.Set(engine::DateTime::FromCivil(2026, 5, 2, 12, 5, 0));
  // The panel has to look at the clock again by itself within these 1.1 seconds; no click or scene
  // load prompts it.
  home.start.engine.StepSeconds(1.1f);
  EXPECT_TRUE(home.ui.IsShown(Panel("GemOfferBtn"))) << "back without leaving the home screen";

  // Across launches too: the time is saved. A clock set back keeps it hidden.
  panel->HomeGemBtnRewarded();
  // The last payment was saved at 12:05, so the time since then is now minus 65 minutes, which
  // must not count as five minutes passed.
  clock.Set(engine::DateTime::FromCivil(2026, 5, 2, 11, 0, 0));
  home.OpenHome();
  EXPECT_FALSE(home.ui.IsShown(Panel("GemOfferBtn")));
}

}  // namespace
