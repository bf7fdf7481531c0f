#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "FrontEndTestScene.h"
#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScriptRunner.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIParticleBurst.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"
#include "engine/window/FrameDrawer.h"
#include "engine/window/Offscreen.h"
#include "engine/window/UiInput.h"

using namespace engine;
using namespace engine::window;

namespace {

// Where screenshots of the tests go: $STAGEFRONT_SCREENSHOT_DIR, else the test temp folder.
std::string OutPath(const std::string& file) {
  const char* dir = std::getenv("STAGEFRONT_SCREENSHOT_DIR");
  return (std::filesystem::path(dir ? dir : ::testing::TempDir()) / file).string();
}

float Luminance(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }
float Distance(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

class FrontEndDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.RegisterScene("FrontEnd", [this](Scene& s) { frontend_test::Build(s, &clicks); });
    engine.LoadSceneNow("FrontEnd");
    ASSERT_TRUE(offscreen.Ok()) << offscreen.Error();
  }

  // A UI object's rect in the offscreen picture's pixels (y down).
  ScreenRect RectOf(const char* path) {
    GameObject* o = driver.Find(path);
    EXPECT_NE(o, nullptr) << path;
    if (!o) return {};
    const ui::Rect r = o->GetComponent<ui::UIRect>()->ScreenRect();
    const Vec2 screen = Screen::Of(engine).Size();
    const float fx = static_cast<float>(offscreen.Width()) / screen.x,
                fy = static_cast<float>(offscreen.Height()) / screen.y;
    return {r.min.x * fx, static_cast<float>(offscreen.Height()) - r.max.y * fy, r.Width() * fx, r.Height() * fy};
  }
  Color Mean(const char* path) {
    offscreen.Render(engine);
    return offscreen.MeanColour(RectOf(path));
  }

  Engine engine;
  int clicks = 0;
  OffscreenRenderer offscreen;
  ui::UIDriver driver{engine};
};

}  // namespace

// The known scene draws: world sprites, effects, lines, trail, floating text, and the UI on top.
TEST_F(FrontEndDrawTest, TestSceneRendersToPng) {
  engine.StepFrames(40);  // the popup's open animation (0.3 s) is over
  const std::string png = OutPath("frontend_test_scene.png");
  offscreen.Render(engine);
  ASSERT_TRUE(offscreen.SavePng(png)) << offscreen.Error();
  EXPECT_GT(std::filesystem::file_size(png), 20000u);

  FrameDrawer& d = offscreen.Drawer();
  // Ground, tower, 3 minions, 3 enemies, boss, coin, placeholder, 2 effects, beam, orb, trail, floating text.
  EXPECT_GE(d.World().LastDrawCount(), 17);
  EXPECT_GE(d.Ui().LastDrawCount(), 20);

  // The popup shows its dark blue panel; the top bar is darker still; the ground below is green.
  const Color panel = offscreen.MeanColour(RectOf(frontend_test::kPopup));
  EXPECT_GT(panel.b, panel.r) << "popup panel";
  const Color ground = offscreen.MeanColour({0, 900, 540, 40});
  EXPECT_GT(ground.g, ground.r);
  EXPECT_GT(ground.g, ground.b);

  // The sprite nobody described is a magenta checker, logged once.
  EXPECT_TRUE(engine.log().Contains("no_such_sprite"));
  bool magenta = false;
  for (int y = 0; y < 300 && !magenta; ++y)
    for (int x = 300; x < 540 && !magenta; ++x) {
      const Color c = offscreen.PixelAt(x, y);
      magenta = c.r > 0.95f && c.g < 0.05f && c.b > 0.95f;
    }
  EXPECT_TRUE(magenta);
}

TEST_F(FrontEndDrawTest, LockedButtonLooksDifferentFromInteractable) {
  engine.StepFrames(5);
  const Color play = Mean(frontend_test::kPlayButton);
  const Color locked = Mean(frontend_test::kLockedButton);
  EXPECT_LT(Luminance(locked), Luminance(play) * 0.85f) << "a locked button is dimmed";

  // Same sprite and label: once interactable it looks like the other.
  driver.Find(frontend_test::kLockedButton)->GetComponent<ui::Button>()->interactable = true;
  const Color unlocked = Mean(frontend_test::kLockedButton);
  EXPECT_LT(Distance(unlocked, play), 0.06f);
  EXPECT_GT(Distance(unlocked, locked), 0.1f);
}

