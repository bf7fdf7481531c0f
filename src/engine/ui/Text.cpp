/*
 * Parses the rich text on first read, then reuses it until `text` differs.
 */
#include "engine/ui/Text.h"

namespace engine::ui {

const std::vector<TextRun>& Text::Runs() const {
  if (!parsed_ || parsedFrom_ != text) {
    runs_ = ParseRichText(text);
    parsedFrom_ = text;
    parsed_ = true;
  }
  return runs_;
}

}  // namespace engine::ui
