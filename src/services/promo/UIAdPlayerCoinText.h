#pragma once
#include "engine/core/GameObject.h"
#include "engine/event/Box.h"
#include "engine/ui/Text.h"

// The coin label of the filming scenes.
class UIAdPlayerCoinText : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> coinText;

  // A boxed int, or a boxed float cut to a whole number; anything else is ignored.
  void OnPlayerCoinChanged(const engine::Box& data);
};
