/*
 * Playback is a play head that AudioSystem::Tick advances, while the backend is merely told of
 * starts, stops and changes of gain or pitch. Play registers the source, resets the head and sends
 * the first request; Advance then decides when the clip ends, and EndPlayback clears the state and
 * tells the backend.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// Absorbs float drift of per-frame accumulation at clip ends.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

void AudioSource::Register() {
  // A second entry in the system's list would advance the play head twice per tick, so enabling
  // again must not add one.
  if (registered_) return;
  registered_ = true;
  GetEngine().System<AudioSystem>().Add(*this);
}

float AudioSource::EffectiveGain() const {
  if (mute) return 0;
  const float group = outputAudioMixerGroup ? outputAudioMixerGroup->Gain() : 1.0f;
  return volume * group;
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) {
    Log::PrintWarning("Cannot play a disabled audio source on '" + gameObject().Name() + "'");
    return;
  }
  if (!clip) return;
  Register();
  playing_ = true;
  playHead_ = 0;
  ++playCount_;
  playFrame_ = GetEngine().FrameCount();
  // These are the values the backend last heard; SendUpdateIfChanged compares against them.
  sentGain_ = EffectiveGain();
  sentPitch_ = pitch;
  GetEngine().System<AudioSystem>().Backend().Play(MakePlayback());
}

AudioPlayback AudioSource::MakePlayback() const {
  AudioPlayback p;
  p.source = Id();
  p.clip = clip;
  p.gain = sentGain_;
  p.pitch = sentPitch_;
  p.loop = loop;
  if (outputAudioMixerGroup) p.group = outputAudioMixerGroup->Name();
  return p;
}

void AudioSource::Stop() {
  if (!playing_) return;
  EndPlayback();
}

void AudioSource::EndPlayback() {
  playing_ = false;
  playHead_ = 0;
  GetEngine().System<AudioSystem>().Backend().Stop(Id());
}

void AudioSource::SendUpdateIfChanged() {
  const float gain = EffectiveGain();
  if (gain == sentGain_ && pitch == sentPitch_) return;
  sentGain_ = gain;
  sentPitch_ = pitch;
  GetEngine().System<AudioSystem>().Backend().Update(MakePlayback());
}

void AudioSource::Advance(float realDelta, uint64_t frame) {
  if (!playing_) return;
  if (!clip) {
    EndPlayback();
    return;
  }
  // Sent before the early return below, so a volume change gets through even while the pitch holds
  // the head still.
  SendUpdateIfChanged();
  if (frame == playFrame_ || pitch <= 0) return;
  playHead_ += static_cast<double>(realDelta) * static_cast<double>(pitch);
  const double length = clip->length;
  if (playHead_ + kTimeEpsilon < length) return;
  // A looping clip of zero length ends like any other, since fmod by zero would make the head NaN.
  if (loop && length > 0) {
    // The overshoot is kept so loops do not drift: a head at 1.02 in a 1 s clip goes on from 0.02.
    playHead_ = std::fmod(playHead_, length);
    // A head just short of the end passes through fmod unchanged, so it is wrapped to the start
    // here.
    if (playHead_ + kTimeEpsilon >= length) playHead_ = 0;
    return;
  }
  EndPlayback();
}

void AudioSource::OnEnable() {
  Register();
  if (playOnEnable) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSystem::Add(AudioSource& source) { sources_.emplace_back(&source); }

void AudioSystem::Tick(Engine& engine) {
  std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s; });
  const float dt = engine.time().unscaledDeltaTime();
  const uint64_t frame = engine.FrameCount();
  for (auto& ref : sources_)
    if (AudioSource* s = ref.Get()) s->Advance(dt, frame);
}

}  // namespace engine
