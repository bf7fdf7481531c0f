#ifdef STAGEFRONT_HAS_WINDOW
#include <gtest/gtest.h>

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ScopedEnv.h"
#include "battle/CharacterDefense.h"
#include "battle/CharacterInventory.h"
#include "battle/EnemySpawner.h"
#include "battle/GameplayManager.h"
#include "engine/camera/Screen.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"
#include "engine/window/FrameDrawer.h"
#include "engine/window/Letterbox.h"
#include "engine/window/Offscreen.h"
#include "engine/window/WindowApp.h"
#include "home/HomeTestKit.h"
#include "hud/GameTestStart.h"

namespace {

constexpr const char* kHomeStartButton = "HomeCanvas/Sections/HomeScreen/StartBtn";

std::string OutPath(const std::string& file) {
  const char* dir = std::getenv("STAGEFRONT_SCREENSHOT_DIR");
  return (std::filesystem::path(dir ? dir : ::testing::TempDir()) / file).string();
}

// A line per stage, as autoplay prints them, with the frame it came on.
class StageNotes : public engine::Component {
 public:
  std::vector<std::string>* lines = nullptr;

 protected:
  void OnFrame() override {
    const GameplayManager* controller = GameplayManager::instance.Get();
    const int stage = controller ? controller->stageNum() : 0;
    for (; shown_ < stage; ++shown_) {
      const EnemySpawner* spawner = EnemySpawner::instance.Get();
      const CharacterDefense* tower = CharacterDefense::instance.Get();
      const CharacterInventory* wallet = CharacterInventory::instance.Get();
      char line[256];
      std::snprintf(line, sizeof line, "stage %d frame %" PRIu64 " time %.2f enemies %d tower %.1f/%.1f coins %.2f",
                    shown_ + 1, GetEngine().FrameCount(), GetEngine().time().time(),
                    spawner ? static_cast<int>(spawner->spawnedEnemies().size()) : 0, tower ? tower->currHP : 0.0f,
                    tower ? tower->MaxHP() : 0.0f, wallet ? wallet->playerCoins : 0.0f);
      lines->push_back(line);
    }
  }

 private:
  int shown_ = 0;
};

// From the home screen's start button into a run, as a player would, then `frames` frames of the
// battle playing on its own: headless, or in a window on uneven real time. Returns the stage lines
// and a last line with the frame, the game time and the tower.
std::vector<std::string> PlayARun(bool inWindow, long long frames) {
  GameTestStart start(ReturningPlayer(2), 20260314u);
  engine::Engine& engine = start.engine;
  engine::ui::UIDriver ui(engine);
  engine.LoadSceneNow("LoadScene");
  EXPECT_TRUE(ui.WaitUntilShown(kHomeStartButton, 10));
  PassFirstRunPanels(ui);
  EXPECT_TRUE(ui.Click(kHomeStartButton));
  EXPECT_TRUE(ui.WaitUntil([] { return static_cast<bool>(GameplayManager::instance); }, 10));
  std::vector<std::string> lines;
  engine.ActiveScene().CreateObject("StageNotes").AddComponent<StageNotes>().lines = &lines;
  const uint64_t startFrame = engine.FrameCount();

  if (inWindow) {
    engine::window::WindowDef def;
    def.sound = false;
    def.width = 320;  // landscape and small: the letterboxed picture costs little to draw
    def.height = 180;
    def.maxFrames = frames;
    // Real time in uneven slices (in frames): short, long, none, a hair off, a stall.
    const double slices[] = {0.3, 1.0, 2.7, 0.0, 1.02, 9.0, 0.98, 0.6};
    double now = 0;
    size_t reading = 0;
    def.realSeconds = [&] { return (now += slices[reading++ % std::size(slices)]) / 60.0; };
    def.wait = [](double) {};
    std::string error;
    EXPECT_EQ(engine::window::RunWindowed(engine, def, &error), 0) << error;
    EXPECT_GT(reading, static_cast<size_t>(frames) / 3) << "the window drew as it went";
  } else {
    engine.StepFrames(static_cast<int>(frames));
  }
  const CharacterDefense* tower = CharacterDefense::instance.Get();
  char last[160];
  std::snprintf(last, sizeof last, "after %" PRIu64 " frames time %.3f tower %.2f", engine.FrameCount() - startFrame,
                engine.time().time(), tower ? tower->currHP : -1.0f);
  lines.push_back(last);
  return lines;
}

}  // namespace

