#pragma once
#include <memory>
#include <optional>

#include "AutoplayButtons.h"
#include "engine/core/Engine.h"
#include "engine/platform/Clock.h"
#include "engine/save/SaveStore.h"

class UIResearchInProgressContainer;

// Autoplay's clock: research runs on the device's clock, so autoplay keeps its own, which stands
// still during a run and moves on only when autoplay says time has passed. It never reads the
// machine's clock, so one seed and one starting save give the same lines on any day: a new save
// starts on kAutoplayFirstDay, an existing one at the latest moment it stored (LastStoredTime of
// the engine's save). Installed on `engine` and returned.
inline const engine::DateTime kAutoplayFirstDay = engine::DateTime::FromCivil(2026, 1, 5, 9, 0, 0);
std::shared_ptr<engine::FakeClock> UseAutoplayClock(engine::Engine& engine);
// The latest of the moments a save stamps with the clock as it plays (its start, the daily resets,
// the last free offers); none in a new save. Unreadable values are passed over, and nothing is
// written: the profile reports them when it loads.
std::optional<engine::DateTime> LastStoredTime(engine::SaveStore& save);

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
