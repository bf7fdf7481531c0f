#pragma once
#include <cstdint>
#include <string>

#include "AutoplayButtons.h"
#include "engine/core/Engine.h"

// Autoplay's visit to the shop between runs, through its buttons as a player would: it takes the
// day's free gems while the offer button is usable (two a day), closing each reward toast.
class AutoplayShop : public AutoplayButtons {
 public:
  explicit AutoplayShop(engine::Engine& engine) : AutoplayButtons(engine), engine_(engine) {}

  // From the home screen and back to it; the gems the visit earned.
  int32_t VisitShop();

 private:
  engine::Engine& engine_;
};
