#pragma once
#include <string>
#include <string_view>

#include "engine/platform/DateTime.h"

// The short text of every countdown: the two largest non-zero units of a time span, the second
// always in two digits, so every timer reads alike and keeps its width as it counts down.
//   2 days 5 hours -> "2D 05H"; 3 hours 7 minutes -> "3H 07M"; 4 minutes 9 seconds -> "4M 09S";
//   9 seconds -> "9S"; under one second, zero or negative -> "".
// Lower units are dropped, never rounded into the next one (1 day 23 h 59 min reads "1D 23H").
class TimeStringFormatter {
 public:
  static std::string FormatTime(engine::TimeSpan span);

  // The four patterns, in time-span pattern syntax: quoted text is literal, d days, h hours,
  // m minutes, hh, mm, ss two digits, s seconds; '%' marks a lone one-letter pattern.
  static constexpr const char* kDaysPattern = "%d'D 'hh'H'";
  static constexpr const char* kHoursPattern = "%h'H 'mm'M'";
  static constexpr const char* kMinutesPattern = "%m'M 'ss'S'";
  static constexpr const char* kSecondsPattern = "%s'S'";

  // Writes `span`'s components by `pattern` (d, dd.., h, hh, m, mm, s, ss, '...' and "..." literals,
  // '\' escapes, '%' prefix). Components are written without a sign.
  static std::string FormatSpan(engine::TimeSpan span, std::string_view pattern);
};
