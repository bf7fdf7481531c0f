#pragma once

namespace engine {

// Easing curves for tweens. The default of a new tween is TweenSystem::defaultEase (OutQuad).
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InSine,
  OutSine,
  InOutSine,
};

// Eased fraction for t in 0..1 (t is clamped); every curve gives 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

}  // namespace engine
