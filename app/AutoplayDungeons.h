#pragma once
#include <string>

#include "AutoplayButtons.h"
#include "engine/core/Engine.h"

// Autoplay's dungeon visit between runs, through the screens as a player would: when a dungeon's
// tile is open and holds a key (the first such in tile order), it opens the dungeon screen from
// the home screen, enters through the level popup at the level it offers, lets the fight play to
// its end, presses the victory or defeat popup's Home button and waits for the home screen. Only
// the game's state chooses, so a seed still plays the same runs.
class AutoplayDungeons : public AutoplayButtons {
 public:
  explicit AutoplayDungeons(engine::Engine& engine) : AutoplayButtons(engine), engine_(engine) {}

  struct Visit {
    bool entered = false;
    std::string dungeonId;
    bool victory = false;
    double damage = 0;  // dealt to the boss or the factory
  };
  // From the home screen and back to it.
  Visit VisitDungeons();

  static constexpr int kMaxFightFrames = 60 * 60 * 15;  // fifteen minutes of game time

 private:
  engine::Engine& engine_;
};
