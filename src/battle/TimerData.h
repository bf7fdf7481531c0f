#pragma once
#include "engine/event/Box.h"

// Payload of a running phase timer (the stage timer): time left and the phase's full length, in
// scaled seconds. Sent by reference; a new one every frame the timer runs.
class TimerData : public engine::Boxable {
 public:
  TimerData() = default;
  TimerData(float curr, float max) : currTime(curr), maxTime(max) {}

  float currTime = 0.0f;  // 0 or slightly below on the phase's last frame
  float maxTime = 0.0f;
};
