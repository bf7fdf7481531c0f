#pragma once
#include <string>
#include <string_view>

#include "engine/event/ResponseList.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Text;

enum class InputContent { Standard, IntegerNumber };

// A one-line text entry. A click focuses it (UISystem), typed text goes to the focused field, and
// submitting or pressing elsewhere ends the edit: `onEndEdit` runs with the text. The text and
// placeholder components are kept in step with the text.
class InputField : public Selectable {
 public:
  ResponseList<const std::string&> onValueChanged;
  ResponseList<const std::string&> onEndEdit;
  int characterLimit = 0;  // in characters (UTF-8 code points); 0 = none
  InputContent contentType = InputContent::Standard;

  const std::string& GetText() const { return text_; }
  // Set by code: no limit or content check; notifies when it changed.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);

  void SetTextComponent(Text* text);
  void SetPlaceholder(Text* placeholder);
  Text* TextComponent() const;

  bool IsFocused() const;
  // Typing into the field, as UISystem routes it: filtered by content type and limit.
  void Type(std::string_view utf8);
  void Backspace();
  void EndEdit();

 protected:
  void OnClick() override;
  void OnDisable() override;

 private:
  void Store(std::string text, bool notify);
  void UpdateVisuals();
  std::string text_;
  Ref<Text> textComponent_, placeholder_;
};

}  // namespace engine::ui
