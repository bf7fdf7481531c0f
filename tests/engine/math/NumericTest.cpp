/*
 * Checks number helpers that give a defined result where plain C++ would overflow or convert out
 * of range. Conversions to int32_t and integer arithmetic stop at the limits of the type, and NaN
 * converts to 0. Float results are computed in double and rounded once, going to infinity past the
 * float range. The rest covers clamping and a comparison with a tolerance that scales with the
 * operands.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/Numeric.h"

namespace engine {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(Numeric, TruncToIntSaturatesAndTruncatesTowardZero) {
  struct Case {
    double in;
    int32_t out;
  };
  // The cases crowd around the limits. 2147483647.9 still truncates into range while 2147483648.0
  // has to saturate, and -2147483648.9 truncates to INT32_MIN while -2147483649.0 saturates to it.
  const Case cases[] = {
      {0.0, 0},
      {-0.0, 0},
      {0.999, 0},
      {-0.999, 0},
      {2.5, 2},
      {-2.5, -2},
      {12.9, 12},
      {2147483647.0, kMax},
      {2147483647.9, kMax},
      {2147483648.0, kMax},
      {1e10, kMax},
      {-2147483648.0, kMin},
      {-2147483648.9, kMin},
      {-2147483649.0, kMin},
      {-1e300, kMin},
      {kInf, kMax},
      {-kInf, kMin},
      {kNaN, 0},
      {-kNaN, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(TruncToInt(c.in), c.out) << "in " << c.in;
}

TEST(Numeric, TruncToIntOfFloat) {
  EXPECT_EQ(TruncToInt(12.9f), 12);
  EXPECT_EQ(TruncToInt(-7.99f), -7);
  EXPECT_EQ(TruncToInt(2147483648.0f), kMax);   // the nearest float to INT32_MAX is 2^31
  EXPECT_EQ(TruncToInt(-2147483648.0f), kMin);  // exactly representable, in range
  EXPECT_EQ(TruncToInt(3.0e38f), kMax);
  EXPECT_EQ(TruncToInt(std::numeric_limits<float>::infinity()), kMax);
  EXPECT_EQ(TruncToInt(-std::numeric_limits<float>::infinity()), kMin);
  EXPECT_EQ(TruncToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(Numeric, FloorAndCeilSaturate) {
  // Floor goes down, not toward zero: truncating -0.5 would give 0.
  EXPECT_EQ(FloorToInt(-0.5), -1);
  EXPECT_EQ(FloorToInt(2.999f), 2);
  EXPECT_EQ(CeilToInt(-0.5), 0);
  EXPECT_EQ(CeilToInt(2.001f), 3);
  // The floor is -2147483649, one below the range, so it saturates; the ceiling of 2147483647.5
  // does the same at the top.
  EXPECT_EQ(FloorToInt(-2147483648.5), kMin);
  EXPECT_EQ(CeilToInt(2147483647.5), kMax);
  EXPECT_EQ(FloorToInt(kNaN), 0);
  EXPECT_EQ(CeilToInt(-kInf), kMin);
}

TEST(Numeric, SaturatingIntegerArithmetic) {
  struct Case {
    int32_t a, b, sum, difference, product;
  };
  // Products saturate by sign: 65536 * 65536 is 2^32 and stops at the maximum, while the same with
  // one negative factor stops at the minimum.
  const Case cases[] = {
      {2, 3, 5, -1, 6},
      {-4, 5, 1, -9, -20},
      {kMax, 1, kMax, kMax - 1, kMax},
      {kMax, kMax, kMax, 0, kMax},
      {kMin, -1, kMin, kMin + 1, kMax},  // -INT32_MIN does not fit
      {kMin, 1, kMin + 1, kMin, kMin},
      {kMin, kMin, kMin, 0, kMax},
      {kMin, kMax, -1, kMin, kMin},
      {0, kMin, kMin, kMax, 0},  // 0 - INT32_MIN saturates
      {65536, 65536, 131072, 0, kMax},
      {-65536, 65536, 0, -131072, kMin},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
    EXPECT_EQ(SaturatingSub(c.a, c.b), c.difference) << c.a << " - " << c.b;
    EXPECT_EQ(SaturatingMul(c.a, c.b), c.product) << c.a << " * " << c.b;
  }
}

TEST(Numeric, PowFIsComputedInDoubleAndRoundedOnce) {
  EXPECT_EQ(PowF(2.0f, 10.0f), 1024.0f);
  EXPECT_EQ(PowF(1.5f, 0.0f), 1.0f);
  EXPECT_EQ(PowF(4.0f, 0.5f), 2.0f);
  EXPECT_EQ(PowF(2.0f, -1.0f), 0.5f);
  // The double result rounded to float, not a float pow with its own rounding errors.
  EXPECT_EQ(PowF(1.07f, 37.0f), static_cast<float>(std::pow(static_cast<double>(1.07f), 37.0)));
  EXPECT_EQ(PowF(1.15f, 120.0f), static_cast<float>(std::pow(static_cast<double>(1.15f), 120.0)));
  // Past the float range: infinity, never an out-of-range conversion.
  EXPECT_EQ(PowF(10.0f, 39.0f), std::numeric_limits<float>::infinity());
  // An odd exponent keeps the sign of the base, so the overflow goes to negative infinity.
  EXPECT_EQ(PowF(-10.0f, 39.0f), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(PowF(1.2f, 100000.0f), std::numeric_limits<float>::infinity());
  // A negative base with a fractional exponent has no real result.
  EXPECT_TRUE(std::isnan(PowF(-2.0f, 0.5f)));
  // An uncapped price stays saturated all the way to the wallet.
  EXPECT_EQ(TruncToInt(PowF(1.2f, 5000.0f) * 50.0f), kMax);
}

TEST(Numeric, ToFloatRoundsAtTheTopOfTheRange) {
  const float maxFloat = std::numeric_limits<float>::max();
  EXPECT_EQ(ToFloat(static_cast<double>(maxFloat)), maxFloat);
  EXPECT_EQ(ToFloat(0x1.fffffefffffffp+127), maxFloat);  // just below the halfway point
  // Exactly halfway between the largest float and 2^128; the tie rounds to even, which is upward
  // and so to infinity.
  EXPECT_EQ(ToFloat(0x1.ffffffp+127), std::numeric_limits<float>::infinity());
  EXPECT_EQ(ToFloat(-1e300), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(ToFloat(0.1), 0.1f);
  EXPECT_TRUE(std::isnan(ToFloat(kNaN)));
}

TEST(Numeric, Clamp) {
  EXPECT_EQ(Clamp(5, 0, 10), 5);
  EXPECT_EQ(Clamp(-5, 0, 10), 0);
  EXPECT_EQ(Clamp(15, 0, 10), 10);
  EXPECT_EQ(Clamp(3, 10, 0), 10);  // inverted bounds: low bound wins
  EXPECT_EQ(Clamp(2.5f, 0.0f, 1.0f), 1.0f);
  EXPECT_EQ(Clamp01(-0.25f), 0.0f);
  EXPECT_EQ(Clamp01(0.25f), 0.25f);
  EXPECT_EQ(Clamp01(7.0f), 1.0f);
  EXPECT_EQ(Clamp01(1.5), 1.0);
  EXPECT_EQ(Clamp01(std::numeric_limits<float>::infinity()), 1.0f);
  // Compiles only while Clamp can be evaluated at compile time.
  static_assert(Clamp(12, 0, 10) == 10);
}

TEST(Numeric, Approximately) {
  EXPECT_TRUE(Approximately(1.0f, 1.0f));
  EXPECT_TRUE(Approximately(0.1f + 0.2f, 0.3f));
  // The tolerance is relative: 0.5 in a million passes, but 2 in a million does not.
  EXPECT_TRUE(Approximately(1000000.0f, 1000000.5f));
  EXPECT_FALSE(Approximately(1000000.0f, 1000002.0f));
  EXPECT_FALSE(Approximately(1.0f, 1.0001f));
  EXPECT_TRUE(Approximately(0.0f, -0.0f));
  // Near zero a relative tolerance shrinks with the values, so even 1e-30 counts as different from
  // 0.
  EXPECT_FALSE(Approximately(0.0f, 1e-30f));
  // Infinity minus infinity is NaN, so a test on the difference alone would fail here.
  EXPECT_TRUE(Approximately(std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()));
  EXPECT_FALSE(Approximately(std::numeric_limits<float>::infinity(), std::numeric_limits<float>::max()));
  EXPECT_FALSE(Approximately(std::nanf(""), std::nanf("")));
}

}  // namespace
}  // namespace engine
