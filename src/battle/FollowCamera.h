#pragma once
#include "battle/BattleLinks.h"
#include "engine/camera/VirtualCamera.h"

// Keeps the follow camera on the minion army's front-most minion. A followed minion that dies or
// goes back to its pool is let go; the next frame picks up the front-most one, if any.
class FollowCamera : public FollowCameraLink {
 public:
  static engine::Ref<FollowCamera> instance;
  engine::Ref<engine::VirtualCamera> cam;

  void ChangeFollow(engine::UseRef<engine::GameObject> target) override;
  // The object followed in its current use, or null.
  engine::GameObject* Target() const { return target_.Get(); }

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  engine::UseRef<engine::GameObject> target_;
};
