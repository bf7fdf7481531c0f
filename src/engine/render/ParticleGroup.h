#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleEffect.h"

namespace engine {

// Several effects driven as one (an explosion made of a flash, sparks and smoke).
// Holds weak handles: effects destroyed meanwhile are skipped.
class ParticleGroup {
 public:
  ParticleGroup() = default;
  // Every effect on the object and its descendants, inactive ones included.
  static ParticleGroup FromChildren(const GameObject& root);

  void Add(ParticleEffect& effect) { effects_.emplace_back(&effect); }
  void Play();
  void Stop(bool clearAtOnce = false);
  void Pause();
  void Clear();
  bool AnyPlaying() const;
  bool AllStopped() const;
  size_t Count() const { return effects_.size(); }
  const std::vector<Ref<ParticleEffect>>& Effects() const { return effects_; }

 private:
  std::vector<Ref<ParticleEffect>> effects_;
};

}  // namespace engine
