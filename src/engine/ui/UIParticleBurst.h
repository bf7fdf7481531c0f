#pragma once
#include <string>

#include "engine/core/GameObject.h"

namespace engine::ui {

// A one-shot burst of sprites flying out of its node's centre (the gem burst of a quest claim).
// It keeps no particles: the front end draws particle i of `particleCount` from `Progress()` and a
// spread seeded by `PlayCount()`, so the look is deterministic.
class UIParticleBurst : public Component {
 public:
  std::string sprite = "gem";
  Color color = Color::White();
  int particleCount = 12;
  float duration = 0.8f;     // seconds
  float spread = 160;        // canvas pixels travelled by the end
  float particleSize = 48;   // canvas pixels
  bool unscaledTime = true;  // UI runs on while the game is paused

  void Play();
  void Stop() { playing_ = false; }
  int PlayCount() const { return plays_; }
  bool IsPlaying() const;
  float TimeSincePlay() const;  // seconds; 0 before the first play
  float Progress() const;       // 0..1 through the current burst; 1 when not playing

 protected:
  void OnDisable() override { playing_ = false; }

 private:
  double Now() const;
  double playTime_ = 0;
  int plays_ = 0;
  bool playing_ = false;
};

}  // namespace engine::ui
