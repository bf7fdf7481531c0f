/*
 * Pins the exact text that FormatFloat, FormatDouble, FormatPattern and Format produce, and the
 * strings ParseWholeNumber accepts. Most tests walk a local table of inputs and expected results,
 * so a new case is usually a new row. The expected numbers follow one rule: a value counts as the
 * short decimal it reads as, and rounding starts from those digits. Format applies the same
 * patterns inside its placeholders. The tests share no changing state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/text/Format.h"

namespace engine {
namespace {

constexpr float kFloatInf = std::numeric_limits<float>::infinity();

// Default float text carries at most seven significant digits, so 3.14159265f ends as 3.141593.
// Magnitudes from 0.0001 up to 9999999 stay in plain notation; 10000000 and 0.00001 switch to an
// exponent with a sign and at least two digits. Negative zero prints without its sign.
TEST(FormatText, FloatDefaultText) {
  struct Case {
    float in;
    const char* out;
  };
  const Case cases[] = {
      {0.0f, "0"},
      {-0.0f, "0"},
      {1.0f, "1"},
      {-3.0f, "-3"},
      {0.1f, "0.1"},
      {1.5f, "1.5"},
      {0.3f, "0.3"},
      {0.1f + 0.2f, "0.3"},
      {2.675f, "2.675"},
      {1.1f * 1.1f, "1.21"},
      {3.14159265f, "3.141593"},
      {100.25f, "100.25"},
      {123456.7f, "123456.7"},
      {1234567.0f, "1234567"},
      {9999999.0f, "9999999"},
      {12345678.0f, "1.234568E+07"},
      {10000000.0f, "1E+07"},
      {2.5e9f, "2.5E+09"},
      {3.0e38f, "3E+38"},
      {0.0001f, "0.0001"},
      {0.00012345f, "0.00012345"},
      {0.00001f, "1E-05"},
      {1.5e-5f, "1.5E-05"},
      {-2.5e-7f, "-2.5E-07"},
      {kFloatInf, "Infinity"},
      {-kFloatInf, "-Infinity"},
      {std::nanf(""), "NaN"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatFloat(c.in), c.out) << "in " << c.in;
}

// Doubles keep up to fifteen digits, and plain notation lasts until 1E+15 rather than 1E+07, so
// 12345678.0 stays plain here. Widening 0.1f to double exposes the float's error as
// 0.100000001490116, which is why the two types need separate formatters.
TEST(FormatText, DoubleDefaultText) {
  struct Case {
    double in;
    const char* out;
  };
  const Case cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {0.1, "0.1"},
      {0.1 + 0.2, "0.3"},  // 15 digits hide the last-bit error
      {1.0 / 3.0, "0.333333333333333"},
      {2.0 / 3.0, "0.666666666666667"},
      {123456789012345.0, "123456789012345"},
      {1234567890123456.0, "1.23456789012346E+15"},
      {1e15, "1E+15"},
      {999999999999999.9, "1E+15"},  // rounding to 15 digits carries into the exponent
      {12345678.0, "12345678"},
      {-98765.4321, "-98765.4321"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {1e300, "1E+300"},
      {static_cast<double>(0.1f), "0.100000001490116"},
      {std::numeric_limits<double>::infinity(), "Infinity"},
      {std::nan(""), "NaN"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatDouble(c.in), c.out) << "in " << c.in;
}

// Ties are judged on the shortest decimal text, not on the stored binary value. The double nearest
// 1.005 lies slightly below it, so rounding the binary value to two decimals would give 1, while
// the table wants 1.01.
TEST(FormatText, CustomPatternsOnDoubles) {
  struct Case {
    double in;
    // A trailing comma divides by a thousand and a percent sign multiplies by a hundred: 1234567
    // under "#,0," becomes 1234.567, then 1,235, and 0.256 under "0%" becomes 25.6, then 26%.
    // Quotes or a backslash turn a placeholder into plain text. An empty pattern gives the default
    // text, and infinity and NaN ignore the pattern.
    const char* pattern;
    const char* out;
  };
  const Case cases[] = {
      // "0.##": up to two decimals, trailing zeros dropped
      {1.0, "0.##", "1"},
      {1.5, "0.##", "1.5"},
      {1.234, "0.##", "1.23"},
      {1.235, "0.##", "1.24"},  // half away from zero on the decimal as written
      {2.675, "0.##", "2.68"},
      {1.005, "0.##", "1.01"},
      {-1.235, "0.##", "-1.24"},
      {0.004, "0.##", "0"},
      {-0.004, "0.##", "0"},  // rounds to zero: no minus sign
      {0.995, "0.##", "1"},
      {99.999, "0.##", "100"},
      {0.5, "#.##", ".5"},
      // "0.00": exactly two decimals
      {0.0, "0.00", "0.00"},
      {3.0, "0.00", "3.00"},
      {3.14159, "0.00", "3.14"},
      {0.125, "0.00", "0.13"},
      {-0.125, "0.00", "-0.13"},
      {9.995, "0.00", "10.00"},
      {-0.001, "0.00", "0.00"},
      {1234567.891, "0.00", "1234567.89"},
      // "0": nearest whole number, halves away from zero
      {0.5, "0", "1"},
      {1.5, "0", "2"},
      {2.5, "0", "3"},
      {-2.5, "0", "-3"},
      {2.4999, "0", "2"},
      {-0.4, "0", "0"},
      {1e15, "0", "1000000000000000"},
      {1.5e20, "0", "150000000000000000000"},
      // "0.#"
      {2.0, "0.#", "2"},
      {2.25, "0.#", "2.3"},
      {2.04, "0.#", "2"},
      {0.05, "0.#", "0.1"},
      // digit groups
      {0.0, "#,0", "0"},
      {999.0, "#,0", "999"},
      {1000.0, "#,0", "1,000"},
      {1234567.0, "#,0", "1,234,567"},
      {-1234567.5, "#,0", "-1,234,568"},
      {1234567.891, "#,0.00", "1,234,567.89"},
      {1234.5, "#,##0.0", "1,234.5"},
      // minimum digits, mixed placeholders, literals, percent, scaling
      {7.0, "00", "07"},
      {123.0, "00", "123"},
      {5.0, "000.000", "005.000"},
      {1.2, "0.0#", "1.2"},
      {1.256, "0.0#", "1.26"},
      {0.0, "#", ""},
      {12.5, "0 coins", "13 coins"},
      {12.5, "x0.0", "x12.5"},
      {-12.5, "$#,0.00", "-$12.50"},
      {0.256, "0%", "26%"},
      {0.256, "0.0 %", "25.6 %"},
      {1234567.0, "#,0,", "1,235"},
      {5.0, "'#'0", "#5"},
      {5.0, "\\#0", "#5"},
      {5.0, "0;(0)", "5"},
      // standard shorthands
      {3.14159, "F2", "3.14"},
      {3.0, "F0", "3"},
      {2.5, "F", "2.50"},
      {1234.5, "N1", "1,234.5"},
      {1234.5, "N0", "1,235"},
      {42.0, "D4", "0042"},
      {0.1 + 0.2, "G", "0.3"},
      {0.1 + 0.2, "", "0.3"},
      // not numbers
      {std::numeric_limits<double>::infinity(), "0.00", "Infinity"},
      {-std::numeric_limits<double>::infinity(), "0", "-Infinity"},
      {std::nan(""), "0.##", "NaN"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatPattern(c.in, c.pattern), c.out) << "in " << c.in << " pattern \"" << c.pattern << '"';
}

TEST(FormatText, CustomPatternsRoundFloatsAsTheyRead) {
  // 0.145f is 0.14499999582... as a double: a float argument rounds on its own shortest digits.
  EXPECT_EQ(FormatPattern(0.145f, "0.00"), "0.15");
  // The cast selects the double's digits, where the third decimal is 4, so the same number now
  // rounds down.
  EXPECT_EQ(FormatPattern(static_cast<double>(0.145f), "0.00"), "0.14");
  EXPECT_EQ(FormatPattern(1.15f, "0.0"), "1.2");
  EXPECT_EQ(FormatPattern(12.9f, "0"), "13");
  // 1.25 is exact in binary, a true tie; rounding half to even would give 1.2.
  EXPECT_EQ(FormatPattern(1.25f, "0.0"), "1.3");
  EXPECT_EQ(FormatPattern(3.0e38f, "#,0"), "300,000,000,000,000,000,000,000,000,000,000,000,000");
  EXPECT_EQ(FormatPattern(1e-10f, "0.##"), "0");
  EXPECT_EQ(FormatPattern(-kFloatInf, "0"), "-Infinity");
}

TEST(FormatText, CustomPatternsOnIntegers) {
  EXPECT_EQ(FormatPattern(5, "0.00"), "5.00");
  EXPECT_EQ(FormatPattern(-1234567, "#,0"), "-1,234,567");
  // The magnitude of the lowest int32_t does not fit in int32_t, so a formatter that negates in
  // the same type would overflow here. The next line is the same edge for int64_t.
  EXPECT_EQ(FormatPattern(std::numeric_limits<int32_t>::min(), "#,0"), "-2,147,483,648");
  EXPECT_EQ(FormatPattern(std::numeric_limits<int64_t>::min(), "0"), "-9223372036854775808");
  // This is 2 to the power 53 plus 1, the first whole number a double cannot hold; a detour would
  // print 9007199254740992.
  EXPECT_EQ(FormatPattern(int64_t{9007199254740993}, "0"), "9007199254740993");  // no trip through double
  EXPECT_EQ(FormatPattern(7, "00"), "07");
  EXPECT_EQ(FormatPattern(7, ""), "7");
  EXPECT_EQ(FormatPattern(0, "0.##"), "0");
}

TEST(FormatText, CompositeFormat) {
  struct Case {
    std::string out;
    const char* expected;
  };
  const std::string name = "Bruiser";
  // A placeholder is an index, then an optional width after a comma and an optional pattern after
  // a colon. Positive widths pad on the left, negative ones on the right, and a width that is too
  // small cuts nothing. In "{0,6:0.0}" the pattern runs first, turning 2.25 into 2.3, and three
  // spaces fill the width. The size_t rows exceed the int64_t range, so they would come out wrong
  // if passed through a signed type.
  const Case cases[] = {
      {Format("Stage {0}", 12), "Stage 12"},
      {Format("{0} and {1}", "a", std::string("b")), "a and b"},
      {Format("{1}{0}{1}", 1, 2), "212"},
      {Format("{0:0.00}", 1.5f), "1.50"},
      {Format("{0:0.##}x", 2.0), "2x"},
      {Format("{0:#,0}", 1234567), "1,234,567"},
      {Format("{0}", 0.1f), "0.1"},
      {Format("{0}", 0.1), "0.1"},
      {Format("{0}", 1.0f / 3.0f), "0.3333333"},
      {Format("{0}", 1.0 / 3.0), "0.333333333333333"},
      {Format("{0} {1}", true, false), "True False"},
      {Format("{0:0.00}", true), "True"},  // format parts apply to numbers only
      {Format("{0}", name), "Bruiser"},
      {Format("{0}", std::string_view("view")), "view"},
      {Format("{0}", -5L), "-5"},
      {Format("{0}", 4000000000u), "4000000000"},
      {Format("{0}", size_t{18446744073709551615u}), "18446744073709551615"},
      {Format("{0:#,0}", size_t{18446744073709551615u}), "18,446,744,073,709,551,615"},
      {Format("[{0,5}]", 42), "[   42]"},
      {Format("[{0,-5}]", 42), "[42   ]"},
      {Format("[{0,3}]", 12345), "[12345]"},
      {Format("[{0,6:0.0}]", 2.25f), "[   2.3]"},
      {Format("{{0}} is {0}", 7), "{0} is 7"},
      {Format("a }} b", 7), "a } b"},
      {Format("No available slots for rank {0}!", 3), "No available slots for rank 3!"},
      {Format("no placeholders"), "no placeholders"},
      // mistakes are copied through
      {Format("{1}", 5), "{1}"},
      {Format("{x}", 5), "{x}"},
      {Format("{-1}", 5), "{-1}"},
      {Format("{}", 5), "{}"},
      {Format("{0,abc}", 5), "{0,abc}"},
      {Format("open {0", 5), "open {0"},
      {Format("lone } brace", 5), "lone } brace"},
      {Format("{ 0 }", 5), "5"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.out, c.expected);
}

// Blanks around the number, one sign and leading zeros are accepted. Anything else in the text, or
// a value outside int, rejects the whole string instead of returning the part read so far.
TEST(FormatText, ParseWholeNumber) {
  struct Case {
    const char* in;
    bool ok;
    int value;
  };
  const Case cases[] = {
      {"0", true, 0},
      {"42", true, 42},
      {"  42  ", true, 42},
      {"\t7\n", true, 7},
      {"+15", true, 15},
      {"-15", true, -15},
      {"007", true, 7},
      {"-0", true, 0},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, -2147483647 - 1},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"99999999999999999999", false, 0},
      {"", false, 0},
      {"   ", false, 0},
      {"+", false, 0},
      {"-", false, 0},
      {"1.5", false, 0},
      {"1,000", false, 0},
      {"12a", false, 0},
      {"a12", false, 0},
      {"1 2", false, 0},
      {"- 5", false, 0},
      {"--5", false, 0},
      {"+-5", false, 0},
      {"0x10", false, 0},
      {"1e3", false, 0},
      {"\xd9\xa3", false, 0},  // a non-ASCII digit
  };
  for (const Case& c : cases) {
    // A start value that no row expects shows that the call writes the result even on failure,
    // where it must become 0.
    int out = 12345;
    EXPECT_EQ(ParseWholeNumber(c.in, out), c.ok) << '"' << c.in << '"';
    EXPECT_EQ(out, c.value) << '"' << c.in << '"';
    // The one-argument form must agree with the other, and its nullopt keeps a failure distinct
    // from a parsed "0".
    EXPECT_EQ(ParseWholeNumber(c.in), c.ok ? std::optional<int>(c.value) : std::nullopt) << '"' << c.in << '"';
  }
}

}  // namespace
}  // namespace engine
