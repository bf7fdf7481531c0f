#pragma once
#include <compare>
#include <cstdint>
#include <string>

namespace engine {

// A span of time in ticks of 100 ns.
struct TimeSpan {
  int64_t ticks = 0;
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  static TimeSpan FromSeconds(double s);
  static TimeSpan FromMinutes(double m);
  static TimeSpan FromHours(double h);
  static TimeSpan FromDays(double d);
  double TotalSeconds() const;
  double TotalMinutes() const;
  double TotalHours() const;
  double TotalDays() const;
  // Components, as a countdown shows them (each truncated toward zero, sign kept).
  int Days() const;
  int Hours() const;    // -23..23
  int Minutes() const;  // -59..59
  int Seconds() const;  // -59..59
  auto operator<=>(const TimeSpan&) const = default;
  TimeSpan operator+(TimeSpan o) const { return {ticks + o.ticks}; }
  TimeSpan operator-(TimeSpan o) const { return {ticks - o.ticks}; }
  TimeSpan operator-() const { return {-ticks}; }
};

// A local wall-clock date and time (no time zone), counted in ticks of 100 ns from 0001-01-01 00:00.
// Tick 0 is the "never" default some save keys use.
struct DateTime {
  int64_t ticks = 0;

  // Proleptic Gregorian. Fields past their range roll over (month 13 is January of the next year).
  static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                            int millisecond = 0);
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int DayOfWeek() const;  // Sunday = 0
  DateTime Date() const;  // midnight of the same day
  DateTime AddSeconds(double s) const;
  DateTime AddMinutes(double m) const;
  DateTime AddHours(double h) const;
  DateTime AddDays(double d) const;
  TimeSpan operator-(DateTime o) const { return {ticks - o.ticks}; }
  DateTime operator+(TimeSpan s) const { return {ticks + s.ticks}; }
  DateTime operator-(TimeSpan s) const { return {ticks - s.ticks}; }
  auto operator<=>(const DateTime&) const = default;
  std::string ToIso() const;  // "2026-12-26T08:30:00.0000000"
  // Takes "YYYY-MM-DDTHH:MM:SS" with an optional fraction of 1..7 digits, years 0001..9999; false (and
  // `out` untouched) for anything else.
  static bool FromIso(const std::string& text, DateTime& out);
};

}  // namespace engine
