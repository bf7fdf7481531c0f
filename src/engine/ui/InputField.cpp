/*
 * Edits a UTF-8 string by whole code points and mirrors it in the text and placeholder components.
 * Every change of the text goes through Store, which updates the visuals before it notifies, so
 * handlers find the display already in step. Focus is held by UISystem, not here: a click asks for
 * it, and ending an edit gives it back before onEndEdit runs.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

namespace {
// UTF-8 continuation bytes have the form 10xxxxxx, so counting all other bytes counts code points.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

size_t CodePoints(std::string_view s) {
  size_t n = 0;
  for (char c : s)
    if (!IsContinuation(c)) ++n;
  return n;
}
}  // namespace

void InputField::Store(std::string text, bool notify) {
  const bool changed = text.compare(text_) != 0;
  text_ = std::move(text);
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(std::string text) { Store(std::move(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Store(std::move(text), false); }

void InputField::SetTextComponent(Text* text) {
  textComponent_ = text;
  UpdateVisuals();
}

Text* InputField::TextComponent() const { return textComponent_.Get(); }

void InputField::SetPlaceholder(Text* placeholder) {
  placeholder_ = placeholder;
  UpdateVisuals();
}

void InputField::UpdateVisuals() {
  if (Text* t = textComponent_.Get()) t->text = text_;
  if (Text* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

bool InputField::IsFocused() const {
  const auto* ui = GetEngine().GetSystem<UISystem>();
  return ui && ui->FocusedInput() == this;
}

void InputField::Type(std::string_view utf8) {
  // Filled as a copy and stored once, so a chunk of input gives at most one change notice however
  // many characters it adds.
  std::string next = text_;
  size_t count = CodePoints(next);
  for (size_t i = 0; i < utf8.size();) {
    size_t len = 1;
    while (i + len < utf8.size() && IsContinuation(utf8[i + len])) ++len;
    const std::string_view ch = utf8.substr(i, len);
    i += len;
    if (ch == "\n" || ch == "\r") continue;  // one line
    if (contentType == InputContent::IntegerNumber) {
      const bool digit = ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9';
      // A minus sign is taken only as the first character: typing "-5-3" into an empty field
      // leaves "-53".
      const bool sign = ch == "-" && next.empty();
      if (!digit && !sign) continue;
    }
    if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
    next += ch;
    ++count;
  }
  Store(std::move(next), true);
}

void InputField::Backspace() {
  if (text_.empty()) return;
  std::string next = text_;
  // Steps back from the last byte to the lead byte, so a three-byte character is removed whole and
  // the text stays valid UTF-8.
  size_t end = next.size() - 1;
  while (end > 0 && IsContinuation(next[end])) --end;
  next.resize(end);
  Store(std::move(next), true);
}

void InputField::EndEdit() {
  auto* ui = GetEngine().GetSystem<UISystem>();
  if (ui && ui->FocusedInput() == this) {
    ui->Focus(nullptr);  // calls back into EndEdit once unfocused
    return;
  }
  onEndEdit.Invoke(text_);
}

void InputField::OnClick() { GetEngine().System<UISystem>().Focus(this); }

void InputField::OnDisable() {
  Selectable::OnDisable();
  if (auto* ui = GetEngine().GetSystem<UISystem>(); ui && ui->FocusedInput() == this) ui->Focus(nullptr);
}

}  // namespace engine::ui
