#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/event/Box.h"
#include "engine/ui/Text.h"

// The currency row at the top of the home screen. It starts from the wallet's balances and
// follows the wallet's total events.
class UIHomeTopRowManager : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> rubiesOwnedText;
  engine::Ref<engine::ui::Text> gemsOwnedText;
  engine::Ref<engine::ui::Text> coreOwnedText;

  // Responses: a boxed int is shown in plain digits; anything else is ignored.
  void SetRubiesOwned(const engine::Box& data);
  void SetGemsOwned(const engine::Box& data);
  void SetCoresOwned(const engine::Box& data);

 protected:
  void OnFirstFrame() override;
};
