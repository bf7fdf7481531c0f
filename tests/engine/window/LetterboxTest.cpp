#include <gtest/gtest.h>

#include "engine/window/Letterbox.h"

using namespace engine;
using namespace engine::window;

// The portrait canvas fitted into outputs of every shape: whole, centred, whole pixels.
TEST(LetterboxTest, FitsThePortraitCanvasWholeAndCentred) {
  struct Case {
    int w, h;
    ScreenRect view;
    bool fills;
  };
  const Case cases[] = {
      {1080, 1920, {0, 0, 1080, 1920}, true},   // the phone itself
      {540, 960, {0, 0, 540, 960}, true},       // the window's default
      {1280, 720, {437, 0, 405, 720}, false},   // landscape: bars left and right
      {1920, 1080, {656, 0, 608, 1080}, false}, // 607.5 rounds up to whole pixels
      {1000, 2000, {0, 111, 1000, 1778}, false},// taller than a phone: bars above and below
      {1, 1, {0, 0, 1, 1}, true},               // degenerate, still a picture
  };
  for (const Case& c : cases) {
    const Letterbox box = Letterbox::Fit(c.w, c.h);
    EXPECT_EQ(box.view.x, c.view.x) << c.w << "x" << c.h;
    EXPECT_EQ(box.view.y, c.view.y) << c.w << "x" << c.h;
    EXPECT_EQ(box.view.w, c.view.w) << c.w << "x" << c.h;
    EXPECT_EQ(box.view.h, c.view.h) << c.w << "x" << c.h;
    EXPECT_EQ(box.Fills(c.w, c.h), c.fills) << c.w << "x" << c.h;
    EXPECT_LE(box.view.x + box.view.w, c.w);
    EXPECT_LE(box.view.y + box.view.h, c.h);
  }
}

// Pointer mapping: the corners of the picture are the canvas's corners, a point on a bar lands
// off the canvas, and the two ways round agree.
TEST(LetterboxTest, MapsPointersThroughTheSameFit) {
  const Letterbox box = Letterbox::Fit(1280, 720);
  const Vec2 topLeft = box.ToCanvas({437, 0});
  EXPECT_FLOAT_EQ(topLeft.x, 0);
  EXPECT_FLOAT_EQ(topLeft.y, 0);
  const Vec2 bottomRight = box.ToCanvas({437 + 405, 720});
  EXPECT_FLOAT_EQ(bottomRight.x, 1080);
  EXPECT_FLOAT_EQ(bottomRight.y, 1920);
  const Vec2 middle = box.ToCanvas({640, 360});
  EXPECT_NEAR(middle.x, (640 - 437) * 1080.0f / 405, 1e-3);
  EXPECT_FLOAT_EQ(middle.y, 960);

  EXPECT_FALSE(box.OnCanvas({100, 360}));
  EXPECT_LT(box.ToCanvas({100, 360}).x, 0) << "the left bar is left of the canvas";
  EXPECT_GT(box.ToCanvas({1200, 360}).x, 1080) << "the right bar is right of it";
  EXPECT_TRUE(box.OnCanvas({640, 360}));

  for (const Vec2 p : {Vec2{0, 0}, Vec2{540, 960}, Vec2{1079, 1919}, Vec2{123.5f, 1700}}) {
    const Vec2 back = box.ToCanvas(box.ToOutput(p));
    EXPECT_NEAR(back.x, p.x, 1e-3);
    EXPECT_NEAR(back.y, p.y, 1e-3);
  }
}
