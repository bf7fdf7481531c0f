#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/UIDriver.h"

// Autoplay's visit to the shop between runs, through its buttons as a player would: it takes the
// day's free gems while the offer button is usable (two a day), closing each reward toast.
class AutoplayShop {
 public:
  explicit AutoplayShop(engine::Engine& engine) : engine_(engine), ui_(engine) {}

  // From the home screen and back to it; the gems the visit earned.
  int32_t VisitShop();
  // The first failed press since the last call, for the log ("" when none).
  std::string TakeError();

 private:
  bool Press(const std::string& path);

  engine::Engine& engine_;
  engine::ui::UIDriver ui_;
  std::string error_;
};
