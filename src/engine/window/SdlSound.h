#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/window/SoundSynth.h"

struct Mix_Chunk;

namespace engine::window {

// Sound through SDL2_mixer: one mixer channel per playing voice, clips synthesised on first use
// and resampled per play for pitch. The gain a voice gets already holds its mixer group's volume.
class SdlSound {
 public:
  SdlSound();
  ~SdlSound();
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  // Opens the audio device (any driver, "dummy" included). False if no device could be opened; the
  // reason is then in OpenError(). The sound libraries' own complaints while probing are kept off
  // standard error: a machine without a sound card gets the caller's one line, not pages.
  bool Open();
  bool IsOpen() const { return open_; }
  const std::string& OpenError() const { return openError_; }
  int SampleRate() const { return rate_; }

  // Starts (or restarts) the voice `voice` with a clip; `seconds` > 0 fixes the clip's length.
  // Returns the mixer channel, or -1.
  int Play(uint64_t voice, std::string_view clipName, double seconds, float pitch, float gain, bool loop);
  void Stop(uint64_t voice);
  void SetGain(uint64_t voice, float gain);
  void SetPaused(uint64_t voice, bool paused);
  bool IsPlaying(uint64_t voice) const;
  // Mixer channel volume 0..128 of a voice (-1 if it has no channel): what the device gets.
  int ChannelVolume(uint64_t voice) const;
  // Length in seconds of the samples last queued for a voice (the clip's length / pitch).
  double QueuedSeconds(uint64_t voice) const;
  // Frees chunks of channels that have finished; call once per frame.
  void Collect();

 private:
  struct Voice {
    int channel = -1;
    float gain = 1;
    double queuedSeconds = 0;
  };
  const Pcm& Clip(std::string_view name, double seconds);
  int FreeChannel();
  void ApplyVolume(const Voice& v);

  bool open_ = false;
  std::string openError_;
  bool ownsAudio_ = false;
  int rate_ = 44100;
  int channels_ = 32;
  std::map<std::pair<std::string, int64_t>, Pcm> clips_;
  std::map<uint64_t, Voice> voices_;
  std::vector<Mix_Chunk*> channelChunks_;
  std::vector<uint64_t> channelVoice_;
};

}  // namespace engine::window
