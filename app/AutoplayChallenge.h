#pragma once
#include <string>

#include "AutoplayButtons.h"
#include "engine/core/Engine.h"

// Autoplay's damage challenge visit between runs, through the screens as a player would: with a
// ticket left it opens the challenge window from the home screen's button, presses start, lets the
// attempt play until the tower falls, presses the end panel's Home button and waits for the home
// screen. Only the game's state chooses, so a seed still plays the same runs.
class AutoplayChallenge : public AutoplayButtons {
 public:
  explicit AutoplayChallenge(engine::Engine& engine) : AutoplayButtons(engine), engine_(engine) {}

  struct Visit {
    bool entered = false;
    int ticketsLeft = 0;  // after the attempt's ticket
    double damage = 0;    // dealt in the attempt
    double best = 0;      // the period's best after it
  };
  // From the home screen and back to it.
  Visit VisitChallenge();

  // Ninety minutes of game time: a late-game army holds the boss off for more than fifteen, and by
  // then its damage (x1.2 every ten seconds) has passed any tower's hit points many times over.
  static constexpr int kMaxAttemptFrames = 60 * 60 * 90;

 private:
  engine::Engine& engine_;
};
