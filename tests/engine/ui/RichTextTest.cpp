/*
 * Checks how markup in game texts becomes a list of runs (text, icons and line breaks) and how the
 * Text component serves those runs. Small builders make the expected runs, a table pairs inputs
 * with them, and Describe turns both sides into strings so that a mismatch can be read. The later
 * tests cover an icon table given by the caller, the reduction to plain text, and a component
 * whose text changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::ui;

namespace {

TextRun T(std::string text, bool bold = false) {
  TextRun r;
  r.text = std::move(text);
  r.bold = bold;
  return r;
}
TextRun TC(std::string text, Color c) {
  TextRun r = T(std::move(text));
  r.hasColor = true;
  r.color = c;
  return r;
}
// An index of -1 marks an icon that the tag gave by name. A tag with an index yields both the
// index and the name found in the table, so sprite 0 gives "coin" and 0.
TextRun Icon(std::string name, int index = -1) {
  TextRun r;
  r.kind = TextRun::Kind::Icon;
  r.text = std::move(name);
  r.iconIndex = index;
  return r;
}
TextRun IconC(std::string name, int index, Color c) {
  TextRun r = Icon(std::move(name), index);
  r.hasColor = true;
  r.color = c;
  return r;
}
TextRun Br() {
  TextRun r;
  r.kind = TextRun::Kind::LineBreak;
  return r;
}

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Red text "b" prints as "[b rgb(1.000000,0.000000,0.000000)]" and the icon at 0 as "[icon coin
// #0]". Alpha is left out, so runs that differ there print alike.
std::string Describe(const std::vector<TextRun>& runs) {
  std::string out;
  for (auto& r : runs) {
    if (r.kind == TextRun::Kind::LineBreak) {
      out += "[br]";
      continue;
    }
    out += r.kind == TextRun::Kind::Icon ? "[icon " + r.text + " #" + std::to_string(r.iconIndex) : "[" + r.text;
    if (r.hasColor)
      out +=
          " rgb(" + std::to_string(r.color.r) + "," + std::to_string(r.color.g) + "," + std::to_string(r.color.b) + ")";
    if (r.bold) out += " b";
    out += "]";
  }
  return out;
}

struct Case {
  const char* input;
  std::vector<TextRun> expected;
};

// A tag that cannot be read whole, such as a sprite with the colour #GG0000, stays in the text
// with its brackets instead of yielding a half-filled icon. A closing colour tag returns to the
// enclosing colour, so the "c" after a nested blue "b" is red again.
TEST(RichText, ParsesTheTagsGameTextsUse) {
  const std::vector<Case> cases = {
      {"plain words", {T("plain words")}},
      {"", {}},
      // Floating payout text: icons by index, a line break between them.
      {"<sprite=0>+1.5<br><sprite=2>+3", {Icon("coin", 0), T("+1.5"), Br(), Icon("ruby", 2), T("+3")}},
      {"<sprite=1><sprite=4>", {Icon("gem", 1), Icon("arrow", 4)}},
      {"<sprite index=2>", {Icon("ruby", 2)}},
      {"<sprite name=core> x", {Icon("core"), T(" x")}},
      {"<sprite name=\"key0\">2", {Icon("key0"), T("2")}},
      // A tint inside the sprite tag, with either way of naming the icon.
      {"<sprite name=\"offense\" color=#FF0000>Attack", {IconC("offense", -1, kRed), T("Attack")}},
      {"<sprite=0 color=#00FF00>", {IconC("coin", 0, kGreen)}},
      {"<sprite name=utility color=#00f>", {IconC("utility", -1, kBlue)}},
      // Out of the icon table: still an icon (the front end shows a gap), index kept.
      {"<sprite=99>", {Icon("", 99)}},
      {"a<color=#FF0000>b</color>c", {T("a"), TC("b", kRed), T("c")}},
      {"<color=#FF0000>a<color=#0000FF>b</color>c</color>d", {TC("a", kRed), TC("b", kBlue), TC("c", kRed), T("d")}},
      {"<color=green>ok</color>", {TC("ok", kGreen)}},
      {"<color=\"#FF0000\">q</color>", {TC("q", kRed)}},
      {"<b>Bold</b> not", {T("Bold", true), T(" not")}},
      {"<color=#FF0000><b>x</b></color>", {{TextRun::Kind::Text, "x", true, kRed, true, -1}}},
      {"one\ntwo", {T("one"), Br(), T("two")}},
      {"A<BR>B<Br/>C", {T("A"), Br(), T("B"), Br(), T("C")}},
      {"<SPRITE=2>", {Icon("ruby", 2)}},
      // Icons do not take the colour of the text around them.
      {"<color=#FF0000><sprite=0></color>", {Icon("coin", 0)}},
      // Stray closers are dropped.
      {"x</color></b>y", {T("xy")}},
      // Not ours: kept as text so a typo shows.
      {"<size=40>big", {T("<size=40>big")}},
      {"a < b > c", {T("a < b > c")}},
      {"5 <3", {T("5 <3")}},
      {"<sprite=x>", {T("<sprite=x>")}},
      {"<sprite name=>", {T("<sprite name=>")}},
      {"<sprite=0 color=#GG0000>", {T("<sprite=0 color=#GG0000>")}},
      {"<color=#12>x", {T("<color=#12>x")}},
      {"<sprite name=\"gem>", {T("<sprite name=\"gem>")}},
  };
  for (const Case& c : cases) {
    const auto runs = ParseRichText(c.input);
    EXPECT_EQ(Describe(runs), Describe(c.expected)) << "input: " << c.input;
    EXPECT_EQ(runs, c.expected) << "input: " << c.input;
  }
}

TEST(RichText, IconTableCanBeReplacedAndPlainTextDropsIcons) {
  const std::vector<std::string> icons = {"a", "b"};
  EXPECT_EQ(ParseRichText("<sprite=1>", icons), (std::vector<TextRun>{Icon("b", 1)}));
  // The icon and the bold and colour tags vanish, the break becomes a newline, and "x" and "y",
  // though separate runs, join without a gap.
  EXPECT_EQ(PlainText(ParseRichText("<sprite=0>+1.5<br><b>x</b><color=red>y</color>")), "+1.5\nxy");
}

TEST(RichText, TextComponentReparsesOnlyAfterAChange) {
  Engine engine;
  auto& text = engine.ActiveScene().CreateObject("Label").AddComponent<ui::Text>("<sprite=0>5");
  const auto* first = &text.Runs();
  ASSERT_EQ(text.Runs().size(), 2u);
  EXPECT_EQ(&text.Runs(), first);
  text.text = "<sprite=1>7<br>x";
  // Assigning the public field is enough: no call announces the change, yet the next Runs()
  // reflects it. The four runs are the gem icon, "7", the break and "x".
  EXPECT_EQ(text.Runs().size(), 4u);
  EXPECT_EQ(text.Runs()[0].text, "gem");
  EXPECT_EQ(text.PlainText(), "7\nx");
}

}  // namespace
