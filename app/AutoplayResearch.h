#pragma once
#include <memory>

#include "AutoplayButtons.h"
#include "engine/core/Engine.h"
#include "engine/platform/Clock.h"

class UIResearchInProgressContainer;

// Autoplay's clock: research runs on the device's clock, so autoplay keeps its own, which stands
// still during a run and moves on only when autoplay says time has passed. A fresh profile starts
// on a fixed date (one seed, the same lines); a named save folder starts from the machine's now,
// so the save's stored times stay sensible. Installed on `engine` and returned.
std::shared_ptr<engine::FakeClock> UseAutoplayClock(engine::Engine& engine, bool fromMachineNow);

// How autoplay uses the research lab between runs, as a player coming back later would: time
// passes (the clock moves on by kAway, when it is a fake clock), the research manager's next check
// completes what fell due, then through the lab's buttons it buys the next lab slot when the gems
// reach its price, every free slot gets the cheapest affordable research (ties: the earlier list
// and entry), and busy slots that would still run at the next visit are rushed: through the day's
// free rushes, else with gems when the rush costs at most a quarter of the gems held (the rest
// stays for cards and skins).
class AutoplayResearch : public AutoplayButtons {
 public:
  explicit AutoplayResearch(engine::Engine& engine) : AutoplayButtons(engine), engine_(engine) {}

  static constexpr double kAwayHours = 6.0;

  struct Visit {
    int started = 0;   // researches started in this visit
    int slots = 0;     // lab slots bought
    int rushed = 0;    // researches rushed (free or with gems)
    int finished = 0;  // research levels completed since the last visit (the rushes included)
  };
  // From the home screen and back to it.
  Visit VisitLab();

 private:
  int TotalLevels() const;
  const UIResearchInProgressContainer* Panel(int slot) const;  // the lab's panel of `slot`
  void BuySlots(Visit& visit);
  void Rush(Visit& visit);

  engine::Engine& engine_;
  int lastLevels_ = -1;
};
