#include <gtest/gtest.h>

#include "AutoplaySettings.h"
#include "home/HomeFixture.h"
#include "home/UIMainSettingsManager.h"

namespace {

// Autoplay looks at the settings once, flipping a switch and back, and leaves the player's choice.
TEST(AutoplaySettingsTest, TheVisitHappensOnceAndLeavesTheSoundSwitchAsItWas) {
  for (bool soundOn : {true, false}) {
    HomeFixture home(Rows({{"total-runs", {"int", "5"}}, {kSFXUnmutedKey, {"bool", soundOn ? "true" : "false"}}}));
    home.OpenHome();
    PassFirstRunPanels(home.ui);
    AutoplaySettingsScreen visit(home.start.engine);
    EXPECT_TRUE(visit.VisitOnce()) << visit.TakeError();
    EXPECT_EQ(visit.TakeError(), "");
    EXPECT_EQ(home.Save().Load(kSFXUnmutedKey, !soundOn), soundOn);
    EXPECT_FALSE(home.ui.IsShown("HomeCanvas/SettingsScreen/Panel")) << "back home";
    EXPECT_TRUE(home.ui.IsShown(kHomeStart));
    EXPECT_FALSE(visit.VisitOnce()) << "only once";
  }
}

}  // namespace
