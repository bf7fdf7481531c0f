#include <gtest/gtest.h>

#include "AutoplayHome.h"
#include "AutoplayWheel.h"
#include "home/HomeFixture.h"
#include "rewards/UIChanceWheelManager.h"
#include "skins/PlayerSkinManager.h"

namespace {

// The market's priciest item grants a skin, which the reward popup shows over every screen: the
// visit closes it, so the market's back button and the next visits still reach their buttons.
TEST(AutoplayMarketTest, ASkinBoughtInTheMarketHasItsRewardPopupClosedAndTheVisitEndsAtHome) {
  HomeFixture home(Rows({{"total-runs", {"int", "6"}},
                         {"player-gems", {"int", "1400"}},
                         {"highest-stage-reached", {"list<int>", "[30,0,0,0,0]"}},
                         {"is-skin-section-unlocked", {"bool", "true"}}}));
  home.OpenHome();
  AutoplayWheel wheel(home.start.engine);
  const AutoplayWheel::Visit visit = wheel.VisitWheelAndMarket();

  EXPECT_EQ(visit.bought, 6) << "every item, the skin last";
  const PlayerManager& profile = *PlayerManager::instance;
  EXPECT_TRUE(profile.playerSkinManager->IsSkinUnlocked("SKIN002", 0));
  EXPECT_FALSE(home.ui.IsShown(autoplay_home::kRewardPopup));
  EXPECT_FALSE(home.ui.IsShown("HomeCanvas/MarketScreen/Content")) << "the back button was reached";
  EXPECT_EQ(wheel.TakeError(), "");
  EXPECT_TRUE(home.ui.Click(autoplay_home::kStartButton)) << "home answers presses again";
}

// A skin won on the wheel shows its toast once the wheel stops, over the wheel: the visit reads it
// before closing the wheel, so the wheel does not stay open over home for every later run.
TEST(AutoplayMarketTest, AWheelPrizesToastIsReadBeforeTheWheelIsClosed) {
  // Every prize of today won but the Verdant line (slot 8): the free spin lands there.
  HomeFixture home(Rows({{"total-runs", {"int", "3"}},
                         {"highest-stage-reached", {"list<int>", "[40,0,0,0,0]"}},
                         {UIChanceWheelManager::LAST_SPIN_RESET_KEY, {"datetime", "\"2026-05-02T00:00:00.0000000\""}},
                         {UIChanceWheelManager::CLAIMED_PRIZES_KEY, {"list<int>", "[0,1,2,3,4,5,6,7]"}}}));
  home.OpenHome();
  AutoplayWheel wheel(home.start.engine);
  const AutoplayWheel::Visit visit = wheel.VisitWheelAndMarket();

  EXPECT_EQ(visit.spins, 1);
  EXPECT_TRUE(PlayerSkinManager::instance->IsSkinUnlocked("SKIN004", 0));
  EXPECT_EQ(wheel.TakeError(), "");
  EXPECT_FALSE(home.ui.IsShown(autoplay_home::kRewardPopup));
  EXPECT_FALSE(home.ui.IsShown("HomeCanvas/Wheel/Content/Panel")) << "the wheel was closed";
  EXPECT_TRUE(home.ui.Click(autoplay_home::kStartButton)) << "home answers presses again";
}

}  // namespace
