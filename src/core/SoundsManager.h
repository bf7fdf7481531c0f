#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SingleInstance.h"
#include "engine/event/Box.h"

// One sound of the manager's lists (designer data); `source` is made by the manager.
struct Sound {
  std::string name;  // effects are played by it
  std::shared_ptr<const engine::AudioClip> clip;
  float volume = 1.0f;
  float pitch = 1.0f;  // the source's pitch until the first effect play
  float pitchLow = 1.0f;
  float pitchHigh = 1.0f;  // each effect play draws its pitch from [pitchLow, pitchHigh]
  engine::Ref<engine::AudioSource> source;
};

// Background music as an endless playlist and sound effects by name, kept across scene loads for
// the whole run. The first manager is kept; a later one removes itself and does nothing else. The
// index starts at 0 and moves before each track, so the first track heard is the second of the list.
class SoundsManager : public engine::Component, public engine::SingleInstance<SoundsManager> {
 public:
  struct Def {
    std::shared_ptr<engine::AudioMixer> mixer;  // the groups' mixer (groups only point to it)
    std::shared_ptr<engine::AudioMixerGroup> sfxMixerGroup;
    std::shared_ptr<engine::AudioMixerGroup> bgmMixerGroup;
    std::vector<Sound> sfxSounds;
    std::vector<Sound> bgmSounds;
  };
  SoundsManager() = default;
  explicit SoundsManager(Def def)
      : mixer(std::move(def.mixer)),
        sfxMixerGroup(std::move(def.sfxMixerGroup)),
        bgmMixerGroup(std::move(def.bgmMixerGroup)),
        sfxSounds(std::move(def.sfxSounds)),
        bgmSounds(std::move(def.bgmSounds)) {}

  std::shared_ptr<engine::AudioMixer> mixer;               // kept alive here for the whole run
  std::shared_ptr<engine::AudioMixerGroup> sfxMixerGroup;  // its mixer exposes "SFXVolume"
  std::shared_ptr<engine::AudioMixerGroup> bgmMixerGroup;  // its mixer exposes "BGMVolume"
  std::vector<Sound> sfxSounds;
  std::vector<Sound> bgmSounds;  // in playlist order
  engine::Ref<engine::AudioSource> currBGMSource;
  int currBGMIndex = 0;

  // The first effect of that exact name, restarted at a new random pitch; an unknown name plays nothing.
  void PlaySound(const std::string& name);
  // Responses: a boxed bool, true = audible (-10 dB), false = silent (-80 dB); anything else is ignored.
  void SetMusicMuted(const engine::Box& data);
  void SetSFXMuted(const engine::Box& data);
  // Moves to the next track (wrapping to the first) and starts it.
  void PlayMusic();

  static constexpr float kAudibleDb = -10.0f;
  static constexpr float kSilentDb = -80.0f;
  static constexpr const char* kBGMVolume = "BGMVolume";
  static constexpr const char* kSFXVolume = "SFXVolume";

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void AddSources(std::vector<Sound>& sounds, const std::shared_ptr<engine::AudioMixerGroup>& output);
  static void SetVolume(const std::shared_ptr<engine::AudioMixerGroup>& group, const char* parameter,
                        const engine::Box& data);
};
