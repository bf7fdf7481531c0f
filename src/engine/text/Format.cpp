/*
 * Turns numbers into text and typed text into whole numbers, without the C or C++ locale. A value
 * to be shown by a pattern becomes a Decimal (sign, digits, power of ten), so scaling and rounding
 * work on decimal digits and not on binary fractions. FormatDecimal then picks the default text or
 * a parsed Pattern, and Render walks that pattern's tokens. FormatArgs splits a composite string
 * and sends each argument through FormatArg::Text into the same path. The one state kept between
 * calls is the per-thread list of parsed patterns in FormatDecimal.
 */
#include "engine/text/Format.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace engine {

namespace {

// ---- default texts ----

std::string SpecialText(double value) {
  // NaN must be tested first: it compares false with 0 and would come out as "-Infinity" below.
  if (std::isnan(value)) return "NaN";
  return value > 0 ? "Infinity" : "-Infinity";
}

// to_chars' general format is printf's %g: the exponent rule we want, but a lower-case 'e'.
template <class T>
std::string GeneralText(T value, int precision) {
  if (!std::isfinite(value)) return SpecialText(static_cast<double>(value));
  if (value == 0) return "0";  // also turns -0 into "0"
  char buffer[64];
  // The callers ask for 7 or 15 significant digits, which with sign, point and exponent fit well
  // within the buffer.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
  std::string text(buffer, result.ptr);
  for (char& c : text)
    if (c == 'e') c = 'E';
  return text;
}

// ---- decimal digits of a value ----

// value = (negative ? -1 : 1) * 0.d1 d2 d3 ... * 10^point; digits has no leading or trailing zeros
// and is empty for zero.
struct Decimal {
  bool negative = false;
  std::string digits;
  // 123.45 is digits "12345" with point 3; 0.005 is digits "5" with point -2.
  int point = 0;
};

// The shortest digits that read back as the value (float digits for floats).
template <class T>
Decimal DecimalOf(T value) {
  Decimal d;
  d.negative = std::signbit(value);
  if (value == 0) return d;
  char buffer[64];
  // Without a precision, to_chars gives the shortest digits for the type T. 0.145f gives 1.45e-01;
  // widened to double first, it would give digits starting 1.4499 and round down to 0.14.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
  const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
  const size_t e = text.find('e');
  for (size_t i = 0; i < e; ++i)
    if (text[i] != '.') d.digits.push_back(text[i]);
  int exponent = 0;
  const char* expBegin = text.data() + e + 1;
  // from_chars takes a '-' but not a '+'.
  if (*expBegin == '+') ++expBegin;
  std::from_chars(expBegin, text.data() + text.size(), exponent);
  // Scientific form has one digit before the point and Decimal has none, so 1.2345e+02 gets point
  // 3.
  d.point = exponent + 1;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

Decimal DecimalOf(uint64_t magnitude, bool negative) {
  Decimal d;
  d.negative = negative;
  if (magnitude == 0) return d;
  d.digits = std::to_string(magnitude);
  // The point is set while all digits are still there: 1200 has point 4 and then keeps only "12".
  d.point = static_cast<int>(d.digits.size());
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

Decimal DecimalOf(int64_t value) {
  // Negating in unsigned arithmetic also works for the lowest int64, whose magnitude does not fit
  // in an int64.
  const uint64_t magnitude = value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  return DecimalOf(magnitude, value < 0);
}

// Rounds half away from zero to `decimals` places after the point.
void RoundTo(Decimal& d, int decimals) {
  // How many leading digits survive. For 2.675 at 2 decimals (digits "2675", point 1) it is 3, the
  // next digit is '5', and "267" becomes "268".
  const long keep = static_cast<long>(d.point) + decimals;
  if (keep >= static_cast<long>(d.digits.size())) return;
  // The first digit lies beyond the place after the last one kept, so the value rounds to zero:
  // 0.004 at 1 decimal has point -2 and keep -1.
  if (keep < 0) {
    d.digits.clear();
    return;
  }
  const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
  d.digits.resize(static_cast<size_t>(keep));
  if (up) {
    size_t i = d.digits.size();
    while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
    // The carry ran off the front, or no digit was kept. 9.96 at 1 decimal goes from "99" to "00"
    // to "100" with point 2, which is 10; 0.6 at 0 decimals goes from no digits to "1" with point
    // 1.
    if (i == 0) {
      d.digits.insert(d.digits.begin(), '1');
      ++d.point;
    } else {
      ++d.digits[i - 1];
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

// ---- custom patterns ----

struct Token {
  enum Kind { IntDigit, FracDigit, Point, Literal } kind;
  std::string text;  // Literal
};

// A pattern parsed once, in a form that does not depend on the value. The tokens keep the
// pattern's order, so literals between digits stay in place; the counts let Render prepare the
// digits before it walks them.
struct Pattern {
  std::vector<Token> tokens;
  int intPlaceholders = 0;
  int minIntDigits = 0;
  int maxDecimals = 0;
  int minDecimals = 0;
  bool grouping = false;
  int scale = 0;  // powers of ten: +2 per '%', -3 per trailing ','
  bool hasPlaceholder = false;
};

// "F2" -> "0.00", "N0" -> "#,0", "D3" -> "000"; an empty optional when it is a custom pattern.
std::optional<std::string> StandardPattern(std::string_view pattern) {
  // Three characters leave room for a letter and two digits, so the count is at most 99.
  if (pattern.empty() || pattern.size() > 3) return std::nullopt;
  const char kind = pattern[0];
  // -1 marks a missing count: "F" gives two decimals, while "F0" gives none.
  int count = -1;
  if (pattern.size() > 1) {
    count = 0;
    for (char c : pattern.substr(1)) {
      if (c < '0' || c > '9') return std::nullopt;
      count = count * 10 + (c - '0');
    }
  }
  const auto decimals = [](int n) { return n > 0 ? "." + std::string(static_cast<size_t>(n), '0') : std::string(); };
  switch (kind) {
    case 'F':
    case 'f':
      return "0" + decimals(count < 0 ? 2 : count);
    case 'N':
    case 'n':
      return "#,0" + decimals(count < 0 ? 2 : count);
    case 'D':
    case 'd':
      // "D" and "D0" both become "0". A value with a fraction is rounded by this pattern like any
      // other.
      return std::string(static_cast<size_t>(count < 1 ? 1 : count), '0');
    default:
      return std::nullopt;
  }
}

// Reads the pattern in one pass. What a ',' means depends on what follows, so it stays pending:
// another integer placeholder turns it into digit grouping ("#,0"), the end of the integer part
// into a division by 1000. "0,,.0" has scale -6 and shows 1500000 as "1.5".
Pattern ParsePattern(std::string_view text) {
  Pattern p;
  bool afterPoint = false;
  int leftmostZero = -1;  // index among integer placeholders
  int lastFracZero = 0;
  bool pendingComma = false;  // a ',' after an integer placeholder, not yet followed by one
  int trailingCommas = 0;
  // Neighbouring literal characters are joined into one token.
  const auto literal = [&](std::string s) {
    if (!p.tokens.empty() && p.tokens.back().kind == Token::Literal)
      p.tokens.back().text += s;
    else
      p.tokens.push_back({Token::Literal, std::move(s)});
  };
  const auto endIntegerPart = [&] {
    if (pendingComma) p.scale -= 3 * trailingCommas;
    pendingComma = false;
    trailingCommas = 0;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ';') break;
    if (c == '0' || c == '#') {
      p.hasPlaceholder = true;
      if (afterPoint) {
        ++p.maxDecimals;
        // The last '0' makes the places before it compulsory too: "0.0#" needs 1 decimal, "0.#0"
        // needs 2.
        if (c == '0') lastFracZero = p.maxDecimals;
        p.tokens.push_back({Token::FracDigit, {}});
      } else {
        if (pendingComma) p.grouping = true;
        pendingComma = false;
        trailingCommas = 0;
        if (c == '0' && leftmostZero < 0) leftmostZero = p.intPlaceholders;
        ++p.intPlaceholders;
        p.tokens.push_back({Token::IntDigit, {}});
      }
    } else if (c == '.') {
      // A second '.' is dropped, not copied.
      if (!afterPoint) {
        endIntegerPart();
        afterPoint = true;
        p.tokens.push_back({Token::Point, {}});
      }
    } else if (c == ',') {
      // A ',' before the first integer placeholder or after the point has no effect and is not
      // copied.
      if (!afterPoint && p.intPlaceholders > 0) {
        pendingComma = true;
        ++trailingCommas;
      }
    } else if (c == '%') {
      p.scale += 2;
      // The sign is shown as well as scaling the value: 0.25 under "0%" is "25%".
      literal("%");
    } else if (c == '\\' && i + 1 < text.size()) {
      // A backslash at the very end has nothing to escape and is copied by the last branch.
      literal(std::string(1, text[++i]));
    } else if (c == '\'' || c == '"') {
      const size_t close = text.find(c, i + 1);
      // An unclosed quote takes the rest of the pattern as literal text.
      const size_t end = close == std::string_view::npos ? text.size() : close;
      literal(std::string(text.substr(i + 1, end - i - 1)));
      i = end;
    } else {
      literal(std::string(1, c));
    }
  }
  if (!afterPoint) endIntegerPart();
  // The leftmost '0' makes each placeholder to its right compulsory, so "#0#" needs at least 2
  // digits.
  p.minIntDigits = leftmostZero < 0 ? 0 : p.intPlaceholders - leftmostZero;
  p.minDecimals = lastFracZero;
  return p;
}

std::string Render(Decimal d, const Pattern& p) {
  // Scaling comes before rounding, so 0.125 under "0%" rounds 12.5 and shows "13%". d is a copy,
  // so the caller's value stays as it was.
  d.point += p.scale;
  RoundTo(d, p.maxDecimals);
  // Judged after rounding, so that -0.4 under "0" shows "0" without a minus.
  const bool isZero = d.digits.empty();

  // Integer digits (no leading zeros), padded to the minimum count.
  std::string intDigits;
  if (!isZero && d.point > 0) {
    const size_t n = static_cast<size_t>(d.point);
    intDigits = d.digits.substr(0, std::min(n, d.digits.size()));
    // Puts back the trailing zeros that Decimal leaves out: 1200 is "12" with point 4.
    if (intDigits.size() < n) intDigits.append(n - intDigits.size(), '0');
  }
  // Without a '0' in the integer part nothing is padded: 0 under "#" gives an empty text and 0.5
  // under "#.#" gives ".5".
  if (static_cast<int>(intDigits.size()) < p.minIntDigits)
    intDigits.insert(0, static_cast<size_t>(p.minIntDigits) - intDigits.size(), '0');

  // Fraction digits, trailing zeros kept only down to the minimum count.
  std::string fracDigits;
  if (!isZero) {
    // Zeros between the point and the first digit: 0.05 has point -1 and gets one. RoundTo has
    // already limited the length, so there is a placeholder for each fraction digit.
    if (d.point < 0) fracDigits.append(static_cast<size_t>(-d.point), '0');
    if (d.point < static_cast<int>(d.digits.size()))
      fracDigits += d.digits.substr(static_cast<size_t>(std::max(d.point, 0)));
  }
  if (static_cast<int>(fracDigits.size()) < p.minDecimals)
    fracDigits.append(static_cast<size_t>(p.minDecimals) - fracDigits.size(), '0');

  std::string out;
  // The minus goes before the whole text, leading literals included.
  if (d.negative && !isZero) out.push_back('-');
  const int n = static_cast<int>(intDigits.size());
  const auto emitDigit = [&](int fromRight) {  // digit position counted from the right, 0-based
    out.push_back(intDigits[static_cast<size_t>(n - 1 - fromRight)]);
    if (p.grouping && fromRight > 0 && fromRight % 3 == 0) out.push_back(',');
  };
  const auto emitAllIntDigits = [&] {
    for (int r = n - 1; r >= 0; --r) emitDigit(r);
  };
  int intIndex = 0;
  int fracIndex = 0;
  // With integer placeholders, those write the digits. A pattern such as ".00" has none, so the
  // Point token writes the integer part first: 12.5 shows "12.50".
  bool intDone = p.intPlaceholders > 0;
  for (const Token& t : p.tokens) {
    switch (t.kind) {
      case Token::IntDigit: {
        // Digits are matched to placeholders from the right. The first placeholder also writes the
        // digits that have none: 12345 under "00-00" gives "123-45". Placeholders left of the
        // number's first digit write nothing.
        const int fromRight = p.intPlaceholders - 1 - intIndex;
        if (intIndex == 0)
          for (int r = n - 1; r > fromRight; --r) emitDigit(r);  // digits beyond the placeholders
        if (fromRight < n) emitDigit(fromRight);
        ++intIndex;
        break;
      }
      case Token::Point:
        if (!intDone) emitAllIntDigits();
        intDone = true;
        // No fraction digits, no point: 3 under "0.##" is "3".
        if (!fracDigits.empty()) out.push_back('.');
        break;
      case Token::FracDigit:
        if (fracIndex < static_cast<int>(fracDigits.size())) out.push_back(fracDigits[static_cast<size_t>(fracIndex)]);
        ++fracIndex;
        break;
      case Token::Literal:
        out += t.text;
        break;
    }
  }
  if (!intDone && p.hasPlaceholder) emitAllIntDigits();
  return out;
}

// defaultText is a callable, so the default text is built only when the pattern asks for it.
template <class DefaultText>
std::string FormatDecimal(const Decimal& d, std::string_view pattern, DefaultText defaultText) {
  if (pattern.empty() || (pattern.size() == 1 && (pattern[0] == 'G' || pattern[0] == 'g'))) return defaultText();
  // The game formats with a handful of patterns, often every frame: each is parsed once.
  static thread_local std::vector<std::pair<std::string, Pattern>> parsed;
  // Entries are keyed by the pattern as the caller wrote it ("F2", not "0.00"). The list is per
  // thread and needs no lock.
  for (const auto& [text, p] : parsed)
    if (text == pattern) return Render(d, p);
  const std::optional<std::string> standard = StandardPattern(pattern);
  Pattern p = ParsePattern(standard ? std::string_view(*standard) : pattern);
  // The limit bounds both memory and the search above. Once it is full, further patterns still
  // work but are parsed on each call.
  if (parsed.size() < 64) parsed.emplace_back(std::string(pattern), p);
  return Render(d, p);
}

}  // namespace

std::string FormatFloat(float value) { return GeneralText(value, 7); }

// Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on "'" + std::string(text).
std::string SingleQuoted(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '\'';
  out += text;
  out += '\'';
  return out;
}
std::string FormatDouble(double value) { return GeneralText(value, 15); }

std::string FormatPattern(double value, std::string_view pattern) {
  // The pattern is ignored here, as DecimalOf needs a finite value.
  if (!std::isfinite(value)) return SpecialText(value);
  return FormatDecimal(DecimalOf(value), pattern, [&] { return FormatDouble(value); });
}
std::string FormatPattern(float value, std::string_view pattern) {
  if (!std::isfinite(value)) return SpecialText(static_cast<double>(value));
  return FormatDecimal(DecimalOf(value), pattern, [&] { return FormatFloat(value); });
}
std::string FormatPattern(int64_t value, std::string_view pattern) {
  return FormatDecimal(DecimalOf(value), pattern, [&] { return std::to_string(value); });
}
std::string FormatPattern(int32_t value, std::string_view pattern) {
  return FormatPattern(static_cast<int64_t>(value), pattern);
}

std::string FormatArg::Text(std::string_view format) const {
  struct Visitor {
    std::string_view format;
    std::string operator()(int64_t v) const { return FormatPattern(v, format); }
    std::string operator()(uint64_t v) const {
      // Has its own path because values above the int64 maximum would turn negative in
      // FormatPattern.
      return FormatDecimal(DecimalOf(v, false), format, [&] { return std::to_string(v); });
    }
    std::string operator()(float v) const { return FormatPattern(v, format); }
    std::string operator()(double v) const { return FormatPattern(v, format); }
    // Bools and texts ignore the format part.
    std::string operator()(bool v) const { return v ? "True" : "False"; }
    std::string operator()(std::string_view v) const { return std::string(v); }
  };
  return std::visit(Visitor{format}, value_);
}

// Copies plain text and replaces placeholders in one pass. Argument text is not scanned again, so
// braces in it come out unchanged.
std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == '}') {
      out.push_back('}');
      // A lone '}' is tolerated and gives the same single brace as "}}".
      i += (i + 1 < pattern.size() && pattern[i + 1] == '}') ? 2 : 1;
      continue;
    }
    if (c != '{') {
      out.push_back(c);
      ++i;
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out.push_back('{');
      i += 2;
      continue;
    }
    // A placeholder: {index[,width][:format]}
    const size_t close = pattern.find('}', i + 1);
    if (close == std::string_view::npos) {
      out.append(pattern.substr(i));
      break;
    }
    // The first '}' ends the placeholder, even inside quotes, so a format part cannot contain one.
    const std::string_view body = pattern.substr(i + 1, close - i - 1);
    const std::string_view whole = pattern.substr(i, close - i + 1);
    i = close + 1;

    // The ':' is looked for before the ',', so commas in the format part, as in "{0:#,0}", are not
    // taken for a width.
    const size_t colon = body.find(':');
    const std::string_view head = body.substr(0, colon);
    const std::string_view format = colon == std::string_view::npos ? std::string_view() : body.substr(colon + 1);
    const size_t comma = head.find(',');
    const auto trim = [](std::string_view s) {
      while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
      while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
      return s;
    };
    const std::string_view indexText = trim(head.substr(0, comma));
    size_t index = 0;
    const auto indexResult = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    // The number must use up the whole text: "{0x}" is malformed although it starts with a valid
    // index.
    bool ok = !indexText.empty() && indexText.front() != '-' && indexResult.ec == std::errc() &&
              indexResult.ptr == indexText.data() + indexText.size() && index < args.size();
    int width = 0;
    if (ok && comma != std::string_view::npos) {
      std::string_view widthText = trim(head.substr(comma + 1));
      // from_chars does not accept a '+'.
      if (!widthText.empty() && widthText.front() == '+') widthText.remove_prefix(1);
      const auto widthResult = std::from_chars(widthText.data(), widthText.data() + widthText.size(), width);
      // The width limit keeps a mistyped number from filling the text with spaces: "{0,1000}" is
      // copied as it stands.
      ok = !widthText.empty() && widthResult.ec == std::errc() &&
           widthResult.ptr == widthText.data() + widthText.size() && width > -1000 && width < 1000;
    }
    if (!ok) {
      out.append(whole);
      continue;
    }
    const std::string text = args[index].Text(format);
    // "{0,5}" puts three spaces before "42" and "{0,-5}" puts them after it. Longer text is never
    // cut. The width counts chars, so a multi-byte UTF-8 character counts as several.
    const size_t padding =
        static_cast<size_t>(std::abs(width)) > text.size() ? static_cast<size_t>(std::abs(width)) - text.size() : 0;
    if (width > 0) out.append(padding, ' ');
    out += text;
    if (width < 0) out.append(padding, ' ');
  }
  return out;
}

bool ParseWholeNumber(std::string_view text, int& out) {
  out = 0;
  const auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Empty text, white space alone and a lone sign all end here.
  if (text.empty()) return false;
  int64_t magnitude = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    magnitude = magnitude * 10 + (c - '0');
    // Checking after each digit keeps the int64 from overflowing, however long the text is. 2^31
    // itself must pass, as it is the magnitude of the lowest int32.
    if (magnitude > int64_t{1} << 31) return false;  // past every int32, whatever the sign
  }
  const int64_t value = negative ? -magnitude : magnitude;
  // Catches the one case left over: 2147483648 without a minus.
  if (value > std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(value);
  return true;
}

std::optional<int> ParseWholeNumber(std::string_view text) {
  int value = 0;
  if (!ParseWholeNumber(text, value)) return std::nullopt;
  return value;
}

}  // namespace engine
