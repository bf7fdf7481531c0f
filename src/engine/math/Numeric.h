#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

// Numeric helpers for the game's formulas. Prices grow without a level cap and the wallet is an
// int32, so every conversion and sum here saturates instead of hitting undefined behaviour.

namespace engine {

// Double to float, saturating to +/-infinity past the float range instead of relying on an
// out-of-range conversion. NaN stays NaN.
inline float ToFloat(double value) {
  // Below this a double rounds to at most FLT_MAX; at or above it, to infinity.
  constexpr double kOverflow = 0x1.ffffffp+127;
  if (value >= kOverflow) return std::numeric_limits<float>::infinity();
  if (value <= -kOverflow) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

// Truncation toward zero. NaN gives 0; values past the int32 range (and infinities) give
// INT32_MAX or INT32_MIN.
inline int32_t TruncToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483649.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}
inline int32_t TruncToInt(float value) { return TruncToInt(static_cast<double>(value)); }

// Floor and ceiling with the same saturation rules.
inline int32_t FloorToInt(double value) { return TruncToInt(std::floor(value)); }
inline int32_t FloorToInt(float value) { return FloorToInt(static_cast<double>(value)); }
inline int32_t CeilToInt(double value) { return TruncToInt(std::ceil(value)); }
inline int32_t CeilToInt(float value) { return CeilToInt(static_cast<double>(value)); }

namespace detail {
inline int32_t SaturateInt64(int64_t value) {
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}
}  // namespace detail

inline int32_t SaturatingAdd(int32_t a, int32_t b) { return detail::SaturateInt64(static_cast<int64_t>(a) + b); }
inline int32_t SaturatingSub(int32_t a, int32_t b) { return detail::SaturateInt64(static_cast<int64_t>(a) - b); }
inline int32_t SaturatingMul(int32_t a, int32_t b) { return detail::SaturateInt64(static_cast<int64_t>(a) * b); }

// The one power helper for every formula: computed in double, rounded once to float, so results
// do not depend on which float pow overload a platform picks.
inline float PowF(float base, float exponent) {
  return ToFloat(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}

// Clamp to [lo, hi]; the low bound is tested first, so lo wins if lo > hi. NaN passes through.
template <class T>
constexpr T Clamp(T value, T lo, T hi) {
  if (value < lo) return lo;
  if (value > hi) return hi;
  return value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
constexpr double Clamp01(double value) { return Clamp(value, 0.0, 1.0); }

// Equal within a relative 1e-6 of the larger magnitude (with a tiny floor so values near zero
// compare sensibly). Equal infinities are approximately equal; NaN never is.
inline bool Approximately(float a, float b) {
  if (a == b) return true;
  const float scale = std::fmax(std::fabs(a), std::fabs(b));
  const float tolerance = std::fmax(1e-6f * scale, 8.0f * std::numeric_limits<float>::denorm_min());
  return std::fabs(b - a) < tolerance;
}

}  // namespace engine
