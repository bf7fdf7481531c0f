#pragma once
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class TrailRenderer;

// Records trail points after all movement of the frame (frame phase 7). Only trails that are
// switched on are listed.
class TrailSystem : public EngineSystem {
 public:
  FrameSlot Slot() const override { return FrameSlot::Trails; }
  void Tick(Engine& engine) override;
  void Add(TrailRenderer& trail);

 private:
  std::vector<Ref<TrailRenderer>> trails_;
};

}  // namespace engine
