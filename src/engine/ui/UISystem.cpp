/*
 * Flattens the canvases into one ordered draw list and routes a single pointer and text focus
 * through it. Visit builds the list parent first, and Raycast walks the same list backwards, so
 * the hit order matches the drawing order. PointerDown records the pressed control and a possible
 * scroll view, PointerMove may turn that press into a scroll drag, and PointerUp decides the
 * click. Handlers run in the middle of these steps and may destroy objects, so state kept between
 * steps is held in Ref and looked up again.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

namespace engine::ui {

namespace {

Rect Intersect(const Rect& a, const Rect& b) {
  const Vec2 min{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)};
  const Vec2 max{std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)};
  // Rects that don't overlap collapse to zero size instead of turning inside out: x ranges 0..10
  // and 20..30 give 20..20.
  return {min, {std::max(min.x, max.x), std::max(min.y, max.y)}};
}

// The box a rect covers once posed (rotations leave it axis-aligned: clipping stays a rectangle).
Rect Posed(const UIXform& xform, const Rect& r) {
  if (xform.IsIdentity()) return r;
  const Vec2 corners[4] = {xform.Apply(r.min), xform.Apply(r.max), xform.Apply({r.min.x, r.max.y}),
                           xform.Apply({r.max.x, r.min.y})};
  // Starts from a real corner, not from zero, so the box doesn't stretch to the origin.
  Rect out{corners[0], corners[0]};
  for (const Vec2& c : corners)
    out = {{std::min(out.min.x, c.x), std::min(out.min.y, c.y)}, {std::max(out.max.x, c.x), std::max(out.max.y, c.y)}};
  return out;
}

// Two versions of one viewport: hit uses layout rects, as Raycast does, while draw follows the
// animator poses and rotations.
struct Clip {
  bool on = false;
  Rect hit{}, draw{};
};

// Appends the node, then its subtree, to out. Transform, alpha and clip are handed down by value
// or const reference, so siblings can't affect each other.
void Visit(const GameObject& o, const detail::Frame& frame, const UIXform& parentXform, float parentAlpha, int depth,
           Canvas& canvas, float scaleFactor, const Clip& clip, std::vector<UIDrawItem>& out) {
  UIDrawItem item;
  item.clipped = clip.on;
  item.clip = clip.hit;
  item.drawClip = clip.draw;
  item.object = const_cast<GameObject*>(&o);
  item.canvas = &canvas;
  const Rect canvasRect = frame.ToCanvas();
  item.screenRect = {canvasRect.min * scaleFactor, canvasRect.max * scaleFactor};
  item.depth = depth;
  item.alpha = parentAlpha;
  item.xform = parentXform;

  const auto* rect = o.GetComponent<UIRect>();
  const Vec2 pivot = item.screenRect.At(rect ? rect->pivot : anchor::Center);
  if (const auto* animator = o.GetComponent<Animator>(); animator && animator->IsActiveAndEnabled()) {
    const AnimPose pose = animator->CurrentPose();
    if (!(pose == AnimPose{})) {
      // Poses are applied in screen pixels, hence the offset times scaleFactor; pivot already
      // comes from screenRect.
      item.xform =
          item.xform.After(UIXform::Translate(pose.offset * scaleFactor).After(UIXform::ScaleAbout(pivot, pose.scale)));
      item.alpha *= pose.alpha;
    }
  }
  // Rotation on the canvas object itself is left out of the drawing; only nodes below it turn.
  if (depth > 0 && o.LocalTransform().localRotationZ != 0)
    item.xform = item.xform.After(UIXform::RotateAbout(pivot, o.LocalTransform().localRotationZ));
  out.push_back(item);
  const UIXform xform = item.xform;
  const float alpha = item.alpha;
  // Only the children get the narrowed clip. The scroll view's own item was pushed above with the
  // clip of its ancestors, so its background isn't cut by its own viewport.
  Clip childClip = clip;
  if (const auto* scroll = o.GetComponent<ScrollRect>(); scroll && scroll->IsActiveAndEnabled()) {
    const Rect drawn = Posed(xform, item.screenRect);
    childClip.hit = clip.on ? Intersect(clip.hit, item.screenRect) : item.screenRect;
    childClip.draw = clip.on ? Intersect(clip.draw, drawn) : drawn;
    childClip.on = true;
  }

  // Arranged once for all children. slot points into this vector, so it must stay unchanged until
  // the loop ends.
  std::vector<std::pair<GameObject*, Rect>> slots;
  if (const auto* group = o.GetComponent<LayoutGroup>(); group && group->Enabled()) slots = group->Arrange(frame.local);
  for (const GameObject* child : o.Children()) {
    if (!child->IsAlive() || !child->ActiveSelf()) continue;
    // A disabled nested canvas hides its whole subtree. An enabled one is visited like any other
    // node, and its items still name the root canvas.
    if (const auto* nested = child->GetComponent<Canvas>(); nested && !nested->Enabled()) continue;
    const Rect* slot = nullptr;
    for (auto& [placed, r] : slots)
      if (placed == child) slot = &r;
    Visit(*child, detail::ChildFrame(frame, *child, slot), xform, alpha, depth + 1, canvas, scaleFactor, childClip,
          out);
  }
}

bool IsRaycastTarget(const GameObject& o) {
  if (const auto* image = o.GetComponent<Image>(); image && image->Enabled() && image->raycastTarget) return true;
  if (const auto* text = o.GetComponent<Text>(); text && text->Enabled() && text->raycastTarget) return true;
  return false;
}

bool IsControl(const GameObject& o) {
  for (auto& c : o.Components()) {
    if (!c->IsAlive() || !c->IsActiveAndEnabled()) continue;
    if (c->As<Selectable>() || c->As<PointerHandler>()) return true;
  }
  return false;
}

// Returns Refs because callers run press, drag and click callbacks while looping, and one callback
// may destroy the next component.
std::vector<Ref<Selectable>> SelectablesOf(const GameObject& o) {
  std::vector<Ref<Selectable>> out;
  for (auto& c : o.Components())
    if (auto* s = c->As<Selectable>(); s && s->IsAlive() && s->IsActiveAndEnabled()) out.emplace_back(s);
  return out;
}

PointerHandler* HandlerOf(const GameObject& o) {
  auto* h = o.GetComponent<PointerHandler>();
  return h && h->IsActiveAndEnabled() ? h : nullptr;
}

}  // namespace

const char* ToString(ClickResult result) {
  switch (result) {
    case ClickResult::Clicked:
      return "clicked";
    case ClickResult::Missed:
      return "missed";
    case ClickResult::Blocked:
      return "blocked";
    case ClickResult::NotInteractable:
      return "not interactable";
  }
  return "?";
}

void UISystem::Register(Canvas& canvas) {
  const Ref<Canvas> ref(&canvas);
  // Registering twice keeps the first position, which settles the order among canvases with equal
  // sortOrder.
  if (std::find(canvases_.begin(), canvases_.end(), ref) == canvases_.end()) canvases_.push_back(ref);
}

void UISystem::Unregister(Canvas& canvas) { std::erase(canvases_, Ref<Canvas>(&canvas)); }

std::vector<Canvas*> UISystem::Canvases() const {
  std::vector<Canvas*> out;
  for (auto& ref : canvases_)
    if (Canvas* c = ref.Get(); c && c->IsActiveAndEnabled() && c->IsRoot()) out.push_back(c);
  // Must be stable: canvases with equal sortOrder keep registration order, so the one registered
  // later is drawn on top.
  std::stable_sort(out.begin(), out.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  return out;
}

std::vector<UIDrawItem> UISystem::DrawList() const {
  std::vector<UIDrawItem> out;
  for (Canvas* c : Canvases())
    Visit(c->gameObject(), detail::RootFrame(*c), {}, 1, 0, *c, c->ScaleFactor(), Clip{}, out);
  return out;
}

UIHit UISystem::Raycast(Vec2 screenPoint) const {
  UIHit hit;
  const std::vector<UIDrawItem> items = DrawList();
  // Back to front, so the first match is the topmost. Nodes without a raycast target are passed
  // over and let the point through to what lies below.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (!it->screenRect.Contains(screenPoint) || !IsRaycastTarget(*it->object)) continue;
    if (it->clipped && !it->clip.Contains(screenPoint)) continue;  // scrolled out of its viewport
    hit.graphic = it->object;
    // The search ends just past the root canvas object, so a control on the canvas object itself
    // still counts.
    const GameObject* stop = it->canvas->gameObject().Parent();
    for (GameObject* o = it->object; o && o != stop; o = o->Parent()) {
      if (!IsControl(*o)) continue;
      hit.control = o;
      const auto selectables = SelectablesOf(*o);
      // An object with only a PointerHandler has no selectables and counts as interactable. With
      // several selectables, one that is interactable is enough.
      hit.interactable = selectables.empty() || std::any_of(selectables.begin(), selectables.end(),
                                                            [](auto& s) { return s->IsInteractable(); });
      break;
    }
    return hit;
  }
  return hit;
}

UIHit UISystem::PointerDown(Vec2 screenPoint) {
  const UIHit hit = Raycast(screenPoint);
  GameObject* target = hit.control;
  if (InputField* focused = focused_.Get(); focused && (!target || target->GetComponent<InputField>() != focused))
    Focus(nullptr);
  pressed_ = target;
  // Nothing hit is Missed and a graphic without a control is Blocked. Clicked is provisional:
  // PointerUp reports it only after its own checks.
  pressResult_ = !hit ? ClickResult::Missed : !target ? ClickResult::Blocked : ClickResult::Clicked;
  if (ScrollRect* old = scrollPress_.Get()) old->EndDrag();  // a release that never came
  scrolling_ = false;
  scrollPress_.Reset();
  pressPoint_ = screenPoint;
  if (hit.graphic) {
    bool takesDrag = false;
    if (target)
      for (auto& ref : SelectablesOf(*target))
        if (Selectable* s = ref.Get(); s && s->IsInteractable() && s->TakesDrag()) takesDrag = true;
    // A control that takes drags, such as a slider in a list, keeps the pointer; the scroll view
    // is then not armed and won't steal the movement.
    if (!takesDrag) scrollPress_ = ScrollViewOf(*hit.graphic);
  }
  if (!target) return hit;
  for (auto& ref : SelectablesOf(*target)) {
    Selectable* s = ref.Get();
    if (!s || !s->IsInteractable()) continue;
    // Set before OnPress, and needed later: PointerMove sends OnDrag only to selectables that
    // still have this flag.
    s->pressed_ = true;
    s->OnPress(screenPoint);
  }
  if (PointerHandler* h = HandlerOf(*target)) {
    h->held_ = true;
    h->onPointerDown.Invoke();
  }
  return hit;
}

void UISystem::PointerMove(Vec2 screenPoint) {
  if (ScrollRect* scroll = scrollPress_.Get(); scroll && !scrolling_) {
    // Divided by the view's scale before the comparison: at ScreenScale() 2, a move of 20 screen
    // pixels counts as 10 towards dragThreshold.
    const float moved = Vec2::Distance(screenPoint, pressPoint_) / scroll->ScreenScale();
    if (moved >= scroll->dragThreshold && scroll->IsActiveAndEnabled()) {
      // The press turns into a drag: whatever was pressed lets go without a click.
      scrolling_ = true;
      if (GameObject* pressed = pressed_.Get()) {
        for (auto& ref : SelectablesOf(*pressed))
          if (Selectable* s = ref.Get()) s->pressed_ = false;
        if (PointerHandler* h = HandlerOf(*pressed); h && h->held_) {
          h->held_ = false;
          h->onPointerUp.Invoke();
        }
      }
      pressed_.Reset();
      pressResult_ = ClickResult::Missed;
      // Looked up again because the pointer-up handlers above may have destroyed the view. The
      // drag begins at the press point, and the Drag below then brings it to the current point in
      // the same call.
      if (ScrollRect* still = scrollPress_.Get()) still->BeginDrag(pressPoint_);
    }
  }
  if (scrolling_) {
    if (ScrollRect* scroll = scrollPress_.Get()) scroll->Drag(screenPoint);
    return;
  }
  GameObject* target = pressed_.Get();
  if (!target) return;
  for (auto& ref : SelectablesOf(*target))
    if (Selectable* s = ref.Get(); s && s->IsInteractable() && s->pressed_) s->OnDrag(screenPoint);
}

ClickResult UISystem::PointerUp(Vec2 screenPoint) {
  // A last Drag takes in movement since the previous PointerMove before the drag ends.
  if (ScrollRect* scroll = scrollPress_.Get(); scroll && scrolling_) {
    scroll->Drag(screenPoint);
    scroll->EndDrag();
  }
  scrollPress_.Reset();
  // Checked apart from the view, so a drag whose view was destroyed midway still ends as Missed.
  if (scrolling_) {
    scrolling_ = false;
    pressed_.Reset();
    return ClickResult::Missed;
  }
  const Ref<GameObject> pressedRef = pressed_;
  pressed_.Reset();
  GameObject* pressed = pressedRef.Get();
  // A provisional Clicked with no object left means the pressed object has gone since the press,
  // so it becomes Missed; Missed and Blocked pass through as they were.
  if (!pressed) return pressResult_ == ClickResult::Clicked ? ClickResult::Missed : pressResult_;

  // Collected before the pointer-up handlers run; the click loop below uses the same list and
  // skips those destroyed in between.
  const auto selectables = SelectablesOf(*pressed);
  for (auto& ref : selectables)
    if (Selectable* s = ref.Get()) s->pressed_ = false;
  if (PointerHandler* h = HandlerOf(*pressed); h && h->held_) {
    h->held_ = false;
    h->onPointerUp.Invoke();
  }
  // Raycasts after the pointer-up handlers, so a panel they opened or closed counts. The Ref is
  // tested first because a destroyed object would otherwise compare equal to a hit on no control.
  if (!pressedRef || Raycast(screenPoint).control != pressedRef.Get()) return ClickResult::Missed;

  bool clicked = selectables.empty();  // a bare pointer handler took the press and release
  for (auto& ref : selectables) {
    Selectable* s = ref.Get();
    if (!s || !s->IsInteractable()) continue;
    s->OnClick();
    clicked = true;
  }
  // If there are selectables but none is interactable, the result is NotInteractable even when the
  // object also has a pointer handler.
  return clicked ? ClickResult::Clicked : ClickResult::NotInteractable;
}

ClickResult UISystem::Click(Vec2 screenPoint) {
  PointerDown(screenPoint);
  return PointerUp(screenPoint);
}

bool UISystem::Wheel(Vec2 screenPoint, float notches) {
  const UIHit hit = Raycast(screenPoint);
  // Scrolling needs a raycast-target graphic under the point; an empty gap in a viewport with none
  // behind it returns false.
  ScrollRect* scroll = hit.graphic ? ScrollViewOf(*hit.graphic) : nullptr;
  if (!scroll) return false;
  scroll->Wheel(notches);
  return true;
}

ScrollRect* UISystem::ScrollViewOf(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->Parent()) {
    if (auto* scroll = o->GetComponent<ScrollRect>(); scroll && scroll->IsActiveAndEnabled()) return scroll;
    // Tested after the scroll check, so a scroll view on the root canvas object is still found.
    if (const auto* c = o->GetComponent<Canvas>(); c && c->IsRoot()) break;
  }
  return nullptr;
}

ScrollRect* UISystem::DraggedScrollView() const { return scrolling_ ? scrollPress_.Get() : nullptr; }

InputField* UISystem::FocusedInput() const { return focused_.Get(); }

void UISystem::Focus(InputField* field) {
  InputField* old = focused_.Get();
  if (old == field) return;
  // Focus moves before EndEdit runs, so end-edit callbacks already see the new field, and a nested
  // Focus call isn't overwritten on return.
  focused_ = field;
  if (old) old->EndEdit();  // no longer focused: runs its end-edit list
}

void UISystem::TypeText(std::string_view utf8) {
  if (InputField* f = focused_.Get()) f->Type(utf8);
}

void UISystem::Backspace() {
  if (InputField* f = focused_.Get()) f->Backspace();
}

void UISystem::SubmitInput() { Focus(nullptr); }

}  // namespace engine::ui