// Open and close poses of the popup's animator are drawn: scaled and faded in, faded out.
TEST_F(FrontEndDrawTest, AnimatorStatesChangeThePopupLook) {
  GameObject* popup = driver.Find(frontend_test::kPopup);
  const Color hidden = [&] {
    popup->SetActive(false);
    engine.Step();
    const Color c = Mean(frontend_test::kPopup);
    popup->SetActive(true);  // enters "open" from its start
    return c;
  }();
  engine.Step();
  const Color opening = Mean(frontend_test::kPopup);
  engine.StepFrames(30);
  const Color open = Mean(frontend_test::kPopup);
  EXPECT_GT(Distance(open, hidden), 0.1f);
  EXPECT_LT(Distance(opening, hidden), Distance(open, hidden) * 0.5f)
      << "the first frame of opening is mostly transparent";

  popup->GetComponent<ui::Animator>()->Play("close");
  engine.StepFrames(30);
  EXPECT_LT(Distance(Mean(frontend_test::kPopup), hidden), 0.05f) << "closed: faded out";
}

TEST_F(FrontEndDrawTest, ControlStatesAreDrawn) {
  engine.StepFrames(30);
  // The toggle's checkmark is drawn while on.
  const Color on = Mean(frontend_test::kToggle);
  driver.Find(frontend_test::kToggle)->GetComponent<ui::Toggle>()->SetIsOn(false);
  const Color off = Mean(frontend_test::kToggle);
  EXPECT_GT(on.g - on.r, off.g - off.r + 0.03f);

  // The slider's green fill follows its value: compare the right part of the bar.
  auto rightPart = [&] {
    offscreen.Render(engine);
    ScreenRect r = RectOf(frontend_test::kSlider);
    r.x += r.w * 0.75f;
    r.w *= 0.2f;
    return offscreen.MeanColour(r);
  };
  ui::Slider* slider = driver.Find(frontend_test::kSlider)->GetComponent<ui::Slider>();
  slider->SetValue(0.1f);
  const Color low = rightPart();
  slider->SetValue(1.0f);
  const Color full = rightPart();
  EXPECT_GT(full.g - low.g, 0.2f);

  // A particle burst draws while it plays, then is gone.
  auto burstArea = [&] {
    offscreen.Render(engine);
    ScreenRect r = RectOf(frontend_test::kGemBurst);
    return offscreen.MeanColour({r.x - r.w, r.y, r.w * 3, r.h * 1.5f});
  };
  const Color before = burstArea();
  const int drawn = offscreen.Drawer().Ui().LastDrawCount();
  driver.Find(frontend_test::kGemBurst)->GetComponent<ui::UIParticleBurst>()->Play();
  engine.StepFrames(6);
  const Color bursting = burstArea();
  offscreen.SavePng(OutPath("frontend_burst.png"));
  EXPECT_EQ(offscreen.Drawer().Ui().LastDrawCount(), drawn + 1);
  EXPECT_GT(bursting.g - before.g, 0.02f) << "green gems fly out";
  engine.StepFrames(60);
  EXPECT_LT(Distance(burstArea(), before), 0.01f);

  // A grey material takes the colour out of an image (locked rewards).
  auto saturation = [](Color c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); };
  const Color green = Mean(frontend_test::kPlayButton);
  driver.Find(frontend_test::kPlayButton)->GetComponent<ui::Image>()->material = "UIGrayscale";
  const Color grey = Mean(frontend_test::kPlayButton);
  EXPECT_GT(saturation(green), 0.3f);
  EXPECT_LT(saturation(grey), 0.08f);
}

