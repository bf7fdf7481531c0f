/*
 * Computes gradient noise from the four corners of the unit cell around a point. The shuffled
 * table turns each corner's cell indices into a gradient, Grad gives that corner's contribution,
 * and Fade weights the blend between them. The table is built on first use and is read-only
 * afterwards.
 */
#include "engine/render/PerlinNoise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// A fixed permutation of 0..255, shuffled once by a local generator so the noise never draws
// from (or disturbs) the game's random sequence.
struct Permutation {
  std::array<uint8_t, 512> p{};
  Permutation() {
    std::array<uint8_t, 256> base{};
    for (int i = 0; i < 256; ++i) base[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    uint64_t state = 0x5DEECE66DULL;
    for (int i = 255; i > 0; --i) {
      state = state * 6364136223846793005ULL + 1442695040888963407ULL;
      // Takes the high bits, since the low bits of such a generator repeat in short cycles. j
      // falls in 0..i, as a Fisher-Yates shuffle needs.
      const int j = static_cast<int>((state >> 33) % static_cast<uint64_t>(i + 1));
      std::swap(base[static_cast<size_t>(i)], base[static_cast<size_t>(j)]);
    }
    // The table is doubled so PerlinNoise can add to an index without wrapping: the largest sum is
    // 255 + 256 = 511.
    for (size_t i = 0; i < 512; ++i) p[i] = base[i & 255];
  }
};

const Permutation& Perm() {
  static const Permutation perm;
  return perm;
}

// Lattice cell index modulo 256, safe for any finite coordinate.
int Wrap256(float whole) {
  // fmod comes before the cast because a large float would not fit an int. It keeps the sign, so
  // -3 gives -3 and then 253.
  int i = static_cast<int>(std::fmod(whole, 256.0f));
  return i < 0 ? i + 256 : i;
}

// Maps 0 to 0 and 1 to 1 with zero slope at both ends, so neighbouring cells join without a
// visible crease.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

// Eight unit-ish gradient directions.
float Grad(uint8_t hash, float x, float y) {
  switch (hash & 7) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x;
    case 5: return -x;
    case 6: return y;
    default: return -y;
  }
}

}  // namespace

float PerlinNoise(float x, float y) {
  // NaN or infinity has no cell, and casting it to int would be undefined, so the middle value is
  // returned.
  if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
  const auto& p = Perm().p;
  const float fx = std::floor(x), fy = std::floor(y);
  const int xi = Wrap256(fx), yi = Wrap256(fy);
  const float dx = x - fx, dy = y - fy;
  const float u = Fade(dx), v = Fade(dy);
  auto at = [&](int i, int j) { return p[static_cast<size_t>(p[static_cast<size_t>(i)] + j)]; };
  const float n00 = Grad(at(xi, yi), dx, dy);
  const float n10 = Grad(at(xi + 1, yi), dx - 1, dy);
  const float n01 = Grad(at(xi, yi + 1), dx, dy - 1);
  const float n11 = Grad(at(xi + 1, yi + 1), dx - 1, dy - 1);
  const float nx0 = n00 + u * (n10 - n00);
  const float nx1 = n01 + u * (n11 - n01);
  const float n = nx0 + v * (nx1 - nx0);  // about -1..1
  return std::clamp(0.5f + 0.5f * n, 0.0f, 1.0f);
}

}  // namespace engine
