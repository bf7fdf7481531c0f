#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "FrontEndTestScene.h"
#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"
#include "engine/window/WindowApp.h"

using namespace engine;
using namespace engine::window;

namespace {

// Plays the part of a person at the window: pushes SDL events at set frames, and notes what the
// game saw (K presses, application pause calls).
class Person : public Component {
 public:
  int kPresses = 0;
  std::vector<bool> pauses;
  float longestFrame = 0;

 protected:
  void OnFrame() override {
    Engine& e = GetEngine();
    if (e.input().GetKeyDown('K')) ++kPresses;
    longestFrame = std::max(longestFrame, e.time().unscaledDeltaTime());
    const uint64_t f = e.FrameCount();
    if (f == 3 || f == 4) Mouse(f == 3 ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP);
    if (f == 5 || f == 6) Key(f == 5 ? SDL_KEYDOWN : SDL_KEYUP, SDLK_k);
    if (f == 7) Window(SDL_WINDOWEVENT_FOCUS_LOST);
    if (f == 8) Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    if (f == 10) {
      SDL_Event q{};
      q.type = SDL_QUIT;
      SDL_PushEvent(&q);
    }
  }
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }

 private:
  void Mouse(Uint32 type) {
    // The play button's centre in window pixels (y down).
    GameObject* btn = GetScene().FindPath(frontend_test::kPlayButton);
    const ui::Rect r = btn->GetComponent<ui::UIRect>()->ScreenRect();
    const float h = Screen::Of(GetEngine()).Size().y;
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<Sint32>(r.Center().x);
    e.button.y = static_cast<Sint32>(h - r.Center().y);
    SDL_PushEvent(&e);
  }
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

}  // namespace

// The window's frame loop on SDL's dummy video driver: events reach the UI, the input state and
// the application-pause calls; closing the window quits.
TEST(WindowLoopTest, EventsReachTheGameAndCloseQuits) {
  EXPECT_FALSE(HasDisplay()) << "tests run with SDL_VIDEODRIVER=dummy";
  Engine engine;
  int clicks = 0;
  Person* person = nullptr;
  engine.RegisterScene("FrontEnd", [&](Scene& s) {
    frontend_test::Build(s, &clicks);
    person = &s.CreateObject("Person").AddComponent<Person>();
  });
  engine.LoadSceneNow("FrontEnd");
  WindowDef def;
  def.sound = false;
  def.maxFrames = 200;  // a guard: the quit event comes long before
  ASSERT_EQ(RunWindowed(engine, def), 0);
  EXPECT_TRUE(engine.QuitRequested());
  EXPECT_EQ(engine.FrameCount(), 10u);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(person->kPresses, 1);
  EXPECT_EQ(person->pauses, (std::vector<bool>{true, false}));
  EXPECT_LE(person->longestFrame, def.maxFrameTime);
  EXPECT_EQ(engine.onRender, nullptr) << "the window's drawing is unhooked when it closes";
}
