#pragma once
#include "engine/ui/Button.h"

// Buy buttons the wallet cannot pay: drawn dimmed, yet still pressed, so that a press answers with
// one of these messages instead of silence.
namespace buy_button {

inline constexpr const char* kInsufficientRubies = "Insufficient Rubies";
inline constexpr const char* kInsufficientGems = "Insufficient Gems";
inline constexpr const char* kInsufficientCores = "Insufficient Cores";

inline void ShowAffordable(engine::ui::Button* button, bool canAfford) {
  if (button) button->dimmed = !canAfford;
}

}  // namespace buy_button
