#pragma once
#include <cstdint>
#include <string>

#include "AutoplayButtons.h"
#include "engine/core/Engine.h"

// How autoplay spends, as a player keen on progress would, always through the screens' buttons:
// during a run the cheapest in-run level it can afford (opening that row's tab, scrolling to it,
// closing the tab again); at home the workshop's cheapest affordable permanent level or tier
// unlock, again and again until nothing is affordable. The choice depends only on the game's state,
// so a seed still plays the same runs.
class AutoplaySpending : public AutoplayButtons {
 public:
  explicit AutoplaySpending(engine::Engine& engine) : AutoplayButtons(engine), engine_(engine) {}

  // One in-run purchase if anything is affordable; the price paid, or 0.
  int32_t BuyRunLevel();
  // Every affordable workshop purchase, from the home screen and back to it; the rubies spent.
  int32_t SpendInWorkshop();

 private:
  // Clicks a control, first scrolling its list to it when it sits in one.

  engine::Engine& engine_;
};
