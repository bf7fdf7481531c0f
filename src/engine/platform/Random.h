#pragma once
#include <cstdint>

namespace engine {

// The one global random generator (xoshiro128**), seedable for deterministic runs.
//   Range(int, int):     upper end excluded; an empty range (max <= min) gives min.
//   Range(float, float): both ends included.
class Random {
 public:
  explicit Random(uint32_t seed = 12345) { InitState(seed); }
  void InitState(uint32_t seed);
  int Range(int minInclusive, int maxExclusive);
  float Range(float minInclusive, float maxInclusive);
  float Value();  // 0..1, both ends included
  uint32_t NextUInt();

  // Shortcuts to the current engine's generator.
  static int RangeInt(int minInclusive, int maxExclusive);
  static float RangeFloat(float minInclusive, float maxInclusive);
  static Random& Global();

 private:
  uint32_t s_[4];
};

}  // namespace engine
