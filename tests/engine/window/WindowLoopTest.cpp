#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "FrontEndTestScene.h"
#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"
#include "engine/window/Letterbox.h"
#include "engine/window/WindowApp.h"

using namespace engine;
using namespace engine::window;

namespace {

// Where a UI object's centre is in window pixels (y down), for a window of that size.
Vec2 WindowPointOf(Scene& scene, const char* path, int windowW, int windowH) {
  GameObject* btn = scene.FindPath(path);
  const ui::Rect r = btn->GetComponent<ui::UIRect>()->ScreenRect();
  const Vec2 canvas = Screen::Of(scene.GetEngine()).Size();
  return Letterbox::Fit(windowW, windowH, canvas).ToOutput({r.Center().x, canvas.y - r.Center().y});
}

void PushMouse(Uint32 type, Vec2 at) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = static_cast<Sint32>(std::lround(at.x));
  e.button.y = static_cast<Sint32>(std::lround(at.y));
  SDL_PushEvent(&e);
}

void PushQuit() {
  SDL_Event q{};
  q.type = SDL_QUIT;
  SDL_PushEvent(&q);
}

// Plays the part of a person at the window: pushes SDL events at set frames, and notes what the
// game saw (K presses, application pause calls).
class Person : public Component {
 public:
  int kPresses = 0;
  std::vector<bool> pauses;
  float longestFrame = 0, shortestFrame = 1;
  uint64_t quitAtFrame = 10;  // 0: never

 protected:
  void OnFrame() override {
    Engine& e = GetEngine();
    if (e.input().GetKeyDown('K')) ++kPresses;
    longestFrame = std::max(longestFrame, e.time().unscaledDeltaTime());
    shortestFrame = std::min(shortestFrame, e.time().unscaledDeltaTime());
    const uint64_t f = e.FrameCount();
    if (f == 3 || f == 4)
      PushMouse(f == 3 ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                WindowPointOf(GetScene(), frontend_test::kPlayButton, 540, 960));
    if (f == 5 || f == 6) Key(f == 5 ? SDL_KEYDOWN : SDL_KEYUP, SDLK_k);
    if (f == 7) Window(SDL_WINDOWEVENT_FOCUS_LOST);
    if (f == 8) Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    if (f == quitAtFrame) PushQuit();
  }
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }

 private:
  void Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
  }
  void Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    SDL_PushEvent(&e);
  }
};

// Real time that moves only as the test says: each reading is the next of a list of times (in
// frames of 1/60 s); past the end the engine is told to quit. Notes the frame count at each reading,
// so a test sees how many frames each pass of the loop stepped.
struct FakeRealTime {
  FakeRealTime(Engine& e, std::vector<double> readings = {}) : engine(e), framesAt(std::move(readings)) {}
  Engine& engine;
  std::vector<double> framesAt;  // the readings, in frames
  std::vector<uint64_t> frameCountAtReading;
  std::vector<double> waits;
  std::function<void(size_t reading)> atReading;  // the window's SDL is up by then: events can be pushed
  size_t next = 0;

  void Into(WindowDef& def) {
    def.realSeconds = [this] {
      if (atReading) atReading(frameCountAtReading.size());
      frameCountAtReading.push_back(engine.FrameCount());
      if (next >= framesAt.size()) {
        engine.Quit();
        return framesAt.empty() ? 0.0 : framesAt.back() / 60.0;
      }
      return framesAt[next++] / 60.0;
    };
    def.wait = [this](double seconds) { waits.push_back(seconds); };
  }
  // Frames stepped by each pass: the differences of the counts at consecutive readings.
  std::vector<int> StepsPerPass() const {
    std::vector<int> out;
    for (size_t i = 2; i < frameCountAtReading.size(); ++i)
      out.push_back(static_cast<int>(frameCountAtReading[i] - frameCountAtReading[i - 1]));
    return out;
  }
};

class WindowLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(HasDisplay()) << "tests run with SDL_VIDEODRIVER=dummy";
    engine.RegisterScene("FrontEnd", [this](Scene& s) {
      frontend_test::Build(s, &clicks);
      if (withPerson) person = &s.CreateObject("Person").AddComponent<Person>();
    });
    def.sound = false;
  }
  void Load() { engine.LoadSceneNow("FrontEnd"); }

  Engine engine;
  int clicks = 0;
  bool withPerson = true;
  Person* person = nullptr;
  WindowDef def;
};

}  // namespace

// The window's frame loop on SDL's dummy video driver: events reach the UI, the input state and
// the application-pause calls; closing the window quits.
TEST_F(WindowLoopTest, EventsReachTheGameAndCloseQuits) {
  Load();
  FakeRealTime clock(engine);
  for (int i = 0; i <= 200; ++i) clock.framesAt.push_back(i);  // one frame per pass
  clock.Into(def);
  def.maxFrames = 200;  // a guard: the quit event comes long before
  def.screenshotOnExit = (std::filesystem::path(::testing::TempDir()) / "window_closed.png").string();
  std::filesystem::remove(def.screenshotOnExit);
  ASSERT_EQ(RunWindowed(engine, def), 0);
  EXPECT_TRUE(std::filesystem::exists(def.screenshotOnExit)) << "closing the window still writes the picture";
  EXPECT_TRUE(engine.QuitRequested());
  EXPECT_EQ(engine.FrameCount(), 10u);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(person->kPresses, 1);
  EXPECT_EQ(person->pauses, (std::vector<bool>{true, false}));
  EXPECT_EQ(engine.onRender, nullptr) << "the window's drawing is unhooked when it closes";
}

