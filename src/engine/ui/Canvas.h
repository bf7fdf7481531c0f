#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

// Root of a UI tree. Canvas pixels are the reference resolution's pixels (portrait 1080 x 1920 by
// default), scaled to the screen by blending the width and height ratios (see ScaleFactor), so a
// layout made for the reference fits any portrait window. Canvases draw and take clicks by
// `sortOrder` (higher on top; on a tie, the one enabled later is on top). Disabling the component
// hides the whole tree and takes it out of hit testing, without deactivating anything. A Canvas
// below another canvas only acts as an on/off switch for its subtree.
class Canvas : public Component {
 public:
  // Looked up every frame or draw: found without a dynamic_cast (see FastLookup).
  using FastLookupKind = Canvas;
  uint32_t FastLookupKinds() const override { return Component::FastLookupKinds() | FastLookupBit<Canvas>(); }
  int sortOrder = 0;
  Vec2 referenceResolution{1080, 1920};
  // 0 matches the width, 1 the height, in between blends them (in log space).
  float matchWidthOrHeight = 0.5f;

  // Screen pixels per canvas pixel.
  float ScaleFactor() const;
  // Size of the canvas in canvas pixels (the screen size divided by the scale factor).
  Vec2 Size() const;
  Vec2 ScreenToCanvas(Vec2 screenPoint) const;
  Vec2 CanvasToScreen(Vec2 canvasPoint) const;
  Rect CanvasToScreen(const Rect& canvasRect) const;
  // Not below another canvas.
  bool IsRoot() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine::ui
