/*
 * Converts between screen and canvas pixels with one scale factor, worked out afresh from the
 * current screen size at each call, and keeps the canvas registered with UISystem while it is
 * enabled.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

float Canvas::ScaleFactor() const {
  const Vec2 screen = Screen::Of(GetEngine()).Size();
  if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  // Blending logarithms lets opposite ratios cancel: at twice the reference width, half its height
  // and a match of 0.5, the logs 1 and -1 meet at 0, a factor of 1.
  const float logW = std::log2(screen.x / referenceResolution.x);
  const float logH = std::log2(screen.y / referenceResolution.y);
  return std::exp2(logW + (logH - logW) * matchWidthOrHeight);
}

Vec2 Canvas::Size() const { return Screen::Of(GetEngine()).Size() / ScaleFactor(); }

Vec2 Canvas::ScreenToCanvas(Vec2 screenPoint) const { return screenPoint / ScaleFactor(); }
Vec2 Canvas::CanvasToScreen(Vec2 canvasPoint) const { return canvasPoint * ScaleFactor(); }
Rect Canvas::CanvasToScreen(const Rect& r) const {
  const float s = ScaleFactor();
  return {r.min * s, r.max * s};
}

bool Canvas::IsRoot() const {
  for (const GameObject* o = gameObject().Parent(); o; o = o->Parent())
    if (o->GetComponent<Canvas>()) return false;
  return true;
}

void Canvas::OnEnable() { GetEngine().System<UISystem>().Register(*this); }

void Canvas::OnDisable() {
  if (auto* ui = GetEngine().GetSystem<UISystem>()) ui->Unregister(*this);
}

}  // namespace engine::ui
