/*
 * Swaps the two virtual cameras' priorities on an event and sends the real camera home, at once if
 * the rig is idle, otherwise from OnFrame.
 */
#include "battle/GameplayCameraManager.h"

#include "engine/camera/CameraRig.h"
#include "engine/core/Engine.h"

bool GameplayCameraManager::RigIsBlending() const {
  const auto* rig = GetEngine().GetSystem<engine::CameraRig>();
  return rig && rig->IsBlending();
}

void GameplayCameraManager::OnCameraChange(const engine::Box& data) {
  const bool* showFollow = data.As<bool>();
  // A payload that is not a bool changes nothing.
  if (!showFollow) return;
  engine::VirtualCamera* follow = followCamera.Get();
  engine::VirtualCamera* normal = normalCamera.Get();
  if (follow) follow->priority = *showFollow ? kShownPriority : kHiddenPriority;
  if (normal) normal->priority = *showFollow ? kHiddenPriority : kShownPriority;
  if (*showFollow) return;
  if (RigIsBlending())
    ++pendingMoves_;
  else
    MoveHome();
}

void GameplayCameraManager::OnFrame() {
  if (pendingMoves_ == 0 || RigIsBlending()) return;
  // Each counted switch gets its own move: two waiting switches raise cameraMoves by 2, though the
  // position is the same.
  for (; pendingMoves_ > 0; --pendingMoves_) MoveHome();
}

void GameplayCameraManager::MoveHome() {
  ++cameraMoves;
  if (engine::Camera* camera = cameraBrain.Get()) camera->gameObject().SetPosition(kHomePos);
}
