#pragma once
#include "engine/core/Engine.h"

namespace engine {

// Delivers the outside services' callbacks (engine.services().callbacks) once per frame, in the
// animation phase (frame step 6), so SDK results always reach the game at the same point.
//   engine.AddSystem<ServiceDeliverySystem>();
class ServiceDeliverySystem : public EngineSystem {
 public:
  FrameSlot Slot() const override { return FrameSlot::ServiceDelivery; }
  void Tick(Engine& engine) override;
};

}  // namespace engine
