#pragma once
#include "engine/math/Vec.h"
#include "engine/window/Painter.h"

namespace engine::window {

// The portrait game canvas fitted into an output of any shape (a landscape or resized window):
// scaled to fit whole, centred, bars on the two sides left over. Drawing goes into `view`; pointer
// positions come back through ToCanvas, so what is clicked is what is seen.
struct Letterbox {
  Vec2 canvas{1080, 1920};  // the game's own pixels; the headless screen size
  ScreenRect view;          // the canvas's place in output pixels (y down), whole pixels

  static Letterbox Fit(int outputWidth, int outputHeight, Vec2 canvas = {1080, 1920});

  // True when the canvas covers the whole output (no bars).
  bool Fills(int outputWidth, int outputHeight) const;
  // An output pixel (y down) to a canvas pixel (y down); points on the bars land outside the canvas.
  Vec2 ToCanvas(Vec2 output) const;
  // A canvas pixel (y down) to an output pixel (y down).
  Vec2 ToOutput(Vec2 canvasPixel) const;
  bool OnCanvas(Vec2 output) const { return view.Contains(output); }
};

}  // namespace engine::window
