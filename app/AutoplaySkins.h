#pragma once
#include <cstdint>
#include <string>

#include "AutoplayButtons.h"
#include "engine/core/Engine.h"

// Autoplay's visit to the skins screen between runs, through its buttons as a player would: while
// the gems cover one, the cheapest variant on sale (a line's first variant from the line's offer, a
// later one from its tile; ties go to the earlier line and tier), confirmed in the purchase window;
// then the last one bought is equipped from its variant window. The choice depends only on the
// game's state, so a seed still plays the same runs.
class AutoplaySkins : public AutoplayButtons {
 public:
  explicit AutoplaySkins(engine::Engine& engine) : AutoplayButtons(engine), engine_(engine) {}

  struct Visit {
    int owned = 0;          // variants owned after the visit
    std::string equipped;   // "SKIN001 tier 0"
    int32_t gemsSpent = 0;
  };
  // From the home screen and back to it.
  Visit VisitSkins();

 private:
  void CloseRewardToast();

  engine::Engine& engine_;
};
