#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"

namespace engine {

// What a source asks the sound device to do.
struct AudioPlayback {
  ObjectId source;
  std::shared_ptr<const AudioClip> clip;
  float gain = 1;  // source volume x group gain; 0 when muted
  float pitch = 1;
  bool loop = false;
  std::string group;  // output group name, empty for none
};

// The sound device. The window front end implements it; headless runs use NullAudioBackend.
// Timing never comes from here: play heads advance in AudioSystem, so clip ends are the same with
// or without a device.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void Play(const AudioPlayback& playback) = 0;  // from the clip's start; restarts that source
  virtual void Stop(ObjectId source) = 0;                // by Stop(), at a clip's end, or on disable
  virtual void Update(const AudioPlayback& /*playback*/) {}  // gain or pitch changed while playing
};

class NullAudioBackend final : public AudioBackend {
 public:
  void Play(const AudioPlayback&) override {}
  void Stop(ObjectId) override {}
};

// Keeps every request, for tests.
class RecordingAudioBackend final : public AudioBackend {
 public:
  enum class Kind { Play, Stop, Update };
  struct Event {
    Kind kind;
    AudioPlayback playback;  // source only, for Stop
  };
  void Play(const AudioPlayback& playback) override { events.push_back({Kind::Play, playback}); }
  void Stop(ObjectId source) override {
    AudioPlayback p;
    p.source = source;
    events.push_back({Kind::Stop, p});
  }
  void Update(const AudioPlayback& playback) override { events.push_back({Kind::Update, playback}); }
  size_t Count(Kind kind) const {
    size_t n = 0;
    for (auto& e : events)
      if (e.kind == kind) ++n;
    return n;
  }
  std::vector<Event> events;
};

}  // namespace engine