// Real time in uneven slices still steps whole frames of the engine's fixed time: short slices are
// saved up, long ones step several frames before one picture, and a stall steps at most the
// catch-up limit and drops the rest instead of racing to make it up.
TEST_F(WindowLoopTest, StepsWholeFixedFramesWhateverTheRealTime) {
  Load();
  person->quitAtFrame = 0;
  def.maxCatchUpFrames = 4;
  // Readings (in frames): the loop's start, then one per pass.
  FakeRealTime clock(engine, {0, /*pass 1*/ 0, 0.5, 1.0, 3.5, /*stall*/ 63.5, 64.51, 65.5, 66.51, 66.51});
  clock.Into(def);
  ASSERT_EQ(RunWindowed(engine, def), 0);
  // Pass 1 steps the first frame at once; 0.5 is saved, 1.0 completes a frame; 2.5 steps two and
  // keeps half; the 60-frame stall steps four and drops the rest; 1.01 is a refresh a hair long
  // (one frame); 0.99 a hair short (one frame); 1.01 again; nothing passes, nothing is stepped.
  EXPECT_EQ(clock.StepsPerPass(), (std::vector<int>{1, 0, 1, 2, 4, 1, 1, 1, 0}));
  EXPECT_FLOAT_EQ(person->longestFrame, engine.FrameTime());
  EXPECT_FLOAT_EQ(person->shortestFrame, engine.FrameTime());
  ASSERT_FALSE(clock.waits.empty()) << "a pass with no frame due waits instead of spinning";
  EXPECT_NEAR(clock.waits[0], 0.5 / 60.0, 1e-9);
}

// --frames counts game frames, not passes of the loop, and stops in the middle of a catch-up.
TEST_F(WindowLoopTest, MaxFramesStopsMidCatchUpAndWritesTheScreenshot) {
  Load();
  FakeRealTime clock(engine, {0, 0, 5, 10});
  clock.Into(def);
  def.maxFrames = 7;
  def.screenshotOnExit = (std::filesystem::path(::testing::TempDir()) / "window_last_frame.png").string();
  std::filesystem::remove(def.screenshotOnExit);
  ASSERT_EQ(RunWindowed(engine, def), 0);
  EXPECT_EQ(engine.FrameCount(), 7u);
  EXPECT_TRUE(std::filesystem::exists(def.screenshotOnExit));
}

// A landscape window shows the portrait game letterboxed, and a press goes where it is seen: on
// the bars it does nothing, on the button's picture it clicks.
TEST_F(WindowLoopTest, LandscapeWindowMapsTheMouseThroughTheLetterbox) {
  withPerson = false;
  Load();
  def.width = 1280;
  def.height = 720;
  const Vec2 button = WindowPointOf(engine.ActiveScene(), frontend_test::kPlayButton, def.width, def.height);
  const Letterbox box = Letterbox::Fit(def.width, def.height);
  ASSERT_GT(box.view.x, 100) << "bars left and right";
  const Vec2 onBar{box.view.x * 0.5f, button.y};
  FakeRealTime clock(engine);
  for (int i = 0; i <= 8; ++i) clock.framesAt.push_back(i);
  int clicksBeforeButton = -1;
  clock.atReading = [&](size_t reading) {
    if (reading == 1) {
      PushMouse(SDL_MOUSEBUTTONDOWN, onBar);
      PushMouse(SDL_MOUSEBUTTONUP, onBar);
    }
    if (reading == 4) {
      clicksBeforeButton = clicks;
      PushMouse(SDL_MOUSEBUTTONDOWN, button);
      PushMouse(SDL_MOUSEBUTTONUP, button);
    }
  };
  clock.Into(def);
  def.screenshotOnExit = (std::filesystem::path(::testing::TempDir()) / "window_landscape.png").string();
  ASSERT_EQ(RunWindowed(engine, def), 0);
  EXPECT_EQ(clicksBeforeButton, 0) << "a press on the bars";
  EXPECT_EQ(clicks, 1) << "a press on the button's picture";
}

// A window that cannot open plays nothing: the reason comes back in one line and no frame runs.
TEST_F(WindowLoopTest, AWindowThatCannotOpenRunsNoFrame) {
  Load();
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  std::string error;
  const int code = RunWindowed(engine, def, &error);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  EXPECT_EQ(code, 1);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  EXPECT_EQ(engine.FrameCount(), 0u);
  EXPECT_EQ(engine.onRender, nullptr);
}
