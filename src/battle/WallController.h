#pragma once
#include "engine/core/GameObject.h"

// Puts the two screen walls at the left and right edges of the screen, at its middle row, whatever
// the screen's shape; once, on the first frame (with no main camera the walls stay where they are).
class WallController : public engine::Component {
 public:
  engine::Ref<engine::GameObject> rightWall;
  engine::Ref<engine::GameObject> leftWall;
  engine::Vec3 rightPos;
  engine::Vec3 leftPos;

 protected:
  void OnFirstFrame() override;
};
