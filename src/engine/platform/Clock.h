#pragma once
#include "engine/platform/DateTime.h"

namespace engine {

// The device's local clock. Game code reads dates only through it, so tests can set the date.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() const = 0;
  DateTime Today() const { return Now().Date(); }
};

// The machine's local time.
class SystemClock final : public Clock {
 public:
  DateTime Now() const override;
};

// A clock that stands still until moved; may be set back, as players do.
class FakeClock final : public Clock {
 public:
  explicit FakeClock(DateTime now = DateTime::FromCivil(2026, 1, 5, 12, 0, 0)) : now_(now) {}
  DateTime Now() const override { return now_; }
  void Set(DateTime now) { now_ = now; }
  void Advance(TimeSpan span) { now_ = now_ + span; }

 private:
  DateTime now_;
};

}  // namespace engine
