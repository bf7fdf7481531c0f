/*
 * Records a play, runs the subclass's effect, then tells the subscribers.
 */
#include "engine/fx/Feedback.h"

#include "engine/core/Engine.h"

namespace engine {

void Feedback::Play() {
  if (!IsActiveAndEnabled()) return;
  ++playCount_;
  lastPlayTime_ = GetEngine().time().time();
  lastPlayUnscaledTime_ = GetEngine().time().unscaledTime();
  // The effect may destroy this component, so onPlay is reached only if it still exists.
  const Ref<Feedback> self(this);
  OnPlayFeedback();
  if (self) onPlay.Invoke();
}

}  // namespace engine
