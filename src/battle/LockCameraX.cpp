/*
 * Rewrites the camera's position after its update, remembering the last allowed height.
 */
#include "battle/LockCameraX.h"

void LockCameraX::PostUpdate(engine::VirtualCamera&, engine::CameraState& state, float) {
  float y = state.position.y;
  if (y < kMaxY)
    lastYPos = y;
  else
    y = lastYPos;
  state.position = {m_XPosition, y, state.position.z};
}
