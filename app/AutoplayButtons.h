#pragma once
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/ui/UIDriver.h"

// What every autoplay visit presses with: the screens' driver, and the first press that failed
// since the log last asked, so one broken button shows as one line instead of a cascade.
class AutoplayButtons {
 public:
  explicit AutoplayButtons(engine::Engine& engine) : ui_(engine) {}

  // The first failed press since the last call, for the log ("" when none).
  std::string TakeError() { return std::exchange(error_, {}); }

 protected:
  // inList: scroll the button into view first, as a player scrolls a list.
  bool Press(const std::string& path, bool inList = false) {
    if (inList)
      if (const engine::ui::UIResult scrolled = ui_.ScrollTo(path); !scrolled && error_.empty()) error_ = scrolled.error;
    const engine::ui::UIResult pressed = ui_.Click(path);
    if (!pressed && error_.empty()) error_ = pressed.error;
    return static_cast<bool>(pressed);
  }

  engine::ui::UIDriver ui_;
  std::string error_;
};
