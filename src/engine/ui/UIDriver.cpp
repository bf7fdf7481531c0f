/*
 * Drives the UI by object path, turning each request into pointer and keyboard input for UISystem
 * and reporting the first obstacle as a one-line error. Clicks and presses pass through Reach,
 * which proves that the control can be hit at its centre before any input is sent. Scrolling is
 * broken into short swipes inside the viewport, and text entry builds on a click that must win
 * focus. PressHold leaves the pointer down, so it needs a later Release on the same path. The
 * waiting methods step the engine themselves and count unscaled frame time.
 */
#include "engine/ui/UIDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

namespace {
bool HasControl(const GameObject& o) { return o.GetComponent<Selectable>() || o.GetComponent<PointerHandler>(); }

// Takes the object's own rect, or else that of the nearest ancestor that has one, so an object
// without a rect still gets a centre.
const UIRect* RectOf(const GameObject& o) {
  for (const GameObject* at = &o; at; at = at->Parent())
    if (const auto* r = at->GetComponent<UIRect>()) return r;
  return nullptr;
}

}  // namespace

GameObject* UIDriver::Find(std::string_view path) const {
  // The persistent scene wins when both scenes hold an object at the same path.
  if (GameObject* o = engine_->PersistentScene().FindPath(path)) return o;
  return engine_->ActiveScene().FindPath(path);
}

bool UIDriver::IsShown(std::string_view path) const {
  const GameObject* o = Find(path);
  if (!o || !o->ActiveInHierarchy()) return false;
  // Canvases are checked separately because disabling a component does not deactivate its object.
  // One disabled canvas anywhere up the chain hides the object.
  for (const GameObject* at = o; at; at = at->Parent())
    if (const auto* c = at->GetComponent<Canvas>(); c && !c->Enabled()) return false;
  return true;
}

bool UIDriver::IsInteractable(std::string_view path) const {
  const GameObject* o = Find(path);
  const auto* s = o ? o->GetComponent<Selectable>() : nullptr;
  return s && s->IsInteractable();
}

std::optional<Vec2> UIDriver::ScreenCentre(std::string_view path) const {
  const GameObject* o = Find(path);
  const UIRect* r = o ? RectOf(*o) : nullptr;
  if (!r) return std::nullopt;
  return r->ScreenRect().Center();
}

// The checks run from the most basic to the most specific, so the message names the root cause.
// `out` and `point` are written only on success.
UIResult UIDriver::Reach(std::string_view path, const char* action, GameObject*& out, Vec2& point) const {
  const std::string what = std::string(action) + " " + SingleQuoted(path) + ": ";
  GameObject* o = Find(path);
  if (!o) return UIResult::Fail(what + "no such object");
  if (!IsShown(path)) return UIResult::Fail(what + "it is hidden");
  if (!HasControl(*o))
    return UIResult::Fail(what + "it is not a control (no button, toggle, slider, input or pointer handler)");
  const auto centre = ScreenCentre(path);
  if (!centre) return UIResult::Fail(what + "it has no rect");
  // Visits every scroll view above the object, since a list can sit inside another and the centre
  // must lie within each viewport. Starting at the parent keeps a control that is itself a scroll
  // view from being tested against its own viewport. After a check, `at` jumps to the view's
  // object and the loop continues above it.
  for (const GameObject* at = o->Parent(); at; at = at->Parent()) {
    const ScrollRect* view = UISystem::ScrollViewOf(*at);
    if (!view) break;
    const UIRect* viewport = view->GetComponent<UIRect>();
    if (viewport && !viewport->ScreenRect().Contains(*centre))
      return UIResult::Fail(what + "scrolled out of view in " + SingleQuoted(PathOf(view->gameObject())) +
                            " (scroll or scrollto first)");
    at = &view->gameObject();
  }
  const UIHit hit = engine_->System<UISystem>().Raycast(*centre);
  // The topmost hit must resolve to this very object; a hit that belongs to another control, or to
  // none, counts as covering it.
  if (hit.control != o) {
    if (!hit) return UIResult::Fail(what + "nothing takes clicks at its centre (no raycast target)");
    return UIResult::Fail(what + "covered by " + SingleQuoted(PathOf(*hit.graphic)));
  }
  if (!hit.interactable) return UIResult::Fail(what + "it is not interactable");
  out = o;
  point = *centre;
  return UIResult::Ok();
}

UIResult UIDriver::Click(std::string_view path) {
  GameObject* o = nullptr;
  Vec2 point;
  if (auto r = Reach(path, "click", o, point); !r) return r;
  const ClickResult result = engine_->System<UISystem>().Click(point);
  // Reach has passed, yet the click itself can still be turned down, so its result is reported
  // too.
  if (result != ClickResult::Clicked) return UIResult::Fail("click " + SingleQuoted(path) + ": " + ToString(result));
  return UIResult::Ok();
}

