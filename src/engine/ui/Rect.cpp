/*
 * Applies and composes uniform scales, rotations and offsets; a uniform scale commutes with a
 * rotation, so composing multiplies scales and adds angles.
 */
#include "engine/ui/Rect.h"

#include <cmath>
#include <numbers>

namespace engine::ui {

namespace {
Vec2 Rotate(Vec2 v, float degrees) {
  if (degrees == 0) return v;
  const float r = degrees * std::numbers::pi_v<float> / 180.0f, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

Vec2 UIXform::Apply(Vec2 p) const { return Rotate(p * scale, rotation) + offset; }

UIXform UIXform::After(const UIXform& inner) const {
  // (A after B)(p) = A(B(p)) = R_a s_a (R_b s_b p + t_b) + t_a
  return {scale * inner.scale, rotation + inner.rotation, Apply(inner.offset)};
}

// The offset makes the centre map to itself: scaling by 2 about (10, 0) gives offset (-10, 0), and
// 10 * 2 - 10 = 10.
UIXform UIXform::ScaleAbout(Vec2 centre, float s) { return {s, 0, centre - centre * s}; }

UIXform UIXform::RotateAbout(Vec2 centre, float degrees) { return {1, degrees, centre - Rotate(centre, degrees)}; }

}  // namespace engine::ui
