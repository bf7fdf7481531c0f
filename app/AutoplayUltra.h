#pragma once
#include <cstdint>
#include <string>

#include "AutoplayButtons.h"
#include "engine/core/Engine.h"

// Autoplay at the ultra weapon screen, through its buttons: while the cores reach the next unlock
// it opens the offer and confirms the weapon it starts on (the first offered); then it buys the
// cheapest affordable stat level, again and again, until nothing is affordable. Only the game's
// state decides, so a seed plays the same visits.
class AutoplayUltra : public AutoplayButtons {
 public:
  struct Visit {
    int unlocked = 0;        // weapons unlocked in this visit
    int levels = 0;          // stat levels bought in this visit
    int32_t coresSpent = 0;
  };

  explicit AutoplayUltra(engine::Engine& engine) : AutoplayButtons(engine), engine_(engine) {}

  // From the home screen and back to it; opens the screen only when something is affordable.
  Visit SpendInUltra();

 private:
  // One unlock through the offer window; false when it could not be done.
  bool UnlockOne();
  // One stat level, the cheapest affordable (ties: earlier row, earlier stat); false when none.
  bool BuyCheapestLevel();

  engine::Engine& engine_;
};
