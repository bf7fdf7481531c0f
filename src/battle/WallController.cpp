/*
 * Turns the screen's left and right edge points into world positions through the main camera and
 * moves the walls there.
 */
#include "battle/WallController.h"

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"

void WallController::OnFirstFrame() {
  const engine::Camera* camera = engine::Camera::Main(GetEngine());
  if (!camera) return;
  const engine::Screen& screen = engine::Screen::Of(GetEngine());
  // Whole-number division: a height of 1081 gives row 540.
  const float h = static_cast<float>(screen.Height() / 2);
  rightPos = camera->ScreenToWorld({static_cast<float>(screen.Width()), h, 0.0f});
  // rightPos is stored even when there is no wall to move.
  if (engine::GameObject* wall = rightWall.Get()) wall->SetPosition(rightPos);
  leftPos = camera->ScreenToWorld({0.0f, h, 0.0f});
  if (engine::GameObject* wall = leftWall.Get()) wall->SetPosition(leftPos);
}
