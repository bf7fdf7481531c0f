#include "engine/window/SdlAudioBackend.h"

namespace engine::window {

SdlAudioBackend::SdlAudioBackend() { sound_.Open(); }

void SdlAudioBackend::Play(const AudioPlayback& playback) {
  if (!playback.clip) return;
  const uint64_t voice = VoiceOf(playback.source);
  // A pitch of 0 or less holds the play head: queued as is, and paused.
  const bool held = playback.pitch <= 0;
  sound_.Play(voice, playback.clip->name, playback.clip->length, held ? 1.0f : playback.pitch, playback.gain,
              playback.loop);
  if (held) sound_.SetPaused(voice, true);
}

void SdlAudioBackend::Stop(ObjectId source) { sound_.Stop(VoiceOf(source)); }

void SdlAudioBackend::Update(const AudioPlayback& playback) {
  const uint64_t voice = VoiceOf(playback.source);
  sound_.SetGain(voice, playback.gain);
  // A pitch change mid-play keeps the samples already queued; only holding still is honoured.
  sound_.SetPaused(voice, playback.pitch <= 0);
}

}  // namespace engine::window
