/*
 * Moves its object to the mouse each frame and swaps the sprite on press and release; without a
 * main camera it stays put but still swaps.
 */
#include "services/promo/AdCursor.h"

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/platform/Input.h"

void AdCursor::OnCreate() { Show(notClickedSprite); }

void AdCursor::Show(const std::string& sprite) {
  if (auto* renderer = _theRenderer.Get()) renderer->sprite = sprite;
}

void AdCursor::OnFrame() {
  const engine::Input& input = GetEngine().input();
  if (const engine::Camera* camera = engine::Camera::Main(GetEngine())) {
    const engine::Vec2 mouse = input.MousePosition();
    const engine::Vec3 world = camera->ScreenToWorld({mouse.x, mouse.y, 0.0f});
    gameObject().SetPosition({world.x, world.y, 0.0f});
  }
  // Press is tested before release, so both in one frame end on the released picture.
  if (input.GetMouseButtonDown(0)) Show(clickedSprite);
  if (input.GetMouseButtonUp(0)) Show(notClickedSprite);
}
