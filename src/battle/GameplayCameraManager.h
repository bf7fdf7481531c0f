#pragma once
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/event/Box.h"

// Switches between the fixed camera over the whole field and the follow camera, answering the run
// screen's show-follow-camera event. Back on the fixed camera, the real camera is put back at
// (0, 0, -10) once the rig has no blend in progress; the wait is checked once a frame.
class GameplayCameraManager : public engine::Component {
 public:
  static constexpr engine::Vec3 kHomePos{0.0f, 0.0f, -10.0f};
  static constexpr int kShownPriority = 10;
  static constexpr int kHiddenPriority = 0;

  engine::Ref<engine::Camera> cameraBrain;  // the real camera the rig drives
  engine::Ref<engine::VirtualCamera> normalCamera;
  engine::Ref<engine::VirtualCamera> followCamera;
  int cameraMoves = 0;  // times the real camera was put back home

  void OnCameraChange(const engine::Box& data);
  int PendingMoves() const { return pendingMoves_; }

 protected:
  void OnFrame() override;

 private:
  bool RigIsBlending() const;
  void MoveHome();
  int pendingMoves_ = 0;  // one per switch to the fixed camera still waiting for its blend
};
