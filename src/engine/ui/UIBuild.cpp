/*
 * Builds ready-wired UI subtrees out of scene objects, components and the settings in the Def
 * structs. Most builders go through Node, which creates the object and gives it a rect, then add
 * components and child nodes on top. The composite ones also connect the parts, such as a slider
 * to its fill rect or a scroll view to its content, and they apply the starting value last,
 * without notifying. References are returned so that the caller can adjust the result; the objects
 * themselves are created through the scene.
 */
#include "engine/ui/UIBuild.h"

#include <algorithm>

namespace engine::ui {

namespace {
void Style(Text& t, const LabelDef& def) {
  t.fontSize = def.size;
  t.color = def.color;
  t.hAlign = def.hAlign;
  t.vAlign = def.vAlign;
  t.wrap = def.wrap;
  t.bold = def.bold;
}
}  // namespace

GameObject& MakeCanvas(Scene& scene, std::string name, const CanvasDef& def) {
  GameObject& o = scene.CreateObject(std::move(name));
  auto& c = o.AddComponent<Canvas>();
  c.sortOrder = def.sortOrder;
  c.referenceResolution = def.referenceResolution;
  c.matchWidthOrHeight = def.matchWidthOrHeight;
  o.AddComponent<UIRect>(Fill());
  return o;
}

// The child is created in the parent's own scene, so a subtree never has to be told which scene it
// belongs to.
GameObject& Node(GameObject& parent, std::string name, const RectDef& rect) {
  GameObject& o = parent.GetScene().CreateObject(std::move(name), &parent);
  o.AddComponent<UIRect>(rect);
  return o;
}

GameObject& Node(Scene& scene, std::string name, const RectDef& rect) {
  GameObject& o = scene.CreateObject(std::move(name));
  o.AddComponent<UIRect>(rect);
  return o;
}

GameObject& Panel(GameObject& parent, std::string name, const RectDef& rect, Color color, std::string sprite) {
  GameObject& o = Node(parent, std::move(name), rect);
  o.AddComponent<Image>(std::move(sprite), color);
  return o;
}

Image& MakeImage(GameObject& parent, std::string name, const RectDef& rect, std::string sprite, Color color) {
  return Node(parent, std::move(name), rect).AddComponent<Image>(std::move(sprite), color);
}

Text& Label(GameObject& parent, std::string name, std::string text, const RectDef& rect, const LabelDef& def) {
  auto& t = Node(parent, std::move(name), rect).AddComponent<Text>(std::move(text));
  Style(t, def);
  return t;
}

Button& MakeButton(GameObject& parent, std::string name, std::string label, const RectDef& rect,
                   std::function<void()> onClick, const ButtonDef& def) {
  GameObject& o = Node(parent, std::move(name), rect);
  o.AddComponent<Image>(def.sprite, def.color);
  auto& b = o.AddComponent<Button>();
  b.interactable = def.interactable;
  // An empty function is not registered, since calling an empty std::function throws. The button
  // is passed along as the owner of the listener, which ties the callback to its lifetime.
  if (onClick) b.onClick.AddFn(&b, std::move(onClick));
  // An empty label creates no child at all, so code that looks up "Label" under such a button
  // finds nothing.
  if (!label.empty()) Label(o, "Label", std::move(label), Fill(12), def.label);
  return b;
}

Slider& MakeSlider(GameObject& parent, std::string name, const RectDef& rect, const SliderDef& def) {
  GameObject& o = Node(parent, std::move(name), rect);
  o.AddComponent<Image>(def.background, def.backgroundColor);
  auto& s = o.AddComponent<Slider>();
  s.interactable = def.interactable;
  s.direction = def.direction;
  Image& fill = MakeImage(o, "Fill", Fill(), def.fill, def.fillColor);
  // The fill lies over the background image. Leaving it out of raycasts lets a press on the filled
  // part land on the bar itself.
  fill.raycastTarget = false;
  s.SetFillRect(fill.GetComponent<UIRect>());
  if (def.handle) {
    // The knob is re-anchored across the bar's full height: its size adds to that height.
    const float bar = rect.size.y > 0 ? rect.size.y : 0;
    // For a bar 50 high, h is 80 and the extra height is 80 - 50 = 30, so the knob ends up 50 + 30
    // = 80 high and as wide. A rect without a positive height of its own, such as a stretched one,
    // gives bar = 0 and a knob with 60 for both sizes.
    const float h = bar > 0 ? bar * 1.6f : 60;
    Image& knob = MakeImage(o, "Handle", Centered(h, h - bar), "slider_handle");
    s.SetHandleRect(knob.GetComponent<UIRect>());
  }
  // Rounding and range come before the value, because the value is clamped to whatever range is
  // current. With a range of 0 to 100 and a value of 30, setting the value first would cut it to
  // the default maximum of 1.
  s.SetWholeNumbers(def.wholeNumbers);
  s.SetMinValue(def.min);
  s.SetMaxValue(def.max);
  s.SetValueWithoutNotify(def.value);
  return s;
}

Toggle& MakeToggle(GameObject& parent, std::string name, std::string label, const RectDef& rect, const ToggleDef& def) {
  GameObject& o = Node(parent, std::move(name), rect);
  o.AddComponent<Image>(def.background);
  auto& t = o.AddComponent<Toggle>();
  Image& check = MakeImage(o, "Checkmark", Fill(8), def.checkmark);
  check.raycastTarget = false;
  t.SetGraphic(&check);
  // This setter refreshes the checkmark even when the state does not change, and no listener hears
  // about the initial state.
  t.SetIsOnWithoutNotify(def.isOn);
  if (!label.empty()) {
    // The label hangs off the right edge of the box with a gap of 20 and is eight times as wide as
    // it is high: a box 60 high gets a 480 by 60 label. A box without a positive height falls back
    // to 80, giving 640 by 80.
    const float h = rect.size.y > 0 ? rect.size.y : 80;
    Label(o, "Label", std::move(label), {anchor::Right, anchor::Right, anchor::Left, {20, 0}, {h * 8, h}}, def.label);
  }
  return t;
}

InputField& MakeInputField(GameObject& parent, std::string name, const RectDef& rect, const InputFieldDef& def) {
  GameObject& o = Node(parent, std::move(name), rect);
  o.AddComponent<Image>(def.sprite);
  auto& f = o.AddComponent<InputField>();
  f.contentType = def.content;
  f.characterLimit = def.characterLimit;
  // Works on a copy, so that halving the alpha dims the placeholder alone and the typed text keeps
  // the full label colour.
  LabelDef placeholderLook = def.label;
  placeholderLook.color.a *= 0.5f;
  Text& placeholder = Label(o, "Placeholder", def.placeholder, FillInsets(24, 24, 8, 8), placeholderLook);
  Text& text = Label(o, "Text", "", FillInsets(24, 24, 8, 8), def.label);
  f.SetTextComponent(&text);
  f.SetPlaceholder(&placeholder);
  f.SetTextWithoutNotify(def.text);
  return f;
}

LayoutGroup& AddLayout(GameObject& node, const LayoutDef& def) {
  auto& g = node.AddComponent<LayoutGroup>();
  g.kind = def.kind;
  g.spacing = def.spacing;
  g.padding = def.padding;
  g.childSize = def.childSize;
  g.columns = def.columns;
  g.childAlignment = def.childAlignment;
  g.stretchCross = def.stretchCross;
  g.fitContent = def.fitContent;
  return g;
}

ScrollRect& MakeScrollView(GameObject& parent, std::string name, const RectDef& rect, const ScrollViewDef& def) {
  GameObject& viewport = Panel(parent, std::move(name), rect, def.color, def.sprite);
  // Rows start at the top left: the content hangs from the top edge, or stands at the left one.
  const RectDef contentRect = def.vertical ? TopStrip(0) : RectDef{{0, 0}, {0, 1}, {0, 0.5f}, {}, {0, 0}};
  GameObject& content = Node(viewport, "Content", contentRect);
  LayoutDef layout = def.layout;
  // The scroll direction overrides the requested kind. A vertical view keeps Grid and turns
  // anything else into Vertical; a sideways view is always Horizontal, even if Grid was asked for.
  layout.kind = def.vertical ? (layout.kind == LayoutKind::Grid ? LayoutKind::Grid : LayoutKind::Vertical)
                             : LayoutKind::Horizontal;
  // Forced on whatever the definition says: the content rect starts with no extent along the
  // scroll direction, and it is fitting to the rows that gives the view something to scroll.
  layout.fitContent = true;
  AddLayout(content, layout);
  auto& scroll = viewport.AddComponent<ScrollRect>();
  scroll.content = content.GetComponent<UIRect>();
  scroll.vertical = def.vertical;
  scroll.horizontal = !def.vertical;
  scroll.ends = def.ends;
  return scroll;
}

// The view must already have its content assigned, as MakeScrollView does.
GameObject& ContentOf(ScrollRect& view) { return *view.Content(); }

LayoutGroup& MakeLayout(GameObject& parent, std::string name, const RectDef& rect, const LayoutDef& def) {
  return AddLayout(Node(parent, std::move(name), rect), def);
}

PointerHandler& AddPointerHandler(GameObject& node) { return node.AddComponent<PointerHandler>(); }

UIParticleBurst& MakeBurst(GameObject& parent, std::string name, const RectDef& rect, std::string sprite) {
  auto& b = Node(parent, std::move(name), rect).AddComponent<UIParticleBurst>();
  b.sprite = std::move(sprite);
  return b;
}

Animator& AddWindowAnimator(GameObject& window, const WindowAnimDef& def) {
  auto& a = window.AddComponent<Animator>();
  a.updateMode = def.unscaled ? AnimatorUpdateMode::Unscaled : AnimatorUpdateMode::Scaled;
  // The shared end pose of both clips: reduced scale, zero alpha, no offset. "open" runs from it
  // to the resting pose and "close" runs back to it.
  const AnimPose small{def.smallScale, 0, {}};
  a.AddState({.name = "open",
              .length = def.openTime,
              .keys = {{0, small, Ease::Linear}, {def.openTime, AnimPose{}, Ease::OutBack}}});
  std::vector<AnimationEvent> closeEvents;
  if (!def.closeEndEvent.empty()) closeEvents.push_back({AnimationEvent::kClipEnd, def.closeEndEvent});
  a.AddState({.name = "close",
              .length = def.closeTime,
              .events = std::move(closeEvents),
              .keys = {{0, AnimPose{}, Ease::Linear}, {def.closeTime, small, Ease::InQuad}}});
  a.defaultState = def.defaultState;
  return a;
}

Animator& AddToastAnimator(GameObject& toast, const ToastAnimDef& def) {
  auto& a = toast.AddComponent<Animator>();
  a.updateMode = def.unscaled ? AnimatorUpdateMode::Unscaled : AnimatorUpdateMode::Scaled;
  const AnimPose away{1, 0, def.from};
  // Caps the slide at half the clip so that the key times stay in order. The defaults (2.5 long,
  // 0.3 slide) give keys at 0, 0.3, 2.2 and 2.5. A clip of 0.4 cuts the slide to 0.2, giving 0,
  // 0.2, 0.2 and 0.4, with no hold between.
  const float slide = std::min(def.slideTime, def.length * 0.5f);
  std::vector<AnimationEvent> events;
  if (!def.endEvent.empty()) events.push_back({AnimationEvent::kClipEnd, def.endEvent});
  a.AddState({.name = def.state,
              .length = def.length,
              .events = std::move(events),
              .keys = {{0, away, Ease::Linear},
                       {slide, AnimPose{}, Ease::OutQuad},
                       {def.length - slide, AnimPose{}, Ease::Linear},
                       {def.length, away, Ease::InQuad}}});
  return a;
}

}  // namespace engine::ui