UIResult UIDriver::PressHold(std::string_view path) {
  GameObject* o = nullptr;
  Vec2 point;
  if (auto r = Reach(path, "press", o, point); !r) return r;
  engine_->System<UISystem>().PointerDown(point);
  return UIResult::Ok();
}

UIResult UIDriver::Release(std::string_view path) {
  auto& ui = engine_->System<UISystem>();
  GameObject* o = Find(path);
  // Only the object that currently holds the press can be released, which catches a release
  // without a matching PressHold.
  if (!o || ui.PressedObject() != o) return UIResult::Fail("release " + SingleQuoted(path) + ": it is not being pressed");
  const auto centre = ScreenCentre(path);
  // The pointer goes up even if no rect can be found any more, at (0, 0) in that case, so the
  // press does not stay stuck.
  ui.PointerUp(centre.value_or(Vec2{}));
  return UIResult::Ok();
}

UIResult UIDriver::Scroll(std::string_view path, float amount) {
  const std::string what = "scroll " + SingleQuoted(path) + ": ";
  GameObject* o = Find(path);
  if (!o) return UIResult::Fail(what + "no such object");
  if (!IsShown(path)) return UIResult::Fail(what + "it is hidden");
  // The search starts at the object itself, so the path may name the scroll view directly.
  // ScrollTo starts at the parent instead, to bring a nested view into sight within the outer one.
  ScrollRect* view = UISystem::ScrollViewOf(*o);
  if (!view) return UIResult::Fail(what + "it is not in a scroll view");
  if (!view->vertical && !view->horizontal) return UIResult::Fail(what + "the scroll view scrolls neither way");
  // A view that scrolls both ways is moved vertically.
  return Swipe(*view, view->vertical ? Vec2{0, amount} : Vec2{amount, 0}, what);
}

UIResult UIDriver::ScrollTo(std::string_view path) {
  const std::string what = "scrollto " + SingleQuoted(path) + ": ";
  GameObject* o = Find(path);
  if (!o) return UIResult::Fail(what + "no such object");
  if (!IsShown(path)) return UIResult::Fail(what + "it is hidden");
  if (!o->GetComponent<UIRect>()) return UIResult::Fail(what + "it has no rect");
  ScrollRect* view = o->Parent() ? UISystem::ScrollViewOf(*o->Parent()) : nullptr;
  if (!view) return UIResult::Fail(what + "it is not in a scroll view");
  if (auto r = Swipe(*view, view->PositionShowing(*o) - view->Position(), what); !r) return r;
  // Swipe clamps its target to the scroll range and still succeeds at the end of the list, so the
  // outcome has to be checked here.
  if (!view->Shows(*o))
    return UIResult::Fail(what + "it does not fit fully in " + SingleQuoted(PathOf(view->gameObject())) +
                          " (larger than the viewport, or the list ends first)");
  return UIResult::Ok();
}

UIResult UIDriver::Swipe(ScrollRect& view, Vec2 delta, const std::string& what) {
  auto& ui = engine_->System<UISystem>();
  const Rect range = view.Range();
  const Vec2 from = view.Position();
  // From position 100 in a range ending at 500, a delta of 1000 gives a target of 500.
  const Vec2 to{std::clamp(from.x + delta.x, range.min.x, range.max.x),
                std::clamp(from.y + delta.y, range.min.y, range.max.y)};
  const UIRect* viewportRect = view.GetComponent<UIRect>();
  if (!viewportRect) return UIResult::Fail(what + "the scroll view has no rect");
  const Rect viewport = viewportRect->ScreenRect();
  // Converts layout pixels, used for positions and steps, to screen pixels, used for the pointer.
  const float k = view.ScreenScale();
  // A swipe covers at most 60% of the viewport, through its centre, so it starts and ends inside.
  const Vec2 most{viewport.Width() * 0.6f / k, viewport.Height() * 0.6f / k};
  Vec2 done = from;
  for (int swipes = 0; std::abs(to.x - done.x) > 1e-3f || std::abs(to.y - done.y) > 1e-3f; ++swipes) {
    if (swipes == 1000) return UIResult::Fail(what + "the list did not follow the swipes");
    const Vec2 step{std::clamp(to.x - done.x, -most.x, most.x), std::clamp(to.y - done.y, -most.y, most.y)};
    // The finger moves the content: up for further down the list, left for further right.
    const Vec2 finger = Vec2{-step.x, step.y} * k;
    const Vec2 start = viewport.Center() - finger * 0.5f;
    const Vec2 end = viewport.Center() + finger * 0.5f;
    const UIHit hit = ui.Raycast(start);
    // The nearest scroll view of whatever lies under the starting point must be this one. An
    // overlay or a nested list there would take the drag instead.
    if (!hit || UISystem::ScrollViewOf(*hit.graphic) != &view)
      return UIResult::Fail(what + (hit ? "covered by " + SingleQuoted(PathOf(*hit.graphic))
                                        : std::string("nothing takes a press in the viewport")));
    ui.PointerDown(start);
    // A short swipe first moves past the drag threshold, as a finger does, then back.
    const float length = finger.Length();
    // Half as much again as the threshold, in screen pixels: a dragThreshold of 10 at k = 2 gives
    // 30.
    const float threshold = view.dragThreshold * k * 1.5f;
    if (length < threshold) ui.PointerMove(start + finger.Normalized() * threshold);
    // Positions are measured from `start`, so the fourth move lands on `end` and the net travel
    // equals `finger`, even after the overshoot above.
    for (int i = 1; i <= 4; ++i) ui.PointerMove(start + finger * (static_cast<float>(i) / 4.0f));
    // Has to be read while the pointer is still down, before the release ends the drag.
    const bool dragged = ui.DraggedScrollView() == &view;
    ui.PointerUp(end);
    if (!dragged) return UIResult::Fail(what + "the press at the viewport did not drag it");
    done = done + step;
  }
  return UIResult::Ok();
}

