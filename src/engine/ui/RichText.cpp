/*
 * Turns tagged text into a flat list of runs: styled text, icons and line breaks. Parser scans
 * once from left to right and tries each '<' with the stretch up to the next '>' as a tag; if Tag
 * refuses it, the '<' is kept as ordinary text and scanning goes on behind it. Accepted tags
 * change the open colours or the bold depth, or add a run of their own, and Append reads that
 * state to extend the last run or begin another.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace engine::ui {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast matters: tolower is undefined for negative values, which bytes of non-ASCII text can
  // have where char is signed.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<Color> ParseColor(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  if (v.empty()) return std::nullopt;
  if (v.front() != '#') {
    static const std::pair<const char*, Color> kNamed[] = {
        {"white", {1, 1, 1, 1}},     {"black", {0, 0, 0, 1}},
        {"red", {1, 0, 0, 1}},       {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},      {"yellow", {1, 1, 0, 1}},
        {"orange", {1, 0.5f, 0, 1}}, {"purple", {0.63f, 0.13f, 0.94f, 1}}};
    const std::string name = Lower(v);
    for (auto& [n, c] : kNamed)
      if (name == n) return c;
    return std::nullopt;
  }
  v.remove_prefix(1);
  const size_t n = v.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
  // Three or four digits give one per channel, six or eight give two. Without digits for alpha,
  // that channel stays at 1.
  const bool shortForm = n <= 4;
  const size_t parts = shortForm ? n : n / 2;
  float channel[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < parts; ++i) {
    int value;
    if (shortForm) {
      const int d = HexDigit(v[i]);
      if (d < 0) return std::nullopt;
      // One digit stands for the same digit twice: 8 becomes 136, which is 8 * 16 + 8.
      value = d * 17;
    } else {
      const int hi = HexDigit(v[2 * i]), lo = HexDigit(v[2 * i + 1]);
      if (hi < 0 || lo < 0) return std::nullopt;
      value = hi * 16 + lo;
    }
    channel[i] = static_cast<float>(value) / 255.0f;
  }
  return Color{channel[0], channel[1], channel[2], channel[3]};
}

std::optional<int> ParseIndex(std::string_view v) {
  // At most six digits, so the result can't pass 999999 and the sum below can't overflow.
  if (v.empty() || v.size() > 6) return std::nullopt;
  int n = 0;
  for (char c : v) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

// "name=value" pairs of a tag body; values may be quoted and then hold spaces.
struct Attribute {
  std::string key;  // lower case
  // A view into the parsed text, valid only as long as that text, and with any quotes still on;
  // ParseColor and Unquote take them off.
  std::string_view value;
};

// Gives nullopt for a body it can't split: a missing key as in "=red", an unclosed quote, or '='
// with nothing after it. A key alone is fine and gets an empty value, as the first word of "sprite
// name=gem" does.
std::optional<std::vector<Attribute>> SplitAttributes(std::string_view body) {
  std::vector<Attribute> out;
  size_t i = 0;
  auto skipSpaces = [&] {
    while (i < body.size() && body[i] == ' ') ++i;
  };
  while (true) {
    skipSpaces();
    if (i >= body.size()) break;
    const size_t keyStart = i;
    while (i < body.size() && body[i] != '=' && body[i] != ' ') ++i;
    Attribute a{Lower(body.substr(keyStart, i - keyStart)), {}};
    if (a.key.empty()) return std::nullopt;
    if (i < body.size() && body[i] == '=') {
      ++i;
      const size_t valueStart = i;
      if (i < body.size() && (body[i] == '"' || body[i] == '\'')) {
        const char quote = body[i];
        const size_t close = body.find(quote, i + 1);
        if (close == std::string_view::npos) return std::nullopt;
        i = close + 1;
      } else {
        while (i < body.size() && body[i] != ' ') ++i;
      }
      a.value = body.substr(valueStart, i - valueStart);
      // An empty pair of quotes passes this test, since the quotes are part of the value here.
      if (a.value.empty()) return std::nullopt;
    }
    out.push_back(std::move(a));
  }
  return out;
}

// Good for a single Run, which moves the runs out. The icon list is held by reference and must
// outlive the parser.
class Parser {
 public:
  explicit Parser(const std::vector<std::string>& icons) : icons_(icons) {}

  std::vector<TextRun> Run(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
      const char c = text[i];
      if (c == '\n') {
        Break();
        ++i;
        continue;
      }
      if (c == '<') {
        const size_t close = text.find('>', i + 1);
        if (close != std::string_view::npos && Tag(text.substr(i + 1, close - i - 1))) {
          i = close + 1;
          continue;
        }
      }
      Append(c);
      ++i;
    }
    return std::move(runs_);
  }

 private:
  // Returns false when the body is not a known tag, and then must have changed nothing, because
  // the caller goes on to show the same characters as text.
  bool Tag(std::string_view body) {
    const std::string lower = Lower(body);
    if (lower == "br" || lower == "br/" || lower == "br /") {
      Break();
      return true;
    }
    if (lower == "b") {
      ++bold_;
      return true;
    }
    if (lower == "/b") {
      // A stray closing tag is swallowed without effect, so the depth never falls below 0.
      if (bold_ > 0) --bold_;
      return true;
    }
    if (lower == "/color") {
      if (!colors_.empty()) colors_.pop_back();
      return true;
    }
    auto attrs = SplitAttributes(body);
    if (!attrs || attrs->empty()) return false;
    const Attribute& head = attrs->front();
    if (head.key == "color" && attrs->size() == 1) {
      auto color = ParseColor(head.value);
      if (!color) return false;
      colors_.push_back(*color);
      return true;
    }
    if (head.key == "sprite") return Sprite(*attrs);
    return false;
  }

  // Builds the icon apart and adds it last, so a refused tag leaves no run behind. The first
  // attribute is the tag itself, whose value may be an index; the others follow in any order, and
  // a later index replaces an earlier one.
  bool Sprite(const std::vector<Attribute>& attrs) {
    TextRun icon;
    icon.kind = TextRun::Kind::Icon;
    bool named = false, indexed = false;
    for (size_t k = 0; k < attrs.size(); ++k) {
      const Attribute& a = attrs[k];
      if (k == 0) {
        if (a.value.empty()) continue;  // plain <sprite name=...>
        if (auto n = ParseIndex(a.value)) {
          icon.iconIndex = *n;
          indexed = true;
        }
        // <sprite="asset" ...>: the asset name is not needed, one icon set serves all texts
        continue;
      }
      if (a.key == "name") {
        icon.text = std::string(Unquote(a.value));
        named = !icon.text.empty();
      } else if (a.key == "index") {
        auto n = ParseIndex(Unquote(a.value));
        if (!n) return false;
        icon.iconIndex = *n;
        indexed = true;
      } else if (a.key == "color") {
        auto color = ParseColor(a.value);
        if (!color) return false;
        icon.hasColor = true;
        icon.color = *color;
      } else if (a.key != "tint") {
        // An attribute named tint is accepted and ignored; any other unknown one refuses the whole
        // tag.
        return false;
      }
    }
    if (!named && !indexed) return false;
    // A given name wins over the index. An index beyond the list still yields an icon, with empty
    // text and iconIndex set.
    if (!named && icon.iconIndex >= 0 && static_cast<size_t>(icon.iconIndex) < icons_.size())
      icon.text = icons_[static_cast<size_t>(icon.iconIndex)];
    runs_.push_back(std::move(icon));
    return true;
  }

  void Break() {
    TextRun r;
    r.kind = TextRun::Kind::LineBreak;
    runs_.push_back(std::move(r));
  }

  void Append(char c) {
    const bool hasColor = !colors_.empty();
    const Color color = hasColor ? colors_.back() : Color::White();
    const bool bold = bold_ > 0;
    if (!runs_.empty()) {
      TextRun& last = runs_.back();
      // Text in an unchanged style stays one run even across tags: "a", an empty bold pair and "b"
      // give the single run "ab". Bytes arrive one at a time, yet a multi-byte character stays
      // whole, as no tag can begin inside it.
      if (last.kind == TextRun::Kind::Text && last.hasColor == hasColor && last.color == color && last.bold == bold) {
        last.text += c;
        return;
      }
    }
    TextRun r;
    r.text = std::string(1, c);
    r.hasColor = hasColor;
    r.color = color;
    r.bold = bold;
    runs_.push_back(std::move(r));
  }

  const std::vector<std::string>& icons_;
  std::vector<TextRun> runs_;
  std::vector<Color> colors_;
  // A depth rather than a flag, so in nested bold the inner closing tag does not end the outer
  // one.
  int bold_ = 0;
};

}  // namespace

const std::vector<std::string>& DefaultIconsByIndex() {
  // The position is the index that tags use, so sprite=1 gives "gem"; inserting or reordering
  // entries changes the icons of texts that refer to them by number.
  static const std::vector<std::string> kIcons = {"coin",    "gem",     "ruby",    "core", "arrow",
                                                  "offense", "defense", "utility", "key0", "key1"};
  return kIcons;
}

std::vector<TextRun> ParseRichText(std::string_view text) { return ParseRichText(text, DefaultIconsByIndex()); }

std::vector<TextRun> ParseRichText(std::string_view text, const std::vector<std::string>& iconsByIndex) {
  return Parser(iconsByIndex).Run(text);
}

// Icons leave nothing in the result, not even a space, so offsets into it don't match the tagged
// text.
std::string PlainText(const std::vector<TextRun>& runs) {
  std::string out;
  for (auto& r : runs) {
    if (r.kind == TextRun::Kind::Text) out += r.text;
    if (r.kind == TextRun::Kind::LineBreak) out += '\n';
  }
  return out;
}

}  // namespace engine::ui
