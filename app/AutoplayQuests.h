#pragma once
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/UIDriver.h"

// Autoplay's look at the home screen's quest panel and battle goals between runs, through their
// buttons as a player would: it claims the current quest while its claim button is on, then opens
// the goal window, walks its pages from the first and claims every claimable cell, closing each
// reward toast, and closes the window.
class AutoplayQuests {
 public:
  explicit AutoplayQuests(engine::Engine& engine) : ui_(engine) {}

  struct Visit {
    int questsClaimed = 0;
    int goalsClaimed = 0;
  };
  // From the home screen and back to it.
  Visit VisitQuestsAndGoals();
  // The first failed press since the last call, for the log ("" when none).
  std::string TakeError();

 private:
  bool Press(const std::string& path, bool inList = false);
  void CloseRewardToast();
  int ClaimPage(int page);

  engine::ui::UIDriver ui_;
  std::string error_;
};