// A focused field's caret stands just after its text, wherever the text ends.
TEST_F(FrontEndDrawTest, AFocusedFieldsCaretFollowsItsText) {
  constexpr const char* kField = "Canvas/Popup/Name";
  constexpr const char* kFieldText = "Canvas/Popup/Name/Text";
  engine.StepFrames(40);
  auto* field = driver.Find(kField)->GetComponent<ui::InputField>();
  ASSERT_NE(field, nullptr);
  const ScreenRect box = RectOf(kField), inner = RectOf(kFieldText);
  const int y0 = static_cast<int>(box.y), y1 = static_cast<int>(box.y + box.h);
  const int x0 = static_cast<int>(box.x), x1 = static_cast<int>(box.x + box.w);
  // Where the text ends: its rightmost dark pixel, the field unfocused.
  auto textEnd = [&] {
    offscreen.Render(engine);
    int end = -1;
    for (int y = static_cast<int>(inner.y); y < static_cast<int>(inner.y + inner.h); ++y)
      for (int x = static_cast<int>(inner.x); x < static_cast<int>(inner.x + inner.w); ++x)
        if (Luminance(offscreen.PixelAt(x, y)) < 0.3f) end = std::max(end, x);
    return end;
  };
  // The caret's left edge: the leftmost pixel of its colour that the unfocused field lacks.
  auto caretStart = [&] {
    std::vector<Color> unfocused;
    offscreen.Render(engine);
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) unfocused.push_back(offscreen.PixelAt(x, y));
    engine.System<ui::UISystem>().Focus(field);
    while (std::fmod(engine.time().unscaledTime(), 1.0) >= 0.5) engine.Step();  // the blink's on phase
    offscreen.Render(engine);
    engine.System<ui::UISystem>().Focus(nullptr);
    int start = -1;
    size_t i = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x, ++i) {
        const Color c = offscreen.PixelAt(x, y);
        if (Distance(c, unfocused[i]) > 0.1f && Distance(c, Color{0.15f, 0.2f, 0.35f, 1.0f}) < 0.06f &&
            (start < 0 || x < start))
          start = x;
      }
    return start;
  };
  for (const char* typed : {"Player 1", "Al", ""}) {
    SCOPED_TRACE(typed);
    field->SetTextWithoutNotify(typed);
    const int end = *typed ? textEnd() : static_cast<int>(inner.x);
    ASSERT_GE(end, 0);
    const int caret = caretStart();
    ASSERT_GE(caret, 0) << "a caret is drawn";
    EXPECT_GE(caret, end - 1);
    EXPECT_LE(caret, end + 8) << "text ends at " << end << " of a field up to " << x1;
  }
}

// A mouse press and release in the window goes through the UI system like the driver's clicks.
TEST_F(FrontEndDrawTest, MouseClicksTakeTheDriversPath) {
  engine.StepFrames(30);
  UiInput mouse;
  const float w = static_cast<float>(offscreen.Width()), h = static_cast<float>(offscreen.Height());
  mouse.PointerMove(engine, {0, 0}, w, h);  // not pressed: nothing happens
  // The window tells the UI its size; layout follows it.
  mouse.PointerDown(engine, {1, 1}, w, h);
  mouse.PointerUp(engine, {1, 1}, w, h);
  ASSERT_EQ(Screen::Of(engine).Size(), (Vec2{w, h}));

  auto clickAt = [&](const char* path) {
    const Vec2 c = RectOf(path).Center();
    mouse.PointerDown(engine, c, w, h);
    engine.Step();
    mouse.PointerUp(engine, c, w, h);
  };
  clickAt(frontend_test::kPlayButton);
  EXPECT_EQ(clicks, 1);
  clickAt(frontend_test::kLockedButton);
  EXPECT_EQ(clicks, 1);
  // The toggle flips by a click like by the driver.
  clickAt(frontend_test::kToggle);
  EXPECT_FALSE(driver.Find(frontend_test::kToggle)->GetComponent<ui::Toggle>()->IsOn());
  EXPECT_TRUE(driver.Click(frontend_test::kToggle));
  EXPECT_TRUE(driver.Find(frontend_test::kToggle)->GetComponent<ui::Toggle>()->IsOn());
  EXPECT_TRUE(driver.Click(frontend_test::kPlayButton));
  EXPECT_EQ(clicks, 2);
}

// The --script mode: steps through the driver, screenshots offscreen, a failed step names its line.
TEST_F(FrontEndDrawTest, ScriptStepsAndScreenshots) {
  ui::ScriptRunner runner(engine);
  runner.screenshot = ScreenshotStep(offscreen, engine);
  const std::string png = OutPath("frontend_script.png");
  std::filesystem::remove(png);
  const std::string script =
      "# the popup opens by itself\n"
      "until Canvas/Popup 2\n"
      "frames 20\n"
      "expect Canvas/Popup/Title Daily Reward\n"
      "click Canvas/Bottom/PlayBtn\n"
      "screenshot " +
      png +
      "\n"
      "\n"
      "click Canvas/Bottom/LockedBtn\n"
      "frames 5\n";
  const ui::ScriptResult r = runner.RunText(script, "demo.txt");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.line, 8);
  EXPECT_NE(r.error.find("demo.txt:8:"), std::string::npos) << r.error;
  EXPECT_NE(r.error.find("LockedBtn"), std::string::npos) << r.error;
  EXPECT_EQ(r.stepsRun, 5);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(std::filesystem::exists(png));
}
