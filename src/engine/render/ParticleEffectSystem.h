#pragma once
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class ParticleEffect;

// Advances the particle effects that are playing or fading and delivers their stopped notices
// (frame phase 6), in the order the effects first registered. An idle effect (stopped, paused, or
// switched off) is not listed and costs nothing: it joins when it plays or has a notice to deliver.
class ParticleEffectSystem : public EngineSystem {
 public:
  // Room for the effects of a busy field (a hit spark per blow of a crowd), so a new peak of playing
  // effects does not grow the lists in the middle of a frame.
  ParticleEffectSystem() {
    live_.reserve(kEffectsRoom);
    joining_.reserve(kEffectsRoom);
    merged_.reserve(kEffectsRoom);
  }
  FrameSlot Slot() const override { return FrameSlot::Particles; }
  void Tick(Engine& engine) override;

  uint64_t NextSerial() { return ++serials_; }
  void Wake(ParticleEffect& effect);
  size_t Count() const { return live_.size() + joining_.size(); }  // effects listed for ticks

 private:
  struct Entry {
    Ref<ParticleEffect> effect;
    uint64_t serial = 0;
  };
  static constexpr size_t kEffectsRoom = 4096;
  std::vector<Entry> live_;     // by serial
  std::vector<Entry> joining_;  // woken since the last tick
  std::vector<Entry> merged_;   // the merge's output, kept for its memory
  uint64_t serials_ = 0;
};

}  // namespace engine
