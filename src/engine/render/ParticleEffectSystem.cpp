/*
 * Ticks the listed effects in four passes: merge in the newly woken ones, advance all, deliver
 * stopped notices, then drop the idle. Wake may be called at any point, even from a callback,
 * because it touches only joining_.
 */
#include "engine/render/ParticleEffectSystem.h"

#include <algorithm>

#include "engine/render/ParticleEffect.h"

namespace engine {

void ParticleEffectSystem::Wake(ParticleEffect& effect) {
  if (effect.listed_) return;
  effect.listed_ = true;
  joining_.push_back({Ref<ParticleEffect>(&effect), effect.serial_});
}

void ParticleEffectSystem::Tick(Engine& engine) {
  const float dt = engine.time().deltaTime();
  const float unscaled = engine.time().unscaledDeltaTime();
  const uint64_t frame = engine.FrameCount();
  if (!joining_.empty()) {
    auto bySerial = [](const Entry& a, const Entry& b) { return a.serial < b.serial; };
    std::sort(joining_.begin(), joining_.end(), bySerial);
    merged_.clear();
    // live_ is already in serial order, since removal keeps the order, so only the newcomers need
    // sorting. Swapping the buffers lets both keep their capacity.
    std::merge(live_.begin(), live_.end(), joining_.begin(), joining_.end(), std::back_inserter(merged_), bySerial);
    live_.swap(merged_);
    joining_.clear();
  }
  // Index loops over a fixed count: a stopped notice may play or create effects (they join later).
  const size_t n = live_.size();
  for (size_t i = 0; i < n; ++i) {
    if (ParticleEffect* e = live_[i].effect.Get()) e->Advance(dt, unscaled, frame);
  }
  // A separate pass, so a callback sees every effect already advanced. Handles are resolved again
  // because an earlier callback may have destroyed an effect.
  for (size_t i = 0; i < n; ++i) {
    ParticleEffect* e = live_[i].effect.Get();
    if (e && e->TakeStopNotice()) e->onStopped.Invoke();
  }
  std::erase_if(live_, [](const Entry& entry) {
    ParticleEffect* e = entry.effect.Get();
    if (!e) return true;
    if (e->NeedsTicks()) return false;
    // Without this reset a later Wake would return early and the effect would never tick again.
    e->listed_ = false;
    return true;
  });
}

}  // namespace engine
