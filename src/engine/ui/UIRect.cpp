/*
 * Turns anchors, pivots and layout groups into rects. FrameOf climbs to the root canvas and comes
 * back down, with ChildFrame adding one node's placement, scroll offset and local scale at each
 * level. Layout happens in unscaled local space, and scale and offset gather beside it in Frame
 * until ToCanvas applies them. CanvasRect, ScreenRect and RectSize recompute this chain on each
 * call and cache nothing.
 */
#include "engine/ui/UIRect.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui {

namespace {
constexpr Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

RectDef Fill(float inset) { return FillInsets(inset, inset, inset, inset); }

RectDef FillInsets(float left, float right, float top, float bottom) {
  // Insets 10 left and 30 right in a parent 100 wide give position -10 and size -40: width 60,
  // centred on 40, so 10 to 70.
  return {anchor::BottomLeft,
          anchor::TopRight,
          anchor::Center,
          {(left - right) * 0.5f, (bottom - top) * 0.5f},
          {-(left + right), -(top + bottom)}};
}

RectDef Centered(float w, float h, float x, float y) {
  return {anchor::Center, anchor::Center, anchor::Center, {x, y}, {w, h}};
}

RectDef Anchored(Vec2 anchorPoint, float w, float h, float x, float y) {
  return {anchorPoint, anchorPoint, anchorPoint, {x, y}, {w, h}};
}

RectDef TopStrip(float h, float y) { return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -y}, {0, h}}; }
RectDef BottomStrip(float h, float y) { return {{0, 0}, {1, 0}, {0.5f, 0}, {0, y}, {0, h}}; }
RectDef Sized(float w, float h) { return Centered(w, h); }

void UIRect::Set(const RectDef& def) {
  anchorMin = def.anchorMin;
  anchorMax = def.anchorMax;
  pivot = def.pivot;
  anchoredPosition = def.position;
  sizeDelta = def.size;
}

Rect UIRect::CanvasRect() const { return detail::FrameOf(gameObject()).ToCanvas(); }

Rect UIRect::ScreenRect() const {
  const Rect r = CanvasRect();
  if (const Canvas* c = RootCanvas()) return c->CanvasToScreen(r);
  return r;
}

Vec2 UIRect::RectSize() const { return detail::FrameOf(gameObject()).local.Size(); }

Canvas* UIRect::RootCanvas() const { return detail::RootCanvasOf(gameObject()); }

namespace detail {

// Keeps climbing after a match, so the outermost canvas wins over nested ones.
Canvas* RootCanvasOf(const GameObject& object) {
  Canvas* root = nullptr;
  for (const GameObject* o = &object; o; o = o->Parent())
    if (auto* c = o->GetComponent<Canvas>()) root = c;
  return root;
}

Frame RootFrame(const Canvas& canvas) { return {{{0, 0}, canvas.Size()}, 1, {}}; }

Rect AnchoredRect(const UIRect& r, const Rect& parent) {
  const Vec2 aMin = parent.At(r.anchorMin);
  const Vec2 aMax = parent.At(r.anchorMax);
  Vec2 size = (aMax - aMin) + r.sizeDelta;
  // Taken from the anchor box before any content fitting, so a fitted node grows about its pivot:
  // with pivot y 1 the top edge stays and the bottom moves.
  const Vec2 pivotPoint = aMin + Mul(aMax - aMin, r.pivot) + r.anchoredPosition;
  if (const auto* group = r.GetComponent<LayoutGroup>(); group && group->Enabled() && group->fitContent) {
    const Vec2 content = group->ContentSize(size);
    if (group->kind == LayoutKind::Horizontal)
      size.x = content.x;
    else
      size.y = content.y;
  }
  const Vec2 min = pivotPoint - Mul(size, r.pivot);
  return {min, min + size};
}

Frame ChildFrame(const Frame& parent, const GameObject& child, const Rect* slot) {
  const UIRect* r = child.GetComponent<UIRect>();
  if (!r) return parent;
  Frame f;
  f.local = slot ? *slot : AnchoredRect(*r, parent.local);
  if (const GameObject* p = child.Parent()) {
    if (const auto* scroll = p->GetComponent<ScrollRect>();
        scroll && scroll->Enabled() && scroll->Content() == &child) {
      // Only the scroll view's content node shifts; its descendants follow because their frames
      // build on this one.
      const Vec2 d = scroll->ContentOffset();
      f.local = {f.local.min + d, f.local.max + d};
    }
  }
  const float s = child.LocalScale();
  const Vec2 pivotPoint = f.local.At(r->pivot);
  f.scale = parent.scale * s;
  // Keeps the pivot fixed under scaling: with pivot 100, s 0.5 and an identity parent, offset is
  // 50 and 100 * 0.5 + 50 is 100 again.
  f.offset = parent.ToCanvas(pivotPoint - pivotPoint * s);
  return f;
}

Frame FrameOf(const GameObject& object) {
  if (const auto* c = object.GetComponent<Canvas>(); c && c->IsRoot()) return RootFrame(*c);
  const GameObject* parent = object.Parent();
  if (!parent) return {{{0, 0}, {1080, 1920}}, 1, {}};  // a template root not yet under a canvas
  const Frame p = FrameOf(*parent);
  if (const auto* group = parent->GetComponent<LayoutGroup>(); group && group->Enabled() && group->Places(object)) {
    for (auto& [placed, rect] : group->Arrange(p.local))
      if (placed == &object) return ChildFrame(p, object, &rect);
  }
  // Also reached when the group claims the object but Arrange returns no rect for it; its anchors
  // then decide.
  return ChildFrame(p, object, nullptr);
}

}  // namespace detail

}  // namespace engine::ui
