#pragma once
#include "engine/core/GameObject.h"

namespace engine {

class Engine;

// The orthographic camera the front end draws with. It looks down -z at its object's x, y; the
// visible height is 2 x orthographicSize world units and the width follows the screen's aspect.
class Camera : public Component {
 public:
  float orthographicSize = 5.0f;
  Color backgroundColor = Color::Black();

  float Aspect() const;
  Vec2 ViewSize() const;  // world width and height in view

  // Screen pixels (x, y, z = distance in front of the camera) to a world point at that distance.
  Vec3 ScreenToWorld(Vec3 screen) const;
  // A world point to screen pixels; z is its distance in front of the camera.
  Vec3 WorldToScreen(Vec3 world) const;

  // The main camera of the current engine (the first active one), or null.
  static Camera* Main();
  static Camera* Main(Engine& engine);

 protected:
  void OnEnable() override;

 private:
  bool registered_ = false;
};

}  // namespace engine
