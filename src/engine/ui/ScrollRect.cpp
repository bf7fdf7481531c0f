/*
 * Holds the scroll position of a list and moves it by drag, wheel, glide and spring-back.
 * position_ is in the viewport's layout pixels with y growing down the list, while the rects
 * compared here are in canvas pixels with y growing upward, so differences are divided by
 * LayoutScale and the vertical signs flip. Range is worked out afresh from the content's bounds at
 * each use, so it follows content that grows or shrinks. Drag sets the position between BeginDrag
 * and EndDrag; OnFrame measures the speed meanwhile and afterwards glides or returns to the range.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UIRect.h"

namespace engine::ui {

namespace {

Rect Union(const Rect& a, const Rect& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

// How far a drag past an end shows: it gives less the further it goes, never more than the view.
float RubberBand(float overshoot, float viewSize) {
  if (viewSize <= 0) return 0;
  // The overshoot must not be negative. With a view of 400, a pull of 400 shows as (1 - 1 / 1.55)
  // * 400, about 142.
  return (1.0f - 1.0f / (overshoot * 0.55f / viewSize + 1.0f)) * viewSize;
}

// Inside the range the position follows the pointer exactly; only the part beyond an end is
// damped. With a range of 0 to 100 and a view of 400, a raw 500 becomes about 242.
float PullPast(float raw, float lo, float hi, float viewSize) {
  if (raw < lo) return lo - RubberBand(lo - raw, viewSize);
  if (raw > hi) return hi + RubberBand(raw - hi, viewSize);
  return raw;
}

}  // namespace

GameObject* ScrollRect::Content() const {
  if (UIRect* r = content.Get()) return &r->gameObject();
  for (GameObject* child : gameObject().Children())
    if (child->IsAlive() && child->GetComponent<UIRect>()) return child;
  // ContentBounds answers a missing content with the viewport itself, which leaves a range of
  // zero.
  return nullptr;
}

float ScrollRect::LayoutScale() const {
  const float s = detail::FrameOf(gameObject()).scale;
  // Callers divide by this, so a scale of zero or less is replaced by 1.
  return s > 0 ? s : 1.0f;
}

float ScrollRect::ScreenScale() const {
  const Canvas* canvas = detail::RootCanvasOf(gameObject());
  return LayoutScale() * (canvas ? canvas->ScaleFactor() : 1.0f);
}

Rect ScrollRect::ViewportRect() const { return detail::FrameOf(gameObject()).ToCanvas(); }

Rect ScrollRect::ContentBounds() const {
  const GameObject* c = Content();
  if (!c) return ViewportRect();
  const detail::Frame frame = detail::FrameOf(*c);
  Rect bounds = frame.ToCanvas();
  std::vector<std::pair<GameObject*, Rect>> slots;
  // An enabled layout group decides where its children go, so its slots are used for them.
  if (const auto* group = c->GetComponent<LayoutGroup>(); group && group->Enabled())
    slots = group->Arrange(frame.local);
  for (const GameObject* child : c->Children()) {
    if (!child->IsAlive() || !child->ActiveSelf() || !child->GetComponent<UIRect>()) continue;
    const Rect* slot = nullptr;
    for (auto& [placed, r] : slots)
      if (placed == child) slot = &r;
    bounds = Union(bounds, detail::ChildFrame(frame, *child, slot).ToCanvas());
  }
  // Back to where it rests unscrolled.
  const Vec2 shift = ContentOffset() * LayoutScale();
  return {bounds.min - shift, bounds.max - shift};
}

Rect ScrollRect::Range() const {
  if (!vertical && !horizontal) return {};
  const Rect view = ViewportRect();
  const Rect content = ContentBounds();
  const float s = LayoutScale();
  Rect range;
  if (horizontal) {
    range.min.x = (content.min.x - view.min.x) / s;
    range.max.x = std::max(range.min.x, (content.max.x - view.max.x) / s);
  }
  if (vertical) {
    // With scale 1, a view from 0 to 400 and content from -600 to 400, this gives 0 to 600. The
    // max keeps content shorter than the view at one position, and keeps min <= max, which
    // std::clamp requires.
    range.min.y = (view.max.y - content.max.y) / s;
    range.max.y = std::max(range.min.y, (view.min.y - content.min.y) / s);
  }
  return range;
}

Vec2 ScrollRect::ContentSize() const { return ContentBounds().Size() / LayoutScale(); }
Vec2 ScrollRect::ViewportSize() const { return ViewportRect().Size() / LayoutScale(); }

void ScrollRect::SetPosition(Vec2 position) {
  velocity_ = {};  // a wheel turn or a scroll-to ends a glide
  const Rect r = Range();
  position_ = {std::clamp(position.x, r.min.x, r.max.x), std::clamp(position.y, r.min.y, r.max.y)};
}

Vec2 ScrollRect::PositionShowing(const GameObject& object) const {
  const auto* rect = object.GetComponent<UIRect>();
  if (!rect) return position_;
  const Rect view = ViewportRect();
  const Rect target = rect->CanvasRect();
  const float s = LayoutScale();
  // The target's rect is where it lies now, scroll included, so corrections are added to the
  // current position.
  Vec2 p = position_;
  if (horizontal) {
    if (target.min.x < view.min.x || target.Width() > view.Width())
      p.x -= (view.min.x - target.min.x) / s;
    else if (target.max.x > view.max.x)
      p.x += (target.max.x - view.max.x) / s;
  }
  if (vertical) {
    // The top edge goes first, so a target taller than the view lines up at its top. In a view
    // from 0 to 400, a row from -50 to 0 takes the other branch and scrolls 50 further down.
    if (target.max.y > view.max.y || target.Height() > view.Height())
      p.y -= (target.max.y - view.max.y) / s;
    else if (target.min.y < view.min.y)
      p.y += (view.min.y - target.min.y) / s;
  }
  const Rect r = Range();
  return {std::clamp(p.x, r.min.x, r.max.x), std::clamp(p.y, r.min.y, r.max.y)};
}

bool ScrollRect::Shows(const GameObject& object) const {
  const auto* rect = object.GetComponent<UIRect>();
  if (!rect) return false;
  const Rect view = ViewportRect();
  const Rect r = rect->CanvasRect();
  constexpr float slack = 0.5f;  // float rounding of the layout
  // Both axes are checked, even one that does not scroll.
  return r.min.x >= view.min.x - slack && r.max.x <= view.max.x + slack && r.min.y >= view.min.y - slack &&
         r.max.y <= view.max.y + slack;
}

void ScrollRect::BeginDrag(Vec2 screenPoint) {
  dragging_ = true;
  dragStart_ = screenPoint;
  // Drag works from this start instead of adding up small moves, so a pointer that returns to
  // where it began brings the list back too.
  dragStartPosition_ = position_;
  lastFramePosition_ = position_;
  // Taking hold of a gliding list stops it.
  velocity_ = {};
}

void ScrollRect::EndDrag() {
  dragging_ = false;
  // With inertia the last measured speed stays for OnFrame to glide on.
  if (!inertia) velocity_ = {};
}

void ScrollRect::Drag(Vec2 screenPoint) {
  if (!dragging_) return;
  // The content follows the pointer: up moves it up (further down the list), right moves it right.
  const Vec2 moved = (screenPoint - dragStart_) / ScreenScale();
  // With a screen scale of 2, moving the pointer up 30 pixels scrolls 15 down the list. An axis
  // that does not scroll keeps its position.
  const Vec2 raw{horizontal ? dragStartPosition_.x - moved.x : position_.x,
                 vertical ? dragStartPosition_.y + moved.y : position_.y};
  const Rect r = Range();
  if (ends == ScrollEnds::Clamped) {
    position_ = {std::clamp(raw.x, r.min.x, r.max.x), std::clamp(raw.y, r.min.y, r.max.y)};
    return;
  }
  const Vec2 view = ViewportSize();
  position_ = {PullPast(raw.x, r.min.x, r.max.x, view.x), PullPast(raw.y, r.min.y, r.max.y, view.y)};
}

void ScrollRect::Wheel(float notches) {
  if (vertical)
    ScrollBy({0, notches * wheelStep});
  else if (horizontal)
    ScrollBy({notches * wheelStep, 0});
}

void ScrollRect::OnFrame() {
  // Real time, so a list in a pause menu moves too.
  const float dt = GetEngine().time().unscaledDeltaTime();
  if (dragging_) {
    // A pointer held still for a frame brings the speed to zero, so letting go after a pause does
    // not glide. A frame of zero length keeps the last speed.
    if (dt > 0) velocity_ = (position_ - lastFramePosition_) / dt;
    lastFramePosition_ = position_;
    return;
  }
  Rect r = Range();
  Vec2 rest{std::clamp(position_.x, r.min.x, r.max.x), std::clamp(position_.y, r.min.y, r.max.y)};
  if (rest == position_ && velocity_ != Vec2{}) {
    position_ += velocity_ * dt;
    // Raising the rate to dt makes the slowdown independent of the frame rate: at 0.135, a speed
    // of 1000 is 135 after one second, however many frames that took.
    velocity_ = velocity_ * std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
    // The decay alone would only creep towards zero, so a slow glide is ended here.
    if (velocity_.Length() < 1.0f) velocity_ = {};
    // The glide may just have crossed an end, so the resting place is worked out again.
    rest = {std::clamp(position_.x, r.min.x, r.max.x), std::clamp(position_.y, r.min.y, r.max.y)};
  }
  if (rest == position_) return;
  velocity_ = {};  // past an end the glide stops: clamped ends hold, elastic ones spring back
  // The elasticity test also guards the division below.
  if (ends == ScrollEnds::Clamped || elasticity <= 0) {
    position_ = rest;
    return;
  }
  // About 99% of the way back in `elasticity` seconds.
  const float keep = std::exp(-4.6f * dt / elasticity);
  // At 100 past the end, with elasticity 0.1 and a frame of 0.05 s, keep is about 0.1 and 10
  // remain.
  position_ = rest + (position_ - rest) * keep;
  // The exponential gets ever closer without a clear arrival, so the last half pixel is snapped.
  if (std::abs(position_.x - rest.x) < 0.5f && std::abs(position_.y - rest.y) < 0.5f) position_ = rest;
}

}  // namespace engine::ui
