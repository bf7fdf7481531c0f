#pragma once
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class ParticleEffect;

// Advances every particle effect and delivers their stopped notices (frame phase 6).
class ParticleEffectSystem : public EngineSystem {
 public:
  FrameSlot Slot() const override { return FrameSlot::Particles; }
  void Tick(Engine& engine) override;

  void Add(ParticleEffect& effect);
  size_t Count() const { return effects_.size(); }

 private:
  std::vector<Ref<ParticleEffect>> effects_;
};

}  // namespace engine
