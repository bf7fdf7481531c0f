#include <gtest/gtest.h>

#include <string>

#include "engine/window/WindowApp.h"

namespace {

using engine::window::WhyDriverShowsNothing;

// SDL, failing to reach the named display, quietly takes a driver that draws nowhere; the game must
// read that as no display rather than play on unseen.
TEST(VideoDriverTest, OnlyDriversThatPutWindowsOnAScreenCount) {
  struct Case {
    const char* driver;
    bool shows;
  } cases[] = {{"x11", true},     {"wayland", true}, {"KMSDRM", true}, {"windows", true},
               {"offscreen", false}, {"dummy", false}, {"evdev", false}};
  for (const Case& c : cases) {
    const std::string why = WhyDriverShowsNothing(c.driver);
    EXPECT_EQ(why.empty(), c.shows) << c.driver << ": " << why;
    if (!c.shows) {
      EXPECT_EQ(why.rfind("cannot reach the display", 0), 0u) << why;
      EXPECT_NE(why.find(c.driver), std::string::npos) << why;
    }
  }
  EXPECT_FALSE(WhyDriverShowsNothing(nullptr).empty());
}

}  // namespace
