#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/UIDriver.h"

// How autoplay spends, as a player keen on progress would, always through the screens' buttons:
// during a run the cheapest in-run level it can afford (opening that row's tab, scrolling to it,
// closing the tab again); at home the workshop's cheapest affordable permanent level or tier
// unlock, again and again until nothing is affordable. The choice depends only on the game's state,
// so a seed still plays the same runs.
class AutoplaySpending {
 public:
  explicit AutoplaySpending(engine::Engine& engine) : engine_(engine), ui_(engine) {}

  // One in-run purchase if anything is affordable; the price paid, or 0.
  int32_t BuyRunLevel();
  // Every affordable workshop purchase, from the home screen and back to it; the rubies spent.
  int32_t SpendInWorkshop();
  // The first failed press since the last call, for the log ("" when none).
  std::string TakeError();

 private:
  // Clicks a control, first scrolling its list to it when it sits in one.
  bool Press(const std::string& path, bool inList = false);

  engine::Engine& engine_;
  engine::ui::UIDriver ui_;
  std::string error_;
};
