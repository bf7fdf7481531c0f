#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class Canvas;

// Handy anchor points (fractions of the parent's rect, origin bottom left).
namespace anchor {
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
}  // namespace anchor

// Where a rect node sits in its parent; see UIRect. Made terse by the helpers below.
struct RectDef {
  Vec2 anchorMin = anchor::Center;
  Vec2 anchorMax = anchor::Center;
  Vec2 pivot = anchor::Center;
  Vec2 position{};      // pivot offset from the anchor reference point, canvas pixels
  Vec2 size{100, 100};  // added to the anchor box: the size itself when both anchors meet
};

// Stretches over the parent, `inset` pixels in from every edge.
RectDef Fill(float inset = 0);
RectDef FillInsets(float left, float right, float top, float bottom);
// A w x h box centred in the parent, moved by (x, y).
RectDef Centered(float w, float h, float x = 0, float y = 0);
// A w x h box pinned to an anchor point of the parent (also its pivot), moved by (x, y).
RectDef Anchored(Vec2 anchorPoint, float w, float h, float x = 0, float y = 0);
// Full-width strips along the top or bottom edge, `y` pixels in from that edge.
RectDef TopStrip(float h, float y = 0);
RectDef BottomStrip(float h, float y = 0);
// A plain size, for children of a layout group (which places them).
RectDef Sized(float w, float h);

// The layout node of a UI object, in canvas pixels (see Canvas). The anchors pick a box inside
// the parent's rect (fractions 0..1); the node's size is that box's size plus `sizeDelta`, and its
// pivot sits at `anchoredPosition` from the pivot-weighted point of the box. A parent with a
// LayoutGroup places its active children itself. The object's local scale (Transform) scales the
// node and its subtree about the pivot; z rotation is for drawing only (hit tests ignore it).
// Objects without a UIRect under a canvas take their parent's rect.
class UIRect : public Component {
 public:
  // Looked up every frame or draw: found without a dynamic_cast (see FastLookup).
  using FastLookupKind = UIRect;
  uint32_t FastLookupKinds() const override { return Component::FastLookupKinds() | FastLookupBit<UIRect>(); }
  UIRect() = default;
  explicit UIRect(const RectDef& def) { Set(def); }

  Vec2 anchorMin = anchor::Center;
  Vec2 anchorMax = anchor::Center;
  Vec2 pivot = anchor::Center;
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};
  // A layout group parent leaves this child where its anchors put it (badges, overlays).
  bool ignoreLayout = false;

  void Set(const RectDef& def);
  // Computed rect, canvas pixels from the canvas's bottom left, local scales applied.
  Rect CanvasRect() const;
  // The same rect in screen pixels (origin bottom left, y up).
  Rect ScreenRect() const;
  // Size before local scales: what children lay themselves out in.
  Vec2 RectSize() const;
  // Nearest canvas up the hierarchy (the root one when nested), or nullptr outside any canvas.
  Canvas* RootCanvas() const;
};

namespace detail {
// Layout state of one node: its rect in its own layout space and the map from that space to the
// canvas (p * scale + offset), which carries the local scales of the node and its parents.
struct Frame {
  Rect local;
  float scale = 1;
  Vec2 offset;
  Rect ToCanvas() const { return {local.min * scale + offset, local.max * scale + offset}; }
  Vec2 ToCanvas(Vec2 p) const { return p * scale + offset; }
};
// Frame of a root canvas object.
Frame RootFrame(const Canvas& canvas);
// Frame of `child`, given its parent's frame; `slot` is the rect a parent layout group gave it.
Frame ChildFrame(const Frame& parent, const GameObject& child, const Rect* slot);
// Frame of any object, computed up through its parents.
Frame FrameOf(const GameObject& object);
// The root canvas above or on `object`, or nullptr.
Canvas* RootCanvasOf(const GameObject& object);
// Rect of a node placed by its anchors inside `parentLocal` (layout-group fitting included).
Rect AnchoredRect(const UIRect& rect, const Rect& parentLocal);
}  // namespace detail

}  // namespace engine::ui
