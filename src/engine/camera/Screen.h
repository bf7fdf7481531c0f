#pragma once
#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/math/Vec.h"

namespace engine {

// The screen (window or phone display) in pixels. Headless it is a portrait 1080 x 1920; the window
// front end sets the real size. Pixel (0, 0) is the bottom-left corner, y grows upwards. The one
// store of the screen size: cameras and UI canvases both read it here.
class Screen : public EngineSystem {
 public:
  static constexpr int kDefaultWidth = 1080;
  static constexpr int kDefaultHeight = 1920;

  FrameSlot Slot() const override { return FrameSlot::None; }
  void Tick(Engine& /*engine*/) override {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  float Aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }
  Vec2 Size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  void SetSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
  }
  void SetSize(Vec2 pixels) {
    SetSize(static_cast<int>(std::lround(pixels.x)), static_cast<int>(std::lround(pixels.y)));
  }

  static Screen& Of(Engine& engine) { return engine.System<Screen>(); }

 private:
  int width_ = kDefaultWidth;
  int height_ = kDefaultHeight;
};

}  // namespace engine
