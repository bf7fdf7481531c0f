#pragma once
#include "engine/math/Vec.h"

namespace engine::window {

// The orthographic view of the world onto a screen of width x height pixels (y down).
struct WorldView {
  Vec2 center;            // world point at the middle of the screen
  float halfHeight = 15;  // world units from the middle to the top edge
  float width = 540;      // screen pixels
  float height = 960;

  float PixelsPerUnit() const { return halfHeight > 0 ? height / (2 * halfHeight) : 1.0f; }
  Vec2 ToScreen(Vec2 world) const {
    const float k = PixelsPerUnit();
    return {width * 0.5f + (world.x - center.x) * k, height * 0.5f - (world.y - center.y) * k};
  }
  Vec2 ToWorld(Vec2 screen) const {
    const float k = PixelsPerUnit();
    return {center.x + (screen.x - width * 0.5f) / k, center.y - (screen.y - height * 0.5f) / k};
  }
};

}  // namespace engine::window
