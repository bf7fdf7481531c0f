#pragma once
#include <vector>

#include "engine/core/Engine.h"

namespace engine::ui {

class Animator;

// Ticks every active animator in frame phase 6, each by its own update mode's frame time
// (scaled, or unscaled so UI runs on at time scale 0), in the order they were enabled.
class AnimatorSystem : public EngineSystem {
 public:
  FrameSlot Slot() const override { return FrameSlot::Animators; }
  void Tick(Engine& engine) override;

  void Register(Animator& animator);
  void Unregister(Animator& animator);
  size_t Count() const { return animators_.size(); }

 private:
  std::vector<Ref<Animator>> animators_;
};

}  // namespace engine::ui
