#pragma once

namespace engine {

// Easing curves, one set for tweens and animator clips. The default of a new tween is
// TweenSystem::defaultEase (OutQuad); a clip key's default is Linear.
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
  OutBack,  // overshoots past 1 and settles back: a popup opening
};

// Eased fraction for t in 0..1 (t is clamped); every curve gives 0 at 0 and 1 at 1
// (OutBack passes above 1 on the way).
float Evaluate(Ease ease, float t);

}  // namespace engine
