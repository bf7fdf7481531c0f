#pragma once
#include <string>

#include "AutoplayButtons.h"
#include "engine/core/Engine.h"

// Autoplay's visit to the chance wheel and the gem market between runs, through their buttons as a
// player would: the day's free spin when it is there (watching the turn to its end), then in the
// market the cheapest item not yet bought that the gems cover, again and again (ties go to the
// earlier set and item). The choice depends only on the game's state, so a seed plays the same runs.
class AutoplayWheel : public AutoplayButtons {
 public:
  explicit AutoplayWheel(engine::Engine& engine) : AutoplayButtons(engine), engine_(engine) {}

  struct Visit {
    int spins = 0;
    std::string prize = "-";  // the reward id the spin won
    int bought = 0;           // market items bought
  };
  // From the home screen and back to it.
  Visit VisitWheelAndMarket();

 private:
  void SpinWheel(Visit& visit);
  void BuyInMarket(Visit& visit);

  engine::Engine& engine_;
};
