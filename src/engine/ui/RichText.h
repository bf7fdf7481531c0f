#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec.h"

namespace engine::ui {

// One piece of parsed rich text: a run of text in one style, an inline icon, or a line break.
struct TextRun {
  enum class Kind { Text, Icon, LineBreak };
  Kind kind = Kind::Text;
  std::string text{};     // the text, or the icon's sprite name
  bool hasColor = false;  // text: inside <color>; icon: a color attribute on the sprite tag
  Color color = Color::White();
  bool bold = false;   // text inside <b>
  int iconIndex = -1;  // icon given as <sprite=N>
  bool operator==(const TextRun&) const = default;
};

// Icon names of <sprite=N>: 0 coin, 1 gem, 2 ruby, 3 core, 4 arrow, 5 offense, 6 defense,
// 7 utility, 8 key0, 9 key1 (the order of the sprite sheet's icon list).
const std::vector<std::string>& DefaultIconsByIndex();

// Parses the tags the game's texts use (case-insensitive names):
//   <sprite=N>, <sprite index=N>, <sprite name=X>, <sprite name="X">, each optionally with
//   color=#RRGGBB (or #RGB, #RRGGBBAA) to tint the icon;
//   <br> and '\n' as line breaks; <color=#RRGGBB>..</color> (nestable, also a few colour names);
//   <b>..</b>.
// Anything else in angle brackets is kept as literal text, so a typo shows on screen. An index
// without a name in the table gives an icon with an empty name.
std::vector<TextRun> ParseRichText(std::string_view text);
std::vector<TextRun> ParseRichText(std::string_view text, const std::vector<std::string>& iconsByIndex);

// The visible characters: text runs joined, line breaks as '\n', icons left out.
std::string PlainText(const std::vector<TextRun>& runs);

}  // namespace engine::ui
