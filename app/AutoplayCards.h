#pragma once
#include <cstdint>
#include <string>

#include "AutoplayButtons.h"
#include "engine/core/Engine.h"

// What one visit of the cards screen did.
struct AutoplayCardsVisit {
  int bought = 0;    // random cards drawn
  int slots = 0;     // card slots bought
  int equipped = 0;  // cards equipped when the visit ended
  int32_t gemsSpent = 0;
};

// Autoplay's cards screen visit between runs, through its buttons as a player would: claims the
// free gems when offered, buys a card slot when it owns more cards than it has slots and the gems
// reach the slot's price, buys random cards while the gems last, reads each reward to the end,
// then fills the equip slots with the best cards owned (higher rank, then higher level, then the
// collection's order), taking off any equipped card that is not among them.
class AutoplayCards : public AutoplayButtons {
 public:
  explicit AutoplayCards(engine::Engine& engine) : AutoplayButtons(engine), engine_(engine) {}

  // From the home screen and back to it.
  AutoplayCardsVisit Visit();

 private:
  engine::Engine& engine_;
};
