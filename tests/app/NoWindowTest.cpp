#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameApp.h"
#include "ScopedEnv.h"

#ifdef STAGEFRONT_HAS_WINDOW
#include "engine/window/WindowApp.h"

// SDL's X11 driver, failing to reach a display, leaves libdbus's global state behind: the library
// keeps it until its own shutdown call, which SDL leaves to the application on purpose.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace {

struct NoDisplay {
  const char* what;
  std::vector<std::pair<std::string, std::optional<std::string>>> env;
  const char* why;  // a part of the line
};

}  // namespace

// Asked for a window where none can be seen, the game says why in one line, points at --headless
// and ends at once with a failure: it never plays on invisibly.
TEST(NoWindowTest, EndsAtOnceWithOneLineSuggestingHeadless) {
  const std::vector<NoDisplay> cases = {
      {"no display named", {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", "x11"}},
       "no display"},
      {"an X display that is not there",
       {{"DISPLAY", ":97"}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", "x11"}},
       "cannot reach the display"},
      {"an X display that is not there, SDL left to choose its driver",
       {{"DISPLAY", ":97"}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}},
       "cannot reach the display :97"},
      {"a Wayland display that is not there",
       {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", "stagefront-test-none"}, {"SDL_VIDEODRIVER", "wayland"}},
       "cannot reach the display"},
      {"the dummy driver", {{"DISPLAY", ":0"}, {"SDL_VIDEODRIVER", "dummy"}}, "SDL_VIDEODRIVER=dummy shows no window"},
  };
  for (const NoDisplay& c : cases) {
    ScopedEnv env(c.env);
    EXPECT_FALSE(engine::window::HasDisplay()) << c.what;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, std::vector<std::string>{"--frames", "5", "--seed", "3"}}) {
      ::testing::internal::CaptureStdout();
      ::testing::internal::CaptureStderr();
      const int code = RunStagefront(args);
      const std::string err = ::testing::internal::GetCapturedStderr();
      const std::string out = ::testing::internal::GetCapturedStdout();
      EXPECT_NE(code, 0) << c.what;
      EXPECT_EQ(out, "") << c.what << ": nothing ran";
      EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << c.what << ": " << err;
      EXPECT_EQ(err.rfind("stagefront: cannot open a window: ", 0), 0u) << err;
      EXPECT_NE(err.find(c.why), std::string::npos) << c.what << ": " << err;
      EXPECT_NE(err.find("--headless"), std::string::npos) << err;
    }
  }
}

// The modes that need no window run where there is none.
TEST(NoWindowTest, HeadlessModesRunWithoutADisplay) {
  ScopedEnv env({{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", "x11"},
                 {"XDG_DATA_HOME", ::testing::TempDir() + "/no-window-test"}});
  ::testing::internal::CaptureStdout();
  const int code = RunStagefront({"--headless", "--frames", "5", "--seed", "3"});
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(code, 0) << out;
  EXPECT_NE(out.find("after 5 frames"), std::string::npos) << out;
}
#endif
