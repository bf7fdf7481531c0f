/*
 * Turns a time span into short text without keeping any state. FormatTime picks a pattern by the
 * largest component above zero, and FormatSpan walks that pattern once from left to right, copying
 * literals and replacing runs of letters with numbers.
 */
#include "core/TimeStringFormatter.h"

#include <cstdlib>

namespace {

std::string Padded(long long value, size_t width) {
  std::string digits = std::to_string(std::llabs(value));
  // The width is a minimum: 5 at width 2 gives "05", while 123 at width 2 stays "123".
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

}  // namespace

std::string TimeStringFormatter::FormatTime(engine::TimeSpan span) {
  if (span.Days() > 0) return FormatSpan(span, kDaysPattern);
  if (span.Hours() > 0) return FormatSpan(span, kHoursPattern);
  if (span.Minutes() > 0) return FormatSpan(span, kMinutesPattern);
  if (span.Seconds() > 0) return FormatSpan(span, kSecondsPattern);
  return {};
}

std::string TimeStringFormatter::FormatSpan(engine::TimeSpan span, std::string_view pattern) {
  std::string out;
  size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == '\'' || c == '"') {
      const size_t end = pattern.find(c, i + 1);
      // A quote that is not closed takes the rest of the pattern as its literal.
      const size_t stop = end == std::string_view::npos ? pattern.size() : end;
      out.append(pattern.substr(i + 1, stop - i - 1));
      i = stop == pattern.size() ? stop : stop + 1;
      continue;
    }
    if (c == '\\') {
      if (i + 1 < pattern.size()) out.push_back(pattern[i + 1]);
      i += 2;
      continue;
    }
    if (c == '%') {
      ++i;
      continue;
    }
    // The run length is the digit count, capped at two except for days. With 3 h 7 min, "%h'H
    // 'mm'M'" gives "3", "H ", "07", "M".
    size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c) ++run;
    switch (c) {
      case 'd':
        out += Padded(span.Days(), run);
        break;
      case 'h':
        out += Padded(span.Hours(), run > 2 ? 2 : run);
        break;
      case 'm':
        out += Padded(span.Minutes(), run > 2 ? 2 : run);
        break;
      case 's':
        out += Padded(span.Seconds(), run > 2 ? 2 : run);
        break;
      default:
        out.append(run, c);
        break;
    }
    i += run;
  }
  return out;
}
