#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

// Frame time of the current frame. Scaled time is what game counters use; unscaled time runs on
// while the game is paused (time scale 0) or sped up.
class Time {
 public:
  // Fixed for the whole frame, from the time scale in force when the frame began.
  float deltaTime() const { return deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float timeScale() const { return timeScale_; }
  // Negative and NaN read as 0 (paused), infinity as the largest float: time must stay a number.
  void SetTimeScale(float scale) { timeScale_ = scale > 0 ? std::min(scale, std::numeric_limits<float>::max()) : 0.0f; }
  double time() const { return time_; }                  // scaled seconds since start
  double unscaledTime() const { return unscaledTime_; }  // real seconds since start
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  // Real seconds divided by the time scale, 0 while paused: for timers that must count real time
  // while the game runs, whatever its speed.
  float RealTimeWhileUnpaused() const { return frameTimeScale_ > 0 ? deltaTime_ / frameTimeScale_ : 0.0f; }

 private:
  friend class Engine;
  void Advance(float realDelta) {
    if (!(realDelta >= 0) || !std::isfinite(realDelta)) realDelta = 0;  // a broken measurement stands still
    unscaledDeltaTime_ = realDelta;
    frameTimeScale_ = timeScale_;
    deltaTime_ = realDelta * timeScale_;
    time_ += static_cast<double>(deltaTime_);
    unscaledTime_ += static_cast<double>(realDelta);
  }
  float unscaledDeltaTime_ = 0;
  float deltaTime_ = 0;
  float frameTimeScale_ = 1;
  float timeScale_ = 1;
  double time_ = 0;
  double unscaledTime_ = 0;
  int targetFrameRate_ = -1;
};

}  // namespace engine
