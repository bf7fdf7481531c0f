#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UISystem.h"
#include "engine/window/FrameDrawer.h"
#include "engine/window/Offscreen.h"
#include "engine/window/UiInput.h"

using namespace engine;
using namespace engine::window;

namespace {

std::string OutPath(const std::string& file) {
  const char* dir = std::getenv("STAGEFRONT_SCREENSHOT_DIR");
  return (std::filesystem::path(dir ? dir : ::testing::TempDir()) / file).string();
}

bool IsRed(Color c) { return c.r > 0.8f && c.g < 0.2f && c.b < 0.2f; }
bool IsBlack(Color c) { return c.r < 0.05f && c.g < 0.05f && c.b < 0.05f; }

// On a black screen, a blue 600 x 800 viewport (x 240..840, y 560..1360 in UI pixels; 120..420,
// 280..680 in the half-size picture) with ten red 150-high rows, each holding a white label.
class ScrollClipDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.RegisterScene("Clip", [this](Scene& s) {
      using namespace engine::ui;
      GameObject& canvas = MakeCanvas(s, "Canvas");
      Panel(canvas, "Back", Fill(), Color{0, 0, 0, 1}, "");
      list = &MakeScrollView(
          canvas, "List", Centered(600, 800),
          {.ends = ScrollEnds::Clamped, .sprite = "", .color = {0, 0, 1, 1}, .layout = {.spacing = {0, 10}}});
      for (int i = 0; i < 10; ++i) {
        GameObject& row = Panel(ContentOf(*list), "Row" + std::to_string(i), Sized(0, 150), {1, 0, 0, 1}, "");
        Label(row, "Name", "WWWWWWWW", Fill(), {.size = 140, .bold = true});
      }
    });
    engine.LoadSceneNow("Clip");
    ASSERT_TRUE(offscreen.Ok()) << offscreen.Error();
  }

  Engine engine;
  ui::ScrollRect* list = nullptr;
  OffscreenRenderer offscreen;
};

TEST_F(ScrollClipDrawTest, RowsAreDrawnOnlyInsideTheViewport) {
  // Row 5 straddles the viewport's bottom edge: picture rows 655..730, the edge at 680.
  list->SetPosition({0, 50});
  offscreen.Render(engine);
  ASSERT_TRUE(offscreen.SavePng(OutPath("scroll_clip.png"))) << offscreen.Error();
  EXPECT_TRUE(IsRed(offscreen.PixelAt(130, 670))) << "the part inside";
  // Background, viewport, and an image and a label for each of rows 0 to 5 (row 0 still touches
  // the top edge); rows 6 to 9 are not drawn at all.
  EXPECT_EQ(offscreen.Drawer().Ui().LastDrawCount(), 2 + 6 * 2);
  for (int y = 684; y < 960; y += 4)
    for (int x = 0; x < 540; x += 6) ASSERT_TRUE(IsBlack(offscreen.PixelAt(x, y))) << x << "," << y;
  // Nothing above the viewport either (row 0 has scrolled up past its top edge).
  for (int y = 0; y < 276; y += 4)
    for (int x = 0; x < 540; x += 6) ASSERT_TRUE(IsBlack(offscreen.PixelAt(x, y))) << x << "," << y;
  for (int x = 0; x < 116; x += 4) ASSERT_TRUE(IsBlack(offscreen.PixelAt(x, 400))) << "labels wider than the view";

  // The window's wheel and drag scroll it; what is drawn follows.
  UiInput input;
  input.Wheel(engine, {270, 480}, 1, 540, 960);  // the window's pixels: y down
  EXPECT_EQ(list->Position().y, 50 + list->wheelStep);
  input.PointerDown(engine, {270, 600}, 540, 960);
  input.PointerMove(engine, {270, 500}, 540, 960);
  input.PointerUp(engine, {270, 500}, 540, 960);
  EXPECT_EQ(list->Position().y, 50 + list->wheelStep + 200) << "100 picture pixels are 200 UI pixels";
  offscreen.Render(engine);
  for (int x = 0; x < 540; x += 6) ASSERT_TRUE(IsBlack(offscreen.PixelAt(x, 700)));
}

}  // namespace
