/*
 * Keeps the exposed parameters in a map by name and works out a group's linear gain from it on
 * demand. A group stores just a parameter name and a link to its mixer, so a SetFloat takes effect
 * at the next Gain() call without any notification.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

float AudioMixerGroup::Gain() const {
  auto mixer = mixer_.lock();
  if (!mixer || volumeParameter_.empty()) return 1.0f;
  return AudioMixer::DbToLinear(mixer->GetFloatOr(volumeParameter_, 0.0f));
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
  return std::make_shared<AudioMixer>(Passkey{}, std::move(name));
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, std::string volumeParameter, float defaultDb) {
  auto group = std::make_shared<AudioMixerGroup>();
  // The mixer owns its groups, so a strong link back would keep both alive for ever.
  group->mixer_ = weak_from_this();
  group->name_ = std::move(name);
  group->volumeParameter_ = std::move(volumeParameter);
  // A parameter that is already exposed keeps its value, so groups can share one and the later
  // defaultDb is ignored.
  if (!group->volumeParameter_.empty() && !HasParameter(group->volumeParameter_))
    ExposeParameter(group->volumeParameter_, defaultDb);
  groups_.push_back(group);
  return group;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
  for (auto& g : groups_)
    if (g->Name() == name) return g;
  return nullptr;
}

void AudioMixer::ExposeParameter(std::string name, float defaultValue) {
  // Exposing a name again overwrites both its current value and its default.
  parameters_[std::move(name)] = Parameter{defaultValue, defaultValue};
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
  auto it = parameters_.find(name);
  if (it == parameters_.end()) return false;
  it->second.value = value;
  return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
  auto it = parameters_.find(name);
  if (it == parameters_.end()) return false;
  value = it->second.value;
  return true;
}

float AudioMixer::GetFloatOr(std::string_view name, float fallback) const {
  float value = fallback;
  GetFloat(name, value);
  return value;
}

bool AudioMixer::ClearFloat(std::string_view name) {
  auto it = parameters_.find(name);
  if (it == parameters_.end()) return false;
  it->second.value = it->second.defaultValue;
  return true;
}

float AudioMixer::DbToLinear(float db) {
  // The negated test also turns NaN into silence. Above the floor, -20 dB gives 10^-1 = 0.1.
  if (!(db > kSilentDb)) return 0.0f;
  return std::pow(10.0f, db / 20.0f);
}

float AudioMixer::LinearToDb(float gain) {
  if (!(gain > 0)) return kSilentDb;
  // A gain of 0.00001 works out at -100 dB and is raised to -80.
  return std::max(kSilentDb, 20.0f * std::log10(gain));
}

}  // namespace engine