// One seed, one start: the window plays the same run as headless, line for line, although its
// real time comes in uneven slices and it draws between frames.
TEST(WindowRunTest, ASeededWindowRunPlaysTheSameStagesAsHeadless) {
  ScopedEnv env({{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}});
  constexpr long long kFrames = 60LL * 60;
  const std::vector<std::string> headless = PlayARun(false, kFrames);
  const std::vector<std::string> window = PlayARun(true, kFrames);
  ASSERT_GE(headless.size(), 3u) << "at least two stages in the stretch played";
  EXPECT_EQ(window, headless);
}

// The home screen in a landscape window: the portrait screen whole in the middle, bars on both
// sides, and the start button's picture where the letterbox puts it.
TEST(WindowRunTest, LandscapeHomeScreenIsLetterboxed) {
  GameTestStart start(ReturningPlayer(2));
  engine::Engine& engine = start.engine;
  engine::ui::UIDriver ui(engine);
  engine.LoadSceneNow("LoadScene");
  ASSERT_TRUE(ui.WaitUntilShown(kHomeStartButton, 10));
  PassFirstRunPanels(ui);
  engine.StepFrames(60);  // opening animations are over

  engine::window::OffscreenRenderer offscreen({1280, 720, 0.75f});
  ASSERT_TRUE(offscreen.Ok()) << offscreen.Error();
  offscreen.Render(engine);
  const std::string png = OutPath("home_landscape_1280x720.png");
  ASSERT_TRUE(offscreen.SavePng(png)) << offscreen.Error();
  std::printf("screenshot %s\n", png.c_str());

  const engine::window::Letterbox box = engine::window::Letterbox::Fit(1280, 720);
  const engine::Color bar = engine::window::FrameDrawer::kBarColour;
  auto isBar = [&](engine::Color c) { return std::abs(c.r - bar.r) + std::abs(c.g - bar.g) + std::abs(c.b - bar.b) < 0.02f; };
  for (int y = 0; y < 720; y += 9) {
    EXPECT_TRUE(isBar(offscreen.PixelAt(0, y))) << "left bar, y " << y;
    EXPECT_TRUE(isBar(offscreen.PixelAt(static_cast<int>(box.view.x) - 1, y))) << "left bar edge, y " << y;
    EXPECT_TRUE(isBar(offscreen.PixelAt(static_cast<int>(box.view.x + box.view.w), y))) << "right bar edge, y " << y;
    EXPECT_TRUE(isBar(offscreen.PixelAt(1279, y))) << "right bar, y " << y;
  }
  // Inside, the screen is drawn to its edges: no bar colour down the picture's sides.
  int barInside = 0;
  for (int y = 0; y < 720; y += 9)
    for (const int x : {static_cast<int>(box.view.x), static_cast<int>(box.view.x + box.view.w) - 1})
      barInside += isBar(offscreen.PixelAt(x, y)) ? 1 : 0;
  EXPECT_LT(barInside, 10);

  // The start button: its canvas rect through the letterbox, drawn inside the picture.
  engine::GameObject* button = ui.Find(kHomeStartButton);
  ASSERT_NE(button, nullptr);
  const engine::ui::Rect r = button->GetComponent<engine::ui::UIRect>()->ScreenRect();
  const engine::Vec2 canvas = engine::Screen::Of(engine).Size();
  const engine::Vec2 a = box.ToOutput({r.min.x, canvas.y - r.max.y}), b = box.ToOutput({r.max.x, canvas.y - r.min.y});
  EXPECT_GE(a.x, box.view.x);
  EXPECT_LE(b.x, box.view.x + box.view.w);
  const engine::Color inButton = offscreen.MeanColour({a.x, a.y, b.x - a.x, b.y - a.y});
  EXPECT_FALSE(isBar(inButton));
}
#endif
