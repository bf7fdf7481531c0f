#pragma once
#include "engine/math/Vec.h"

namespace engine::ui {

// Axis-aligned rectangle. UI space has its origin at the bottom left with y up, like the mouse
// position in engine/platform/Input.h; the front end flips it when it draws.
struct Rect {
  Vec2 min{}, max{};

  static constexpr Rect FromPosSize(Vec2 pos, Vec2 size) { return {pos, pos + size}; }
  constexpr float Width() const { return max.x - min.x; }
  constexpr float Height() const { return max.y - min.y; }
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Center() const { return (min + max) * 0.5f; }
  // Point at a fraction of the size from the bottom left ((0.5, 0.5) is the centre).
  constexpr Vec2 At(Vec2 fraction) const { return {min.x + fraction.x * Width(), min.y + fraction.y * Height()}; }
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  constexpr bool operator==(const Rect&) const = default;
};

// A uniform scale, a rotation (degrees, counter-clockwise) and a translation: p' = R(s * p) + offset.
// Used for what only the drawing sees: animator poses and z rotations.
struct UIXform {
  float scale = 1;
  float rotation = 0;
  Vec2 offset{};

  Vec2 Apply(Vec2 p) const;
  // This transform applied after `inner`.
  UIXform After(const UIXform& inner) const;
  bool IsIdentity() const { return scale == 1 && rotation == 0 && offset == Vec2{}; }
  static UIXform ScaleAbout(Vec2 centre, float scale);
  static UIXform RotateAbout(Vec2 centre, float degrees);
  static UIXform Translate(Vec2 by) { return {1, 0, by}; }
};

// Component-wise product: a tint applied to a colour.
constexpr Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace engine::ui
