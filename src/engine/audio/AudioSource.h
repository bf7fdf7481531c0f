#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"

namespace engine {

struct AudioSourceDef {
  std::shared_ptr<const AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnEnable = false;
  std::shared_ptr<AudioMixerGroup> output;
};

// Plays one clip at a time. The play head runs on real time x pitch (game speed and pause do not
// change it), starting in the frame after Play, so a 1 s clip at pitch 1 ends exactly 60 frames
// later at 60 fps and IsPlaying() turns false in that frame's audio step (phase 6).
class AudioSource : public Component {
 public:
  explicit AudioSource(AudioSourceDef def = {})
      : clip(std::move(def.clip)),
        volume(def.volume),
        pitch(def.pitch),
        loop(def.loop),
        playOnEnable(def.playOnEnable),
        outputAudioMixerGroup(std::move(def.output)) {}

  std::shared_ptr<const AudioClip> clip;
  float volume = 1;
  float pitch = 1;  // <= 0 holds the play head still
  bool loop = false;
  bool mute = false;
  bool playOnEnable = false;
  std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;

  // From the start; restarts a playing source. Ignored with no clip or on a switched-off object.
  void Play();
  void Stop();
  bool IsPlaying() const { return playing_; }
  float Time() const { return static_cast<float>(playHead_); }  // seconds into the clip
  int PlayCount() const { return playCount_; }
  float EffectiveGain() const;

  // Called by AudioSystem.
  void Advance(float realDelta, uint64_t frame);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Register();
  void EndPlayback();
  void SendUpdateIfChanged();
  AudioPlayback MakePlayback() const;  // what the backend is told of this source now

  bool playing_ = false;
  bool registered_ = false;
  double playHead_ = 0;
  int playCount_ = 0;
  uint64_t playFrame_ = 0;
  float sentGain_ = 0;
  float sentPitch_ = 0;
};

}  // namespace engine
