#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class UIRect;

// What a scroll view does at the ends of its content.
enum class ScrollEnds {
  Clamped,  // stops dead at either end
  Elastic,  // a drag pulls past the end against a growing resistance; let go, it springs back
};

// A scrolling list: this object's rect is the viewport, `content` (by default its first child with
// a rect) moves inside it. The viewport clips its subtree for drawing and for pointer hits (see
// UISystem), so a row scrolled out, or the part of it outside, is neither seen nor clicked. The
// content's extent is its own rect joined with its children's, so a fitting layout group (or rows
// placed by hand) sets how far it scrolls. The window drags it (a press that moves past
// `dragThreshold` becomes a drag and the pressed control gets no click) and turns the mouse wheel
// into steps; the UI driver scrolls it the same way. Nested scroll views are not supported: each
// clips and drags on its own, the innermost taking the drag.
class ScrollRect : public Component {
 public:
  // Looked up every frame or draw: found without a dynamic_cast (see FastLookup).
  using FastLookupKind = ScrollRect;
  uint32_t FastLookupKinds() const override { return Component::FastLookupKinds() | FastLookupBit<ScrollRect>(); }
  Ref<UIRect> content;  // unset: the first child with a rect
  bool vertical = true;
  bool horizontal = false;
  ScrollEnds ends = ScrollEnds::Elastic;
  float elasticity = 0.1f;   // seconds an elastic end takes to spring back
  float wheelStep = 120;     // canvas pixels per wheel notch
  float dragThreshold = 12;  // canvas pixels a press moves before it becomes a drag
  // A drag let go while moving glides on, slowing down; the UI driver's swipes stop before they let go.
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the glide's speed left after a second

  GameObject* Content() const;

  // How far the content is scrolled, in the viewport's layout pixels: x to the right, y down the
  // list (the content moves up). 0 shows the content's top left at the viewport's top left.
  Vec2 Position() const { return position_; }
  // Both clamp to the range (elastic ends too: only a drag goes past them).
  void SetPosition(Vec2 position);
  void ScrollBy(Vec2 delta) { SetPosition(position_ + delta); }
  // Where Position may rest: min and max per axis (an axis that does not scroll stays at 0).
  Rect Range() const;
  // Size of the content (its rect joined with its children's) and of the viewport, layout pixels.
  Vec2 ContentSize() const;
  Vec2 ViewportSize() const;
  // The content's offset from where it would be unscrolled: what the layout adds to its rect.
  Vec2 ContentOffset() const { return {-position_.x, position_.y}; }

  // The position, clamped to the range, that shows `object` (anywhere under the content) fully,
  // scrolling as little as possible; one larger than the viewport gets its top left in view.
  Vec2 PositionShowing(const GameObject& object) const;
  void ScrollTo(const GameObject& object) { SetPosition(PositionShowing(object)); }
  // `object`'s layout rect lies inside the viewport.
  bool Shows(const GameObject& object) const;

  // ---- pointer, from UISystem (screen pixels) ----
  void BeginDrag(Vec2 screenPoint);
  void Drag(Vec2 screenPoint);
  void EndDrag();
  bool IsDragging() const { return dragging_; }
  // Layout pixels per second, measured over the frames of a drag; the glide after it.
  Vec2 Velocity() const { return velocity_; }
  // Positive notches scroll down the list (or right, when only horizontal).
  void Wheel(float notches);
  // Screen pixels per layout pixel of the viewport (canvas scale and local scales).
  float ScreenScale() const;

 protected:
  // Measures a drag's speed; glides after it; elastic ends spring back after a drag; clamped ones
  // re-clamp when the content shrank.
  void OnFrame() override;
  void OnDisable() override {
    dragging_ = false;
    velocity_ = {};
  }

 private:
  Rect ContentBounds() const;  // canvas pixels, unscrolled
  Rect ViewportRect() const;   // canvas pixels
  float LayoutScale() const;   // canvas pixels per viewport layout pixel

  Vec2 position_{};
  bool dragging_ = false;
  Vec2 dragStart_{};
  Vec2 dragStartPosition_{};
  Vec2 velocity_{};
  Vec2 lastFramePosition_{};
};

}  // namespace engine::ui
