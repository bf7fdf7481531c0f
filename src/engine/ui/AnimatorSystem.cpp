/*
 * Keeps a list of registered animators, each entered once, and on each tick drops the entries
 * whose object is gone, then advances the active ones by the frame time of their update mode.
 */
#include "engine/ui/AnimatorSystem.h"

#include <algorithm>

#include "engine/ui/Animator.h"

namespace engine::ui {

void AnimatorSystem::Register(Animator& animator) {
  const Ref<Animator> ref(&animator);
  if (std::find(animators_.begin(), animators_.end(), ref) == animators_.end()) animators_.push_back(ref);
}

void AnimatorSystem::Unregister(Animator& animator) { std::erase(animators_, Ref<Animator>(&animator)); }

void AnimatorSystem::Tick(Engine& engine) {
  std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
  const float scaled = engine.time().deltaTime();
  const float unscaled = engine.time().unscaledDeltaTime();
  // Event handlers may switch animators on or off: walk a snapshot.
  const std::vector<Ref<Animator>> snapshot = animators_;
  for (const auto& ref : snapshot) {
    Animator* a = ref.Get();
    // Tested at its own turn, as handlers run by an earlier animator may have destroyed or
    // disabled this one.
    if (!a || !a->IsActiveAndEnabled()) continue;
    a->Advance(a->updateMode == AnimatorUpdateMode::Unscaled ? unscaled : scaled);
  }
}

}  // namespace engine::ui
