/*
 * Fits a canvas into an output at one uniform scale and converts points between the two. Fit
 * computes the whole-pixel view rectangle, at least one pixel a side, and the conversions divide
 * by its size.
 */
#include "engine/window/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine::window {

Letterbox Letterbox::Fit(int outputWidth, int outputHeight, Vec2 canvas) {
  Letterbox box;
  box.canvas = canvas;
  const float w = static_cast<float>(std::max(1, outputWidth)), h = static_cast<float>(std::max(1, outputHeight));
  // The smaller ratio lets both sides fit: a 1080x1920 canvas in a 1920x1080 output gets min(1.78,
  // 0.5625), so a 608x1080 view at x 656.
  const float scale = std::min(w / canvas.x, h / canvas.y);
  // Whole pixels, so the picture's edges are sharp and the bars even.
  const float vw = std::clamp(std::round(canvas.x * scale), 1.0f, w);
  const float vh = std::clamp(std::round(canvas.y * scale), 1.0f, h);
  box.view = {std::floor((w - vw) * 0.5f), std::floor((h - vh) * 0.5f), vw, vh};
  return box;
}

bool Letterbox::Fills(int outputWidth, int outputHeight) const {
  return view.x == 0 && view.y == 0 && view.w == static_cast<float>(outputWidth) &&
         view.h == static_cast<float>(outputHeight);
}

Vec2 Letterbox::ToCanvas(Vec2 output) const {
  return {(output.x - view.x) * canvas.x / view.w, (output.y - view.y) * canvas.y / view.h};
}

Vec2 Letterbox::ToOutput(Vec2 canvasPixel) const {
  return {view.x + canvasPixel.x * view.w / canvas.x, view.y + canvasPixel.y * view.h / canvas.y};
}

}  // namespace engine::window
