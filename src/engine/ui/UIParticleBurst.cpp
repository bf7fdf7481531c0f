/*
 * Stores only a start time from the chosen clock and derives progress on demand; a burst ends when
 * its time runs out, though playing_ stays set.
 */
#include "engine/ui/UIParticleBurst.h"

#include "engine/core/Engine.h"

namespace engine::ui {

double UIParticleBurst::Now() const {
  const Time& t = GetEngine().time();
  return unscaledTime ? t.unscaledTime() : t.time();
}

void UIParticleBurst::Play() {
  ++plays_;
  playTime_ = Now();
  // While disabled, a play still counts and restarts the clock but shows nothing.
  playing_ = IsActiveAndEnabled();
}

float UIParticleBurst::TimeSincePlay() const { return plays_ > 0 ? static_cast<float>(Now() - playTime_) : 0.0f; }

bool UIParticleBurst::IsPlaying() const { return playing_ && TimeSincePlay() < duration; }

float UIParticleBurst::Progress() const {
  if (!IsPlaying() || duration <= 0) return 1;
  return TimeSincePlay() / duration;
}

}  // namespace engine::ui
