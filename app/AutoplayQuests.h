#pragma once
#include <string>

#include "AutoplayButtons.h"
#include "engine/core/Engine.h"

// Autoplay's look at the home screen's quest panel and battle goals between runs, through their
// buttons as a player would: it claims the current quest while its claim button is on, then opens
// the goal window, walks its pages from the first and claims every claimable cell, closing each
// reward toast, and closes the window.
class AutoplayQuests : public AutoplayButtons {
 public:
  explicit AutoplayQuests(engine::Engine& engine) : AutoplayButtons(engine) {}

  struct Visit {
    int questsClaimed = 0;
    int goalsClaimed = 0;
  };
  // From the home screen and back to it.
  Visit VisitQuestsAndGoals();

 private:
  void CloseRewardToast();
  int ClaimPage(int page);

};
