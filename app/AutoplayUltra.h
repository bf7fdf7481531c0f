#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/UIDriver.h"

// Autoplay at the ultra weapon screen, through its buttons: while the cores reach the next unlock
// it opens the offer and confirms the weapon it starts on (the first offered); then it buys the
// cheapest affordable stat level, again and again, until nothing is affordable. Only the game's
// state decides, so a seed plays the same visits.
class AutoplayUltra {
 public:
  struct Visit {
    int unlocked = 0;        // weapons unlocked in this visit
    int levels = 0;          // stat levels bought in this visit
    int32_t coresSpent = 0;
  };

  explicit AutoplayUltra(engine::Engine& engine) : engine_(engine), ui_(engine) {}

  // From the home screen and back to it; opens the screen only when something is affordable.
  Visit SpendInUltra();
  // The first failed press since the last call, for the log ("" when none).
  std::string TakeError();

 private:
  bool Press(const std::string& path, bool inList = false);
  // One unlock through the offer window; false when it could not be done.
  bool UnlockOne();
  // One stat level, the cheapest affordable (ties: earlier row, earlier stat); false when none.
  bool BuyCheapestLevel();

  engine::Engine& engine_;
  engine::ui::UIDriver ui_;
  std::string error_;
};
