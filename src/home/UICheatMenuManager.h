#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/UIWindow.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

// The debug window behind the settings title: sets the wallet's amounts (saved and announced, as
// any change), one tier's highest stage (saved by the tracked progress) and the debug switch.
class UICheatMenuManager : public UIWindow {
 public:
  engine::Ref<engine::ui::Toggle> timescaleCheatToggle;
  engine::Ref<engine::ui::InputField> rubiesInputField;
  engine::Ref<engine::ui::InputField> gemsInputField;
  engine::Ref<engine::ui::InputField> coresInputField;
  engine::Ref<engine::ui::InputField> tierInputField;  // a tier index, from 0
  engine::Ref<engine::ui::InputField> stageInputField;

  // Fills the inputs from the wallet and the highest unlocked tier; the speed flag keeps its state.
  void SetInitialValues();
  // The confirm button: applies every input that reads as a whole number; the window stays open.
  void ConfirmCheatValues();

  // A whole number: an optional sign and decimal digits, spaces around allowed, within 32 bits.
  static std::optional<int32_t> ParseWholeNumber(std::string_view text);
};
