#include "engine/render/ParticleEffectSystem.h"

#include "engine/render/ParticleEffect.h"

namespace engine {

void ParticleEffectSystem::Add(ParticleEffect& effect) { effects_.emplace_back(&effect); }

void ParticleEffectSystem::Tick(Engine& engine) {
  const float dt = engine.time().deltaTime();
  const float unscaled = engine.time().unscaledDeltaTime();
  const uint64_t frame = engine.FrameCount();
  std::erase_if(effects_, [](const Ref<ParticleEffect>& e) { return !e; });
  // Index loop over a fixed count: a stopped notice may play or create effects.
  const size_t n = effects_.size();
  for (size_t i = 0; i < n; ++i) {
    if (ParticleEffect* e = effects_[i].Get()) e->Advance(dt, unscaled, frame);
  }
  for (size_t i = 0; i < n && i < effects_.size(); ++i) {
    ParticleEffect* e = effects_[i].Get();
    if (e && e->TakeStopNotice()) e->onStopped.Invoke();
  }
}

}  // namespace engine
