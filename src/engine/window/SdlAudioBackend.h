#pragma once
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/window/SdlSound.h"

namespace engine::window {

// The engine's sound device on SDL2_mixer. Clips are synthesised by name (see SoundSynth) at the
// clip's length; each play is resampled for its pitch; the gain the engine sends (source volume x
// mixer group volume from its dB parameter) becomes the channel volume.
class SdlAudioBackend final : public AudioBackend {
 public:
  // Opens the device; Sound().IsOpen() tells whether it worked (else every call does nothing).
  SdlAudioBackend();

  void Play(const AudioPlayback& playback) override;
  void Stop(ObjectId source) override;
  void Update(const AudioPlayback& playback) override;

  SdlSound& Sound() { return sound_; }
  static uint64_t VoiceOf(ObjectId source) { return (static_cast<uint64_t>(source.generation) << 32) | source.index; }

 private:
  SdlSound sound_;
};

}  // namespace engine::window
