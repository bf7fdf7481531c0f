#pragma once
#include "engine/camera/VirtualCamera.h"

// Pins its camera's x and keeps it out of the enemies' spawn area: a camera at y 10 or higher stays
// at the last height below 10 it had (0 if it never had one).
class LockCameraX : public engine::CameraExtension {
 public:
  static constexpr float kMaxY = 10.0f;
  float m_XPosition = 0.0f;
  float lastYPos = 0.0f;

  void PostUpdate(engine::VirtualCamera& camera, engine::CameraState& state, float deltaTime) override;
};
