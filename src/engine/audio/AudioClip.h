#pragma once
#include <memory>
#include <string>

namespace engine {

// A sound by name and length. The samples are the front end's business (it generates or loads
// them by name); headless only the length matters, for exact clip ends.
struct AudioClip {
  std::string name;
  float length = 0;  // seconds
  int frequency = 44100;
  int channels = 1;

  static std::shared_ptr<const AudioClip> Create(std::string name, float lengthSeconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->length = lengthSeconds;
    return clip;
  }
};

}  // namespace engine
