#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

namespace engine::ui {

namespace {

void Visit(const GameObject& o, const detail::Frame& frame, const UIXform& parentXform, float parentAlpha, int depth,
           Canvas& canvas, float scaleFactor, std::vector<UIDrawItem>& out) {
  UIDrawItem item;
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
      item.xform =
          item.xform.After(UIXform::Translate(pose.offset * scaleFactor).After(UIXform::ScaleAbout(pivot, pose.scale)));
      item.alpha *= pose.alpha;
    }
  }
  if (depth > 0 && o.LocalTransform().localRotationZ != 0)
    item.xform = item.xform.After(UIXform::RotateAbout(pivot, o.LocalTransform().localRotationZ));
  out.push_back(item);
  const UIXform xform = item.xform;
  const float alpha = item.alpha;

  std::vector<std::pair<GameObject*, Rect>> slots;
  if (const auto* group = o.GetComponent<LayoutGroup>(); group && group->Enabled()) slots = group->Arrange(frame.local);
  for (const GameObject* child : o.Children()) {
    if (!child->IsAlive() || !child->ActiveSelf()) continue;
    if (const auto* nested = child->GetComponent<Canvas>(); nested && !nested->Enabled()) continue;
    const Rect* slot = nullptr;
    for (auto& [placed, r] : slots)
      if (placed == child) slot = &r;
    Visit(*child, detail::ChildFrame(frame, *child, slot), xform, alpha, depth + 1, canvas, scaleFactor, out);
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
    if (dynamic_cast<const Selectable*>(c.get()) || dynamic_cast<const PointerHandler*>(c.get())) return true;
  }
  return false;
}

std::vector<Ref<Selectable>> SelectablesOf(const GameObject& o) {
  std::vector<Ref<Selectable>> out;
  for (auto& c : o.Components())
    if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->IsAlive() && s->IsActiveAndEnabled()) out.emplace_back(s);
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
  if (std::find(canvases_.begin(), canvases_.end(), ref) == canvases_.end()) canvases_.push_back(ref);
}

void UISystem::Unregister(Canvas& canvas) { std::erase(canvases_, Ref<Canvas>(&canvas)); }

std::vector<Canvas*> UISystem::Canvases() const {
  std::vector<Canvas*> out;
  for (auto& ref : canvases_)
    if (Canvas* c = ref.Get(); c && c->IsActiveAndEnabled() && c->IsRoot()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  return out;
}

std::vector<UIDrawItem> UISystem::DrawList() const {
  std::vector<UIDrawItem> out;
  for (Canvas* c : Canvases()) Visit(c->gameObject(), detail::RootFrame(*c), {}, 1, 0, *c, c->ScaleFactor(), out);
  return out;
}

UIHit UISystem::Raycast(Vec2 screenPoint) const {
  UIHit hit;
  const std::vector<UIDrawItem> items = DrawList();
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (!it->screenRect.Contains(screenPoint) || !IsRaycastTarget(*it->object)) continue;
    hit.graphic = it->object;
    const GameObject* stop = it->canvas->gameObject().Parent();
    for (GameObject* o = it->object; o && o != stop; o = o->Parent()) {
      if (!IsControl(*o)) continue;
      hit.control = o;
      const auto selectables = SelectablesOf(*o);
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
  pressResult_ = !hit ? ClickResult::Missed : !target ? ClickResult::Blocked : ClickResult::Clicked;
  if (!target) return hit;
  for (auto& ref : SelectablesOf(*target)) {
    Selectable* s = ref.Get();
    if (!s || !s->IsInteractable()) continue;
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
  GameObject* target = pressed_.Get();
  if (!target) return;
  for (auto& ref : SelectablesOf(*target))
    if (Selectable* s = ref.Get(); s && s->IsInteractable() && s->pressed_) s->OnDrag(screenPoint);
}

ClickResult UISystem::PointerUp(Vec2 screenPoint) {
  const Ref<GameObject> pressedRef = pressed_;
  pressed_.Reset();
  GameObject* pressed = pressedRef.Get();
  if (!pressed) return pressResult_ == ClickResult::Clicked ? ClickResult::Missed : pressResult_;

  const auto selectables = SelectablesOf(*pressed);
  for (auto& ref : selectables)
    if (Selectable* s = ref.Get()) s->pressed_ = false;
  if (PointerHandler* h = HandlerOf(*pressed); h && h->held_) {
    h->held_ = false;
    h->onPointerUp.Invoke();
  }
  if (!pressedRef || Raycast(screenPoint).control != pressedRef.Get()) return ClickResult::Missed;

  bool clicked = selectables.empty();  // a bare pointer handler took the press and release
  for (auto& ref : selectables) {
    Selectable* s = ref.Get();
    if (!s || !s->IsInteractable()) continue;
    s->OnClick();
    clicked = true;
  }
  return clicked ? ClickResult::Clicked : ClickResult::NotInteractable;
}

ClickResult UISystem::Click(Vec2 screenPoint) {
  PointerDown(screenPoint);
  return PointerUp(screenPoint);
}

InputField* UISystem::FocusedInput() const { return focused_.Get(); }

void UISystem::Focus(InputField* field) {
  InputField* old = focused_.Get();
  if (old == field) return;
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
