#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/event/Box.h"
#include "engine/ui/Text.h"

// The currency row at the top of the home screen. It starts from the wallet's balances and
// follows the wallet's total events, except while a prize's display is held.
class UIHomeTopRowManager : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> rubiesOwnedText;
  engine::Ref<engine::ui::Text> gemsOwnedText;
  engine::Ref<engine::ui::Text> coreOwnedText;

  // Responses: a boxed int is shown in plain digits (or kept until the hold ends); anything else is
  // ignored.
  void SetRubiesOwned(const engine::Box& data);
  void SetGemsOwned(const engine::Box& data);
  void SetCoresOwned(const engine::Box& data);
  // Response to "onPrizeDisplayHold" (a boxed bool): true holds, false shows the latest totals.
  void HoldDisplay(const engine::Box& data);

 protected:
  void OnFirstFrame() override;

 private:
  struct Amount {
    engine::Ref<engine::ui::Text> UIHomeTopRowManager::*label;
    std::optional<int32_t> pending;
  };
  void Set(Amount& amount, const engine::Box& data);
  bool held_ = false;
  Amount rubies_{&UIHomeTopRowManager::rubiesOwnedText, {}};
  Amount gems_{&UIHomeTopRowManager::gemsOwnedText, {}};
  Amount cores_{&UIHomeTopRowManager::coreOwnedText, {}};
};
