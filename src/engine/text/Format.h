#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// The game's number texts. Everything is locale-free: '.' is the decimal separator and ',' the
// group separator, whatever the machine's settings.

namespace engine {

// Default text of a float: at most 7 significant digits, no trailing zeros. Plain digits while the
// decimal exponent is in -5 < e < 7 (so 0.0001 and 1234567); otherwise exponent form with a sign
// and at least two digits ("1E+07", "1.5E-05"). "-0" shows as "0"; NaN as "NaN", infinities as
// "Infinity" and "-Infinity".
std::string FormatFloat(float value);
// 'text' in single quotes, for names in log lines and error messages.
std::string SingleQuoted(std::string_view text);
// Default text of a double: the same rule with 15 significant digits (plain while -5 < e < 15).
std::string FormatDouble(double value);

// Custom patterns, e.g. "0.##" (up to 2 decimals), "0.00" (exactly 2), "0" (nearest whole
// number), "#,0" (digit groups), "00" (at least 2 digits), "0%" (times 100). Rounding is half
// away from zero, applied to the shortest decimal that reads back as the value (so 2.675 shows as
// "2.68", and a float 0.145f as "0.15", as a designer would expect). A result that rounds to zero
// shows no minus sign. Also accepted: "F<n>" (n fixed decimals), "N<n>" (grouped, n decimals),
// "D<n>" (at least n digits), "G" or "" (the default text). Other characters are copied; quote them
// ('...' or "...") or escape one with '\' to copy pattern characters. ';' sections and exponent
// patterns are not supported: text from the first ';' on is ignored.
std::string FormatPattern(double value, std::string_view pattern);
std::string FormatPattern(float value, std::string_view pattern);
std::string FormatPattern(int32_t value, std::string_view pattern);
std::string FormatPattern(int64_t value, std::string_view pattern);

// One argument of Format: a number, bool ("True"/"False") or text. Text arguments are viewed, not
// copied: they must outlive the Format call (they always do when passed directly).
class FormatArg {
 public:
  FormatArg(int value) : value_(static_cast<int64_t>(value)) {}
  FormatArg(long value) : value_(static_cast<int64_t>(value)) {}
  FormatArg(long long value) : value_(static_cast<int64_t>(value)) {}
  FormatArg(unsigned value) : value_(static_cast<uint64_t>(value)) {}
  FormatArg(unsigned long value) : value_(static_cast<uint64_t>(value)) {}
  FormatArg(unsigned long long value) : value_(static_cast<uint64_t>(value)) {}
  FormatArg(float value) : value_(value) {}
  FormatArg(double value) : value_(value) {}
  FormatArg(bool value) : value_(value) {}
  FormatArg(const char* value) : value_(std::string_view(value ? value : "")) {}
  FormatArg(std::string_view value) : value_(value) {}
  FormatArg(const std::string& value) : value_(std::string_view(value)) {}
  FormatArg(char) = delete;  // ambiguous: a digit or a letter? pass a string or an int

  // The argument's text for a placeholder's format part ("" for the default text).
  std::string Text(std::string_view format) const;

 private:
  std::variant<int64_t, uint64_t, float, double, bool, std::string_view> value_;
};

// Composite format: "{0}", "{1}", "{0:0.00}", "{0,5}" / "{0,-5}" (padded to a width, right or left
// aligned); "{{" and "}}" give braces. A placeholder that is malformed or names a missing argument
// is copied as it stands, so the mistake shows on screen instead of crashing.
//   Format("Stage {0}: {1:0.0}x", 12, 1.25f) == "Stage 12: 1.3x"
std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args);
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::initializer_list<FormatArg> list{FormatArg(args)...};
  return FormatArgs(pattern, std::span<const FormatArg>(list.begin(), list.size()));
}

// Whole-number parse of typed text: optional surrounding white space, an optional '+' or '-',
// then ASCII digits only. False (and out = 0) for anything else or a value outside int32.
bool ParseWholeNumber(std::string_view text, int& out);
std::optional<int> ParseWholeNumber(std::string_view text);

}  // namespace engine
