#pragma once
#include "engine/core/GameObject.h"
#include "engine/event/Delegate.h"

namespace engine {

// A one-shot effect played by game code (a star pop, an experience text). The base keeps count and
// time of each play so UI code and tests can observe it; subclasses add what is shown.
// Playing on a switched-off object is ignored.
class Feedback : public Component {
 public:
  void Play();

  int PlayCount() const { return playCount_; }
  double LastPlayTime() const { return lastPlayTime_; }  // scaled seconds; -1 before the first play
  double LastPlayUnscaledTime() const { return lastPlayUnscaledTime_; }
  Delegate<> onPlay;

 protected:
  virtual void OnPlayFeedback() {}

 private:
  int playCount_ = 0;
  double lastPlayTime_ = -1;
  double lastPlayUnscaledTime_ = -1;
};

}  // namespace engine
