#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RichText.h"

namespace engine::ui {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// A text box filling its node's rect. `text` may hold rich-text tags (see ParseRichText).
class Text : public Component {
 public:
  // Looked up every frame or draw: found without a dynamic_cast (see FastLookup).
  using FastLookupKind = Text;
  uint32_t FastLookupKinds() const override { return Component::FastLookupKinds() | FastLookupBit<Text>(); }
  Text() = default;
  explicit Text(std::string text) : text(std::move(text)) {}

  std::string text;
  float fontSize = 40;  // canvas pixels per line
  Color color = Color::White();
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Middle;
  bool wrap = true;
  bool bold = false;
  bool shrinkToFit = true;     // the front end may shrink a text that does not fit its box
  bool raycastTarget = false;  // labels do not catch clicks unless asked to

  // `text` parsed; re-parsed only when it changed.
  const std::vector<TextRun>& Runs() const;
  std::string PlainText() const { return ui::PlainText(Runs()); }

 private:
  mutable std::string parsedFrom_;
  mutable std::vector<TextRun> runs_;
  mutable bool parsed_ = false;
};

}  // namespace engine::ui
