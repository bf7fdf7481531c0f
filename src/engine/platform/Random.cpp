/*
 * Generates pseudo-random numbers from four words of state, which InitState fills from a seed and
 * NextUInt advances. Value and both Range overloads build on NextUInt, so the same seed and the
 * same calls give the same results.
 */
#include "engine/platform/Random.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
uint32_t SplitMix(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<uint32_t>((z ^ (z >> 31)) >> 16);
}
}  // namespace

void Random::InitState(uint32_t seed) {
  uint64_t st = seed;
  for (auto& s : s_) s = SplitMix(st);
  // An all-zero state would stay zero, since xor, shift and rotate cannot leave it.
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

uint32_t Random::NextUInt() {
  const uint32_t result = Rotl(s_[1] * 5, 7) * 9;
  const uint32_t t = s_[1] << 9;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 11);
  return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
  // Returns without a draw, so an empty range leaves the sequence as it was.
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first because the full int range does not fit in an int.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Multiply-shift keeps the draw unbiased enough for game use and costs one draw per call.
  const uint64_t r = (static_cast<uint64_t>(NextUInt()) * span) >> 32;
  return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(r));
}

// 24 bits fit a float exactly, and dividing by 2^24 - 1 makes 1 reachable.
float Random::Value() { return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1); }

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * Value();
}

Random& Random::Global() { return Engine::Current().random(); }
int Random::RangeInt(int a, int b) { return Global().Range(a, b); }
float Random::RangeFloat(float a, float b) { return Global().Range(a, b); }

}  // namespace engine
