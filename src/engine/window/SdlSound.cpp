/*
 * Plays synthesised clips on SDL_mixer channels, addressed by voice number. Play caches the clip,
 * resamples it for pitch, converts it to 16-bit stereo and hands it to a free channel. voices_
 * maps a voice to its channel, while channelVoice_ and channelChunks_ record each channel's
 * current owner and buffer. A voice's entry outlives its sound, so Stop checks ownership before
 * halting a channel. Open must succeed before anything can play.
 */
#include "engine/window/SdlSound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/window/QuietStderr.h"

namespace engine::window {

SdlSound::SdlSound() = default;

SdlSound::~SdlSound() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  // Halted first, so no channel is still reading a chunk, and freed while the mixer is open.
  for (Mix_Chunk* c : channelChunks_)
    if (c) Mix_FreeChunk(c);
  Mix_CloseAudio();
  // The audio subsystem is shut down only if this object started it.
  if (ownsAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSound::Open() {
  if (open_) return true;
  QuietStderr quiet;
  auto fail = [this](const char* what) {
    // The error text is copied before the subsystem is shut down, which could change it.
    openError_ = std::string(what) + ": " + SDL_GetError();
    if (ownsAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsAudio_ = false;
    return false;
  };
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("no audio driver");
    ownsAudio_ = true;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) return fail("cannot open the audio device");
  int freq = 0, chans = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&freq, &format, &chans);
  if (format != AUDIO_S16SYS || chans != 2) {
    // We build chunks in that format; a device that refused it is not used.
    Mix_CloseAudio();
    // fail() takes its reason from SDL_GetError, so the text is set here, after closing.
    SDL_SetError("the device offers no 16-bit stereo");
    return fail("cannot use the audio device");
  }
  rate_ = freq;
  Mix_AllocateChannels(channels_);
  channelChunks_.assign(static_cast<size_t>(channels_), nullptr);
  channelVoice_.assign(static_cast<size_t>(channels_), 0);
  open_ = true;
  openError_.clear();
  return true;
}

const Pcm& SdlSound::Clip(std::string_view name, double seconds) {
  // Lengths are keyed in whole milliseconds: 1.2341 and 1.2344 seconds share entry 1234, made at
  // the length asked for first.
  const auto key = std::make_pair(std::string(name), static_cast<int64_t>(std::llround(seconds * 1000.0)));
  auto it = clips_.find(key);
  if (it == clips_.end()) it = clips_.emplace(key, Synthesize(SoundKindForName(name), rate_, seconds)).first;
  return it->second;
}

int SdlSound::FreeChannel() {
  // Channels without an owner go first, then any that has finished. SDL_mixer counts a paused
  // channel as playing, so held voices keep theirs, and -1 means all are taken.
  for (int ch = 0; ch < channels_; ++ch)
    if (!Mix_Playing(ch) && channelVoice_[static_cast<size_t>(ch)] == 0) return ch;
  for (int ch = 0; ch < channels_; ++ch)
    if (!Mix_Playing(ch)) return ch;
  return -1;
}

void SdlSound::ApplyVolume(const Voice& v) {
  if (v.channel < 0) return;
  Mix_Volume(v.channel, static_cast<int>(std::lround(std::clamp(v.gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

int SdlSound::Play(uint64_t voice, std::string_view clipName, double seconds, float pitch, float gain, bool loop) {
  // 0 marks a channel without an owner in channelVoice_, so it cannot serve as a voice number.
  if (!open_ || voice == 0) return -1;
  // Stopping first halts the voice's old channel, so Collect can free its chunk and the restart
  // may reuse it.
  Stop(voice);
  Collect();
  const int ch = FreeChannel();
  if (ch < 0) return -1;
  const Pcm& clip = Clip(clipName, seconds);
  const Pcm played = (pitch == 1.0f) ? clip : Resample(clip, pitch);
  // Interleaved 16-bit stereo, owned by the chunk (freed with it).
  const size_t frames = played.samples.size();
  // SDL's allocator is used because Mix_FreeChunk releases the buffer with SDL_free. At least one
  // frame is allocated, even for an empty clip.
  auto* data = static_cast<Sint16*>(SDL_malloc(std::max<size_t>(1, frames) * 2 * sizeof(Sint16)));
  if (!data) return -1;
  for (size_t i = 0; i < frames; ++i) {
    // The peak of 32000 stays below the 16-bit limit of 32767; the single sample goes to both
    // sides.
    const auto s = static_cast<Sint16>(std::lround(std::clamp(played.samples[i], -1.0f, 1.0f) * 32000.0f));
    data[2 * i] = s;
    data[2 * i + 1] = s;
  }
  Mix_Chunk* chunk =
      Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(data), static_cast<Uint32>(frames * 2 * sizeof(Sint16)));
  if (!chunk) {
    SDL_free(data);
    return -1;
  }
  // Mix_QuickLoad_RAW leaves the buffer with the caller; this flag makes Mix_FreeChunk free it
  // too.
  chunk->allocated = 1;
  if (Mix_Chunk* old = channelChunks_[static_cast<size_t>(ch)]) Mix_FreeChunk(old);
  channelChunks_[static_cast<size_t>(ch)] = chunk;
  channelVoice_[static_cast<size_t>(ch)] = voice;
  Voice& v = voices_[voice];
  v.channel = ch;
  v.gain = gain;
  v.queuedSeconds = static_cast<double>(frames) / rate_;
  // Set before playback starts, since the channel still has the volume of its previous sound.
  ApplyVolume(v);
  Mix_PlayChannel(ch, chunk, loop ? -1 : 0);
  return ch;
}

void SdlSound::Stop(uint64_t voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  // The channel may since have gone to another voice, whose sound must not be cut off.
  if (it->second.channel >= 0 && channelVoice_[static_cast<size_t>(it->second.channel)] == voice) {
    Mix_HaltChannel(it->second.channel);
    channelVoice_[static_cast<size_t>(it->second.channel)] = 0;
  }
  voices_.erase(it);
}

void SdlSound::SetGain(uint64_t voice, float gain) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.gain = gain;
  ApplyVolume(it->second);
}

void SdlSound::SetPaused(uint64_t voice, bool paused) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.channel < 0) return;
  if (paused)
    Mix_Pause(it->second.channel);
  else
    Mix_Resume(it->second.channel);
}

bool SdlSound::IsPlaying(uint64_t voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && it->second.channel >= 0 && Mix_Playing(it->second.channel);
}

int SdlSound::ChannelVolume(uint64_t voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.channel < 0) return -1;
  // A volume of -1 asks SDL_mixer for the current value without changing it.
  return Mix_Volume(it->second.channel, -1);
}

double SdlSound::QueuedSeconds(uint64_t voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0.0 : it->second.queuedSeconds;
}

void SdlSound::Collect() {
  if (!open_) return;
  for (int ch = 0; ch < channels_; ++ch) {
    const size_t i = static_cast<size_t>(ch);
    if (channelChunks_[i] && !Mix_Playing(ch)) {
      Mix_FreeChunk(channelChunks_[i]);
      channelChunks_[i] = nullptr;
      // Only the channel is released; the entry in voices_ stays, so QueuedSeconds still answers
      // after the sound has ended.
      channelVoice_[i] = 0;
    }
  }
}

}  // namespace engine::window
