/*
 * Converts between screen pixels and world units around the camera's position. Both directions
 * scale by the screen height alone and undo each other while the screen, size and position stay
 * the same. Enabling a camera adds it to the CameraRig, which is where Main looks it up.
 */
#include "engine/camera/Camera.h"

#include "engine/camera/CameraRig.h"
#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"

namespace engine {

void Camera::OnEnable() {
  // The entry in the rig outlasts a disable, as MainCamera skips inactive cameras.
  if (registered_) return;
  registered_ = true;
  GetEngine().System<CameraRig>().AddCamera(*this);
}

float Camera::Aspect() const { return Screen::Of(GetEngine()).Aspect(); }

Vec2 Camera::ViewSize() const {
  const float height = 2.0f * orthographicSize;
  return {height * Aspect(), height};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
  const Screen& s = Screen::Of(GetEngine());
  // With size 5 and a height of 1000 pixels this is 0.01, so y = 750 lies 2.5 units above the
  // camera.
  const float unitsPerPixel = 2.0f * orthographicSize / static_cast<float>(s.Height());
  const Vec3 at = Position();
  return {at.x + (screen.x - 0.5f * static_cast<float>(s.Width())) * unitsPerPixel,
          at.y + (screen.y - 0.5f * static_cast<float>(s.Height())) * unitsPerPixel, at.z + screen.z};
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
  const Screen& s = Screen::Of(GetEngine());
  const float pixelsPerUnit = static_cast<float>(s.Height()) / (2.0f * orthographicSize);
  const Vec3 at = Position();
  return {(world.x - at.x) * pixelsPerUnit + 0.5f * static_cast<float>(s.Width()),
          (world.y - at.y) * pixelsPerUnit + 0.5f * static_cast<float>(s.Height()), world.z - at.z};
}

Camera* Camera::Main() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? Main(*engine) : nullptr;
}

Camera* Camera::Main(Engine& engine) {
  auto* rig = engine.GetSystem<CameraRig>();
  return rig ? rig->MainCamera() : nullptr;
}

}  // namespace engine