UIResult UIDriver::SetInput(std::string_view path, std::string_view text) {
  GameObject* o = Find(path);
  // A missing object is let through on purpose: Click then reports that it does not exist.
  if (o && !o->GetComponent<InputField>())
    return UIResult::Fail("type into " + SingleQuoted(path) + ": it is not an input field");
  if (auto r = Click(path); !r) return r;
  auto& ui = engine_->System<UISystem>();
  InputField* field = ui.FocusedInput();
  if (!field || &field->gameObject() != o)
    return UIResult::Fail("type into " + SingleQuoted(path) + ": it did not take focus");
  // Clears the old content so that the typed characters replace it instead of joining it.
  field->SetText("");
  ui.TypeText(text);
  ui.SubmitInput();
  return UIResult::Ok();
}

std::optional<std::string> UIDriver::Text(std::string_view path) const {
  const GameObject* o = Find(path);
  if (!o) return std::nullopt;
  // Qualified with ui:: because inside this class plain `Text` names this method.
  if (const auto* t = o->GetComponent<ui::Text>()) return t->text;
  if (const auto* f = o->GetComponent<InputField>()) return f->GetText();
  if (const auto* t = o->GetComponentInChildren<ui::Text>()) return t->text;
  return std::nullopt;
}

void UIDriver::WaitFrames(int frames) { engine_->StepFrames(frames); }

void UIDriver::WaitSeconds(float realSeconds) {
  float elapsed = 0;
  // Same rounding as the engine's waits: summed frame times fall a few ulps short.
  while (elapsed + 1e-5f < realSeconds && !engine_->QuitRequested()) {
    engine_->Step();
    elapsed += engine_->time().unscaledDeltaTime();
  }
}

// The condition is tested before the first step and again after each one, so a limit of 0 still
// tests it once, and a condition met by the last frame counts as success.
bool UIDriver::WaitUntil(const std::function<bool()>& condition, float maxSeconds) {
  float elapsed = 0;
  while (!condition()) {
    if (elapsed + 1e-5f >= maxSeconds || engine_->QuitRequested()) return false;
    engine_->Step();
    elapsed += engine_->time().unscaledDeltaTime();
  }
  return true;
}

bool UIDriver::WaitUntilShown(std::string_view path, float maxSeconds) {
  // Keeps its own copy of the path, as a view owns nothing and frames run between the reads.
  const std::string p(path);
  return WaitUntil([&] { return IsShown(p); }, maxSeconds);
}

std::vector<std::string> UIDriver::ShownControls() const {
  std::vector<std::string> out;
  const auto items = engine_->System<UISystem>().DrawList();
  // The draw list runs from back to front, so walking it backwards puts the topmost controls
  // first.
  for (auto it = items.rbegin(); it != items.rend(); ++it)
    if (HasControl(*it->object)) out.push_back(PathOf(*it->object));
  return out;
}

std::string UIDriver::PathOf(const GameObject& object) {
  std::string path = object.Name();
  // Prepends one ancestor at a time: "HomeBtn", "GameOver/HomeBtn", "Canvas/GameOver/HomeBtn".
  // This is the form Find takes, though siblings with equal names share one path.
  for (const GameObject* o = object.Parent(); o; o = o->Parent()) path = o->Name() + "/" + path;
  return path;
}

}  // namespace engine::ui
