#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer;

// An output group of a mixer ("BGM", "SFX"). Its loudness is an exposed mixer parameter in dB.
class AudioMixerGroup {
 public:
  const std::string& Name() const { return name_; }
  const std::string& VolumeParameter() const { return volumeParameter_; }
  std::shared_ptr<AudioMixer> Mixer() const { return mixer_.lock(); }
  // Linear gain of the group: its volume parameter converted from dB; 1 with no parameter or mixer.
  float Gain() const;

 private:
  friend class AudioMixer;
  std::weak_ptr<AudioMixer> mixer_;
  std::string name_;
  std::string volumeParameter_;
};

// A mixer with output groups and exposed float parameters by name, in dB for volumes
// (0 dB = full, -80 dB = silent). Shared by every scene, like a data asset.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
  struct Passkey {};

 public:
  static constexpr float kSilentDb = -80.0f;

  explicit AudioMixer(Passkey, std::string name) : name_(std::move(name)) {}
  static std::shared_ptr<AudioMixer> Create(std::string name = "Mixer");

  const std::string& Name() const { return name_; }
  // A group; when volumeParameter is given it is exposed with the default value (dB).
  std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, std::string volumeParameter = {}, float defaultDb = 0);
  std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;
  const std::vector<std::shared_ptr<AudioMixerGroup>>& Groups() const { return groups_; }

  void ExposeParameter(std::string name, float defaultValue);
  bool HasParameter(std::string_view name) const { return parameters_.find(name) != parameters_.end(); }
  // False (and no change) for a name that is not exposed.
  bool SetFloat(std::string_view name, float value);
  bool GetFloat(std::string_view name, float& value) const;
  float GetFloatOr(std::string_view name, float fallback) const;
  // Back to the default value.
  bool ClearFloat(std::string_view name);

  static float DbToLinear(float db);  // kSilentDb and below give 0
  static float LinearToDb(float gain);

 private:
  struct Parameter {
    float value = 0;
    float defaultValue = 0;
  };
  std::string name_;
  std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
  std::map<std::string, Parameter, std::less<>> parameters_;
};

}  // namespace engine
