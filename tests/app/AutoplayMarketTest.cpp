#include <gtest/gtest.h>

#include "AutoplayHome.h"
#include "AutoplayWheel.h"
#include "home/HomeFixture.h"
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

}  // namespace
