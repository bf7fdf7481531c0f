/*
 * Converts between 100 ns tick counts and calendar fields, and writes and reads ISO text. Calendar
 * work goes through a day number: FromCivil turns a date into days and adds the time of day, while
 * the getters split ticks into a day and a time of day and turn the day back into a date. The
 * civil helpers count days from 1970-01-01 and ticks count from 0001-01-01, so kEpochDay shifts
 * between the two. Nothing here keeps state between calls.
 */
#include "engine/platform/DateTime.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace engine {
namespace {

// Floor division and modulo, so dates before tick 0 still split into days correctly.
constexpr int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
// For a positive b the result is in 0..b-1: FloorMod(-1, 7) is 6, where % would give -1.
constexpr int64_t FloorMod(int64_t a, int64_t b) { return a - FloorDiv(a, b) * b; }

// Days since 1970-01-01 of a proleptic Gregorian date (month 1..12).
constexpr int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // Years are counted from March here, so January and February belong to the year before and a
  // leap day comes last in its year.
  y -= m <= 2;
  const int64_t era = FloorDiv(y, 400);
  const int64_t yoe = y - era * 400;
  // Day of the March-based year, from 0: 1 March gives 0 and 1 April gives (153 + 2) / 5 = 31.
  const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // A 400-year era has 146097 days. The last term moves day 0 from 0000-03-01 to 1970-01-01.
  return era * 146097 + doe - 719468;
}

struct Civil {
  int64_t year;
  int month;
  int day;
};

// Inverse of DaysFromCivil, with the same eras and March-based years; a change to one must be
// matched in the other.
constexpr Civil CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = FloorDiv(z, 146097);
  const int64_t doe = z - era * 146097;
  // Takes the leap days out before dividing by 365. On the last day of an era, 146096 - 100 + 4 -
  // 1 = 145999 gives year 399; without the final term it would give 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const int64_t m = mp < 10 ? mp + 3 : mp - 9;
  return {yoe + era * 400 + (m <= 2), static_cast<int>(m), static_cast<int>(d)};
}

constexpr int64_t kEpochDay = DaysFromCivil(1, 1, 1);  // 0001-01-01, a Monday
static_assert(kEpochDay == -719162);

int64_t DayNumber(int64_t ticks) { return FloorDiv(ticks, TimeSpan::kTicksPerDay); }
int64_t TimeOfDay(int64_t ticks) { return FloorMod(ticks, TimeSpan::kTicksPerDay); }
Civil CivilOf(int64_t ticks) { return CivilFromDays(DayNumber(ticks) + kEpochDay); }

// A count of units as ticks, rounded to the nearest tick; saturates rather than overflowing.
int64_t ToTicks(double units, int64_t ticksPerUnit) {
  // Converting NaN to an integer is undefined, so it counts as zero.
  if (std::isnan(units)) return 0;
  const double t = std::round(units * static_cast<double>(ticksPerUnit));
  // Just under 2^63 (about 9.22e18), so the cast below stays within range.
  constexpr double kLimit = 9.2e18;
  if (t >= kLimit) return std::numeric_limits<int64_t>::max();
  if (t <= -kLimit) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(t);
}

// A sum overflows only when both operands have the same sign, so the sign of b tells which end was
// passed.
int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t sum;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

