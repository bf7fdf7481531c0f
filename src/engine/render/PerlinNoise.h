#pragma once

namespace engine {

// Smooth 2-D gradient noise, about 0..1 (clamped to it), 0.5 at whole-number coordinates.
// Deterministic: the same (x, y) gives the same value in every run; no global random is used.
float PerlinNoise(float x, float y);

}  // namespace engine
