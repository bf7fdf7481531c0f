#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleEffect.h"

// Plays or stops a list of particle effects together (for scene wiring).
class MultipleParticleSystem : public engine::Component {
 public:
  std::vector<engine::Ref<engine::ParticleEffect>> particleSystems;

  void PlayAllParticles() {
    for (auto& p : particleSystems)
      if (p) p->Play();
  }
  void EndAllParticles() {
    for (auto& p : particleSystems)
      if (p) p->Stop();
  }
};