bool IsLeap(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int DaysInMonth(int64_t y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Reads exactly `count` digits at text[pos].
bool ReadDigits(const std::string& text, size_t& pos, int count, int& out) {
  // On failure both pos and out keep their values; they change only once all the digits are read.
  if (pos + count > text.size()) return false;
  int v = 0;
  for (int i = 0; i < count; ++i) {
    const char c = text[pos + i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  pos += count;
  out = v;
  return true;
}

bool Expect(const std::string& text, size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double s) { return {ToTicks(s, kTicksPerSecond)}; }
TimeSpan TimeSpan::FromMinutes(double m) { return {ToTicks(m, kTicksPerMinute)}; }
TimeSpan TimeSpan::FromHours(double h) { return {ToTicks(h, kTicksPerHour)}; }
TimeSpan TimeSpan::FromDays(double d) { return {ToTicks(d, kTicksPerDay)}; }
double TimeSpan::TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
double TimeSpan::TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
double TimeSpan::TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
double TimeSpan::TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
// C++ integer division truncates toward zero, which is what a countdown shows.
int TimeSpan::Days() const { return static_cast<int>(ticks / kTicksPerDay); }
// The sign carries through the remainder: a span of -90 minutes gives Hours -1 and Minutes -30.
int TimeSpan::Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
int TimeSpan::Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
int TimeSpan::Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  // Months outside 1..12 roll into neighbouring years; days, hours etc. past their range roll over.
  int64_t y = year;
  // Counted from 0 so that division finds the year: month 13 becomes January of the next year,
  // month 0 December of the year before.
  int64_t m0 = static_cast<int64_t>(month) - 1;
  y += FloorDiv(m0, 12);
  m0 = FloorMod(m0, 12);
  // The day is an offset from the first of the month, so 31 April becomes 1 May and day 0 the last
  // day of the previous month.
  const int64_t days = DaysFromCivil(y, m0 + 1, 1) - kEpochDay + (static_cast<int64_t>(day) - 1);
  const int64_t ms = ((static_cast<int64_t>(hour) * 60 + minute) * 60 + second) * 1000 + millisecond;
  return {days * TimeSpan::kTicksPerDay + ms * 10'000};
}

int DateTime::Year() const { return static_cast<int>(CivilOf(ticks).year); }
int DateTime::Month() const { return CivilOf(ticks).month; }
int DateTime::Day() const { return CivilOf(ticks).day; }
int DateTime::Hour() const { return static_cast<int>(TimeOfDay(ticks) / TimeSpan::kTicksPerHour); }
int DateTime::Minute() const { return static_cast<int>(TimeOfDay(ticks) / TimeSpan::kTicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(TimeOfDay(ticks) / TimeSpan::kTicksPerSecond % 60); }
// Day number 0 is a Monday, so adding 1 makes it 1 and puts Sunday at 0.
int DateTime::DayOfWeek() const { return static_cast<int>(FloorMod(DayNumber(ticks) + 1, 7)); }
DateTime DateTime::Date() const { return {DayNumber(ticks) * TimeSpan::kTicksPerDay}; }
// Both the conversion and the sum saturate, so a huge argument stops at the end of the tick range
// instead of wrapping.
DateTime DateTime::AddSeconds(double s) const { return {SaturatingAdd(ticks, TimeSpan::FromSeconds(s).ticks)}; }
DateTime DateTime::AddMinutes(double m) const { return {SaturatingAdd(ticks, TimeSpan::FromMinutes(m).ticks)}; }
DateTime DateTime::AddHours(double h) const { return {SaturatingAdd(ticks, TimeSpan::FromHours(h).ticks)}; }
DateTime DateTime::AddDays(double d) const { return {SaturatingAdd(ticks, TimeSpan::FromDays(d).ticks)}; }

std::string DateTime::ToIso() const {
  const Civil c = CivilOf(ticks);
  const int64_t tod = TimeOfDay(ticks);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04lld-%02d-%02dT%02d:%02d:%02d.%07lld", static_cast<long long>(c.year), c.month,
                c.day, Hour(), Minute(), Second(), static_cast<long long>(tod % TimeSpan::kTicksPerSecond));
  return buf;
}

bool DateTime::FromIso(const std::string& text, DateTime& out) {
  // "YYYY-MM-DDTHH:MM:SS" with an optional fraction of 1..7 digits; years 0001..9999.
  size_t pos = 0;
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (!ReadDigits(text, pos, 4, y) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, mo) ||
      !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, d) || !Expect(text, pos, 'T') ||
      !ReadDigits(text, pos, 2, h) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, mi) ||
      !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, s))
    return false;
  int64_t fraction = 0;
  if (pos < text.size()) {
    if (!Expect(text, pos, '.')) return false;
    int digits = 0;
    // Digits are gathered as a whole number and padded to seven places below: ".5" becomes 5, then
    // 5000000 ticks, half a second.
    while (pos < text.size() && digits < 7 && text[pos] >= '0' && text[pos] <= '9') {
      fraction = fraction * 10 + (text[pos++] - '0');
      ++digits;
    }
    // Refuses a bare dot, an eighth digit and trailing text such as a "Z".
    if (digits == 0 || pos != text.size()) return false;
    for (; digits < 7; ++digits) fraction *= 10;
  }
  // The month must be checked before DaysInMonth, which uses it as a table index. ReadDigits
  // accepts no sign, so hours, minutes and seconds need only an upper bound.
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || s > 59) return false;
  out = {FromCivil(y, mo, d, h, mi, s).ticks + fraction};
  return true;
}

}  // namespace engine
