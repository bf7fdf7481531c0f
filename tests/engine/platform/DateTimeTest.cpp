/*
 * Checks calendar arithmetic on DateTime and TimeSpan, which both hold a signed count of ticks,
 * ten million to the second, with DateTime counting from midnight on 0001-01-01. Fixed tables pin
 * known dates, leap years and signed spans, and a pseudo-random sweep takes ticks to text and
 * civil fields and back. FromCivil carries out-of-range fields into the next larger one, while
 * FromIso refuses them and leaves its output untouched. The last test compares the system clock
 * with the C library's local time and then drives a FakeClock by hand.
 */
#include "engine/platform/DateTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>

#include "engine/platform/Clock.h"

namespace engine {
namespace {

constexpr int64_t kTicksPerDay = TimeSpan::kTicksPerDay;

// Day zero is a Monday, so the weekday column equals (dayNumber + 1) % 7: for 1970-01-01, 719163 %
// 7 = 4, a Thursday.
TEST(DateTimeTest, CivilDatesTable) {
  struct Case {
    int y, m, d;
    int64_t dayNumber;  // days since 0001-01-01
    int dayOfWeek;      // Sunday = 0
  };
  const Case cases[] = {
      {1, 1, 1, 0, 1},              // Monday
      {1582, 10, 15, 577735, 5},    // proleptic: no calendar switch gap
      {1600, 2, 29, 584081, 2},     // divisible by 400: leap
      {1900, 3, 1, 693654, 4},      // 1900 was not leap
      {1970, 1, 1, 719162, 4},
      {2000, 2, 29, 730178, 2},
      {2024, 2, 29, 738944, 4},
      {2026, 12, 26, 739975, 6},
      {2100, 3, 1, 766703, 1},
      {9999, 12, 31, 3652058, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d);
    const DateTime t = DateTime::FromCivil(c.y, c.m, c.d);
    EXPECT_EQ(t.ticks, c.dayNumber * kTicksPerDay);
    EXPECT_EQ(t.Year(), c.y);
    EXPECT_EQ(t.Month(), c.m);
    EXPECT_EQ(t.Day(), c.d);
    EXPECT_EQ(t.DayOfWeek(), c.dayOfWeek);
    // These dates are built without a time of day, so cutting back to midnight must change
    // nothing.
    EXPECT_EQ(t.Date(), t);
  }
  // The Unix epoch in ticks, a well-known constant.
  EXPECT_EQ(DateTime::FromCivil(1970, 1, 1).ticks, 621355968000000000);
}

TEST(DateTimeTest, LeapYears) {
  const struct {
    int year;
    bool leap;
  } cases[] = {{1600, true}, {1700, false}, {1800, false}, {1900, false}, {2000, true},
               {2023, false}, {2024, true}, {2100, false}, {2400, true}, {4, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.year);
    // The distance from 1 February to 1 March is the length of February, so this tests the leap
    // rule without asking for it directly.
    const TimeSpan feb = DateTime::FromCivil(c.year, 3, 1) - DateTime::FromCivil(c.year, 2, 1);
    EXPECT_EQ(feb.Days(), c.leap ? 29 : 28);
    DateTime parsed;
    char text[32];
    // %04d pads year 4 to "0004", because the parser wants four year digits. The text names 29
    // February, so parsing succeeds exactly in the leap years.
    std::snprintf(text, sizeof text, "%04d-02-29T00:00:00", c.year);
    EXPECT_EQ(DateTime::FromIso(text, parsed), c.leap);
  }
}

TEST(DateTimeTest, TimeOfDayFieldsAndDate) {
  const DateTime t = DateTime::FromCivil(2026, 12, 26, 8, 30, 15, 250);
  EXPECT_EQ(t.Hour(), 8);
  EXPECT_EQ(t.Minute(), 30);
  EXPECT_EQ(t.Second(), 15);
  EXPECT_EQ(t.Date(), DateTime::FromCivil(2026, 12, 26));
  // 08:30:15 is 30615 seconds, and the 250 milliseconds add 250 * 10'000 ticks, since a
  // millisecond is 10'000 ticks.
  EXPECT_EQ((t - t.Date()).ticks, ((8 * 60 + 30) * 60 + 15) * TimeSpan::kTicksPerSecond + 250 * 10'000);

  // One tick before midnight shows that the fields truncate: rounding would turn 23:59:59.9999999
  // into the next day.
  const DateTime lastTick = DateTime{DateTime::FromCivil(2026, 12, 27).ticks - 1};
  EXPECT_EQ(lastTick.Day(), 26);
  EXPECT_EQ(lastTick.Hour(), 23);
  EXPECT_EQ(lastTick.Minute(), 59);
  EXPECT_EQ(lastTick.Second(), 59);
  EXPECT_EQ(lastTick.Date(), DateTime::FromCivil(2026, 12, 26));
}

// Month 13 becomes January of the next year and month 0 December of the year before. Callers that
// need a strict check can't get it from FromCivil.
TEST(DateTimeTest, FromCivilRollsOverOutOfRangeFields) {
  EXPECT_EQ(DateTime::FromCivil(2026, 13, 1), DateTime::FromCivil(2027, 1, 1));
  EXPECT_EQ(DateTime::FromCivil(2026, 0, 1), DateTime::FromCivil(2025, 12, 1));
  EXPECT_EQ(DateTime::FromCivil(2026, 1, 32), DateTime::FromCivil(2026, 2, 1));
  EXPECT_EQ(DateTime::FromCivil(2024, 2, 30), DateTime::FromCivil(2024, 3, 1));
  EXPECT_EQ(DateTime::FromCivil(2026, 1, 1, 25), DateTime::FromCivil(2026, 1, 2, 1));
  // Second -1 borrows through minute, hour, day, month and year in one call.
  EXPECT_EQ(DateTime::FromCivil(2026, 1, 1, 0, 0, -1), DateTime::FromCivil(2025, 12, 31, 23, 59, 59));
}

TEST(DateTimeTest, AddRoundsToTheTickAndCrossesCalendarBoundaries) {
  const DateTime t = DateTime::FromCivil(2024, 2, 28, 12, 0, 0);
  EXPECT_EQ(t.AddDays(1), DateTime::FromCivil(2024, 2, 29, 12));
  // Noon on 28 February plus 36 hours passes through the leap day and lands on midnight of 1
  // March.
  EXPECT_EQ(t.AddDays(1.5), DateTime::FromCivil(2024, 3, 1));
  EXPECT_EQ(t.AddHours(-36), DateTime::FromCivil(2024, 2, 27));
  EXPECT_EQ(t.AddMinutes(90), DateTime::FromCivil(2024, 2, 28, 13, 30));
  // 1e-7 seconds is one tick, but neither the literal nor its product with ten million need be
  // exact in binary; truncating a result just under 1 would lose the tick.
  EXPECT_EQ(t.AddSeconds(0.0000001).ticks, t.ticks + 1);
  EXPECT_EQ(t.AddSeconds(-0.25).ticks, t.ticks - 2'500'000);
  EXPECT_EQ(DateTime::FromCivil(2026, 12, 31, 23, 59, 59).AddSeconds(1), DateTime::FromCivil(2027, 1, 1));
  EXPECT_EQ(t.AddDays(1000).Date(), DateTime::FromCivil(2026, 11, 24));
  EXPECT_EQ(t + TimeSpan::FromDays(7) - TimeSpan::FromDays(7), t);
  EXPECT_LT(t, t.AddSeconds(1));
}

TEST(DateTimeTest, IsoRoundTripsEveryTick) {
  EXPECT_EQ(DateTime::FromCivil(2026, 12, 26, 8, 30).ToIso(), "2026-12-26T08:30:00.0000000");
  EXPECT_EQ(DateTime{}.ToIso(), "0001-01-01T00:00:00.0000000");
  EXPECT_EQ(DateTime{DateTime::FromCivil(2026, 1, 5).ticks + 1}.ToIso(), "2026-01-05T00:00:00.0000001");
  EXPECT_EQ(DateTime{DateTime::FromCivil(10000, 1, 1).ticks - 1}.ToIso(), "9999-12-31T23:59:59.9999999");

  // A spread of ticks over the whole range; every civil field must rebuild the same tick.
  uint64_t state = 12345;
  // Year 10000 is used only as an exclusive upper bound; the modulo below keeps the ticks within
  // years 1 to 9999, which fit four digits.
  const uint64_t maxTicks = static_cast<uint64_t>(DateTime::FromCivil(10000, 1, 1).ticks);
  for (int i = 0; i < 20000; ++i) {
    // A linear congruential generator with a fixed seed, so a failure repeats on the next run. The
    // unsigned multiplication is meant to wrap. The shift below drops the lowest bit, which merely
    // alternates in such a generator.
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    const DateTime t{static_cast<int64_t>((state >> 1) % maxTicks)};
    DateTime back;
    ASSERT_TRUE(DateTime::FromIso(t.ToIso(), back)) << t.ToIso();
    ASSERT_EQ(back, t) << t.ToIso();
    const DateTime rebuilt = DateTime::FromCivil(t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(), t.Second());
    // The rebuilt value stops at whole seconds, so the ticks below one second are added back
    // before comparing.
    ASSERT_EQ(rebuilt.ticks + t.ticks % TimeSpan::kTicksPerSecond, t.ticks);
    ASSERT_EQ(t.Date().DayOfWeek(), t.DayOfWeek());
  }
}

TEST(DateTimeTest, FromIsoAcceptsShortFractionsAndRejectsMalformedText) {
  DateTime t;
  ASSERT_TRUE(DateTime::FromIso("2026-12-26T08:30:00", t));
  EXPECT_EQ(t, DateTime::FromCivil(2026, 12, 26, 8, 30));
  // The fraction is read as decimal places: .5 is half a second, or 500 milliseconds, and not five
  // ticks. Up to seven digits fit a tick; the eight-digit text below is refused.
  ASSERT_TRUE(DateTime::FromIso("2026-12-26T08:30:00.5", t));
  EXPECT_EQ(t, DateTime::FromCivil(2026, 12, 26, 8, 30, 0, 500));

  const DateTime before = DateTime::FromCivil(1999, 1, 1);
  for (const char* bad : {"", "2026-12-26", "2026-1-26T08:30:00", "2026-12-26 08:30:00", "2026-13-01T00:00:00",
                          "2026-00-01T00:00:00", "2026-04-31T00:00:00", "0000-01-01T00:00:00",
                          "2026-12-26T24:00:00", "2026-12-26T08:60:00", "2026-12-26T08:30:60",
                          "2026-12-26T08:30:00.", "2026-12-26T08:30:00.12345678", "2026-12-26T08:30:00Z",
                          "2026-12-26T08:30:00.0000000Z", "+026-12-26T08:30:00", "2026-12-26T08:3a:00"}) {
    // The output is reset for each text, so a parse that fails halfway after writing some fields
    // shows up against the text that caused it.
    t = before;
    EXPECT_FALSE(DateTime::FromIso(bad, t)) << bad;
    EXPECT_EQ(t, before) << "a failed parse must leave the output alone: " << bad;
  }
}

// Each component is what remains after the larger units are taken out, so 90 seconds reads as 1
// minute and 30 seconds. A negative span gives the mirrored values; flooring would turn a span of
// -1 tick into -1 day.
TEST(DateTimeTest, SpanComponentsTruncateTowardZeroAndKeepTheSign) {
  const struct {
    TimeSpan span;
    int days, hours, minutes, seconds;
  } cases[] = {
      {TimeSpan{}, 0, 0, 0, 0},
      {TimeSpan::FromSeconds(59.9999999), 0, 0, 0, 59},
      {TimeSpan::FromSeconds(90), 0, 0, 1, 30},
      {TimeSpan::FromSeconds(-90), 0, 0, -1, -30},
      {TimeSpan::FromHours(23) + TimeSpan::FromMinutes(59) + TimeSpan::FromSeconds(59.5), 0, 23, 59, 59},
      {TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(3) + TimeSpan::FromSeconds(4.5), 1, 2,
       3, 4},
      {-(TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(3) + TimeSpan::FromSeconds(4.5)),
       -1, -2, -3, -4},
      {TimeSpan{-1}, 0, 0, 0, 0},
      {TimeSpan::FromDays(1000), 1000, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.span.ticks);
    EXPECT_EQ(c.span.Days(), c.days);
    EXPECT_EQ(c.span.Hours(), c.hours);
    EXPECT_EQ(c.span.Minutes(), c.minutes);
    EXPECT_EQ(c.span.Seconds(), c.seconds);
  }
}

TEST(DateTimeTest, SpanTotalsAndConstructors) {
  EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
  EXPECT_DOUBLE_EQ(TimeSpan::FromDays(-0.5).TotalHours(), -12.0);
  EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(1.5).TotalSeconds(), 90.0);
  EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(30).TotalMinutes(), 0.5);
  EXPECT_EQ(TimeSpan::FromSeconds(1).ticks, TimeSpan::kTicksPerSecond);
  // The smallest step a span can hold, again needing rounding rather than truncation.
  EXPECT_EQ(TimeSpan::FromSeconds(1e-7).ticks, 1);
  // A date set back gives a negative difference, as a clock moved back by a player does.
  const DateTime later = DateTime::FromCivil(2026, 3, 1);
  // 2026 is not a leap year, so 18:00 on 28 February is six hours before 1 March.
  const DateTime earlier = DateTime::FromCivil(2026, 2, 28, 18);
  EXPECT_DOUBLE_EQ((earlier - later).TotalHours(), -6.0);
  EXPECT_GT(later - earlier, TimeSpan{});
}

TEST(DateTimeTest, SystemClockReadsLocalTime) {
  // The clock is read between two calls to time(), so the expected value is bracketed rather than
  // matched exactly.
  const std::time_t before = std::time(nullptr);
  const DateTime now = SystemClock().Now();
  const std::time_t after = std::time(nullptr);
  auto local = [](std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    // tm_year counts from 1900 and tm_mon from 0. A leap second may be reported as 60, which
    // FromCivil would carry into the next minute, so it is held at 59.
    return DateTime::FromCivil(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                               tm.tm_sec > 59 ? 59 : tm.tm_sec);
  };
  // time() reads a coarse clock that may lag the precise one by a tick: allow a second either way.
  EXPECT_GE(now, local(before).AddSeconds(-1));
  // time() drops the fraction, so the precise clock may already be almost a second past it; the
  // other second is the allowance for lag.
  EXPECT_LT(now, local(after).AddSeconds(2));
  EXPECT_EQ(SystemClock().Today().Hour(), 0);

  FakeClock fake(DateTime::FromCivil(2026, 1, 5, 12));
  // Noon plus 13 hours is 01:00 on 6 January, so Today has to follow the advanced time and drop
  // the hour.
  fake.Advance(TimeSpan::FromHours(13));
  EXPECT_EQ(fake.Today(), DateTime::FromCivil(2026, 1, 6));
  fake.Set(DateTime::FromCivil(2025, 12, 31));
  EXPECT_EQ(fake.Now().Year(), 2025);
}

}  // namespace
}  // namespace engine
