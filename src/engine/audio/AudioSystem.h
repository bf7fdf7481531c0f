#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"

namespace engine {

class AudioSource;

// Advances the play heads of every audio source on real time (frame phase 6) and passes play and
// stop requests to the backend (a null backend unless the front end installs one).
class AudioSystem : public EngineSystem {
 public:
  AudioSystem() : backend_(std::make_unique<NullAudioBackend>()) {}
  FrameSlot Slot() const override { return FrameSlot::Audio; }
  void Tick(Engine& engine) override;

  AudioBackend& Backend() { return *backend_; }
  void SetBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
  }
  void Add(AudioSource& source);

 private:
  std::unique_ptr<AudioBackend> backend_;
  std::vector<Ref<AudioSource>> sources_;
};

}  // namespace engine
