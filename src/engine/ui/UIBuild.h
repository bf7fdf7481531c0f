#pragma once
#include <functional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIParticleBurst.h"
#include "engine/ui/UIRect.h"

// Terse screen building for scene builders:
//
//   using namespace engine::ui;
//   GameObject& canvas = MakeCanvas(scene, "Canvas");
//   GameObject& over = Panel(canvas, "GameOver", Fill(), {0, 0, 0, 0.7f});
//   Label(over, "Title", "Game Over", TopStrip(200, 300), {.size = 90});
//   MakeButton(over, "HomeBtn", "Home", Centered(420, 140, 0, -300), [&] { ... });
//
// Sprite ids default to the sprite sheet's UI pieces ("panel", "button", "slider_bg", ...).
namespace engine::ui {

struct CanvasDef {
  int sortOrder = 0;
  Vec2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0.5f;
};

struct LabelDef {
  float size = 44;
  Color color = Color::White();
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Middle;
  bool wrap = true;
  bool bold = false;
};

struct ButtonDef {
  std::string sprite = "button";
  Color color = Color::White();
  LabelDef label{.size = 48, .bold = true};
  bool interactable = true;
};

struct SliderDef {
  float min = 0, max = 1, value = 0;
  bool wholeNumbers = false;
  bool interactable = false;  // most game sliders are bars
  SliderDirection direction = SliderDirection::LeftToRight;
  std::string background = "slider_bg";
  Color backgroundColor = Color::White();
  std::string fill = "slider_fill";
  Color fillColor = Color::White();
  bool handle = false;  // a knob at the value ("slider_handle")
};

struct ToggleDef {
  bool isOn = false;
  std::string background = "toggle_bg";
  std::string checkmark = "toggle_check";
  LabelDef label{.hAlign = HAlign::Left};
};

struct InputFieldDef {
  std::string text{};
  std::string placeholder{};
  InputContent content = InputContent::Standard;
  int characterLimit = 0;
  std::string sprite = "input_field";
  LabelDef label{.color = {0.1f, 0.1f, 0.1f, 1}, .hAlign = HAlign::Left, .wrap = false};
};

struct LayoutDef {
  LayoutKind kind = LayoutKind::Vertical;
  Vec2 spacing{};
  Padding padding{};
  Vec2 childSize{};
  int columns = 0;
  Vec2 childAlignment{0.5f, 1.0f};
  bool stretchCross = true;
  bool fitContent = false;
};

// A scroll list: the viewport's look, which way it scrolls, and the layout of its rows.
struct ScrollViewDef {
  bool vertical = true;  // false: a row scrolling sideways
  ScrollEnds ends = ScrollEnds::Elastic;
  std::string sprite = "panel";  // of the viewport; empty: a plain rectangle of `color`
  Color color = Color::White();
  LayoutDef layout{};  // of the content; its kind follows `vertical`, it always fits its rows
};

// Open/close of a window: "open" pops in (scale and fade), "close" shrinks and fades out.
struct WindowAnimDef {
  float openTime = 0.25f;
  float closeTime = 0.2f;
  float smallScale = 0.85f;
  bool unscaled = true;
  std::string defaultState{};                    // e.g. "open" to pop in on every activation
  std::string closeEndEvent = "AfterCloseAnim";  // event at the end of "close"; empty: none
};

// A toast's "Show": slides in from `from` (canvas pixels), holds, slides back out.
struct ToastAnimDef {
  std::string state = "Show";
  float length = 2.5f;
  float slideTime = 0.3f;
  Vec2 from{0, 240};
  bool unscaled = true;
  std::string endEvent = "AfterShowAnim";  // event at the end of the state; empty: none
};

// A canvas root: a new root object of `scene`.
GameObject& MakeCanvas(Scene& scene, std::string name, const CanvasDef& def = {});
// A bare rect node (a group or a layout parent).
GameObject& Node(GameObject& parent, std::string name, const RectDef& rect);
// A template root with a rect and no parent, for Engine::Instantiate(build, parent).
GameObject& Node(Scene& scene, std::string name, const RectDef& rect);
// A rect node with an image: a sprite panel, or a plain colour without a sprite.
GameObject& Panel(GameObject& parent, std::string name, const RectDef& rect, Color color = Color::White(),
                  std::string sprite = "panel");
Image& MakeImage(GameObject& parent, std::string name, const RectDef& rect, std::string sprite,
                 Color color = Color::White());
Text& Label(GameObject& parent, std::string name, std::string text, const RectDef& rect, const LabelDef& def = {});
// A button with an image and a child "Label" text; `onClick` lives as long as the button.
Button& MakeButton(GameObject& parent, std::string name, std::string label, const RectDef& rect,
                   std::function<void()> onClick = {}, const ButtonDef& def = {});
// A bar: background image, child "Fill" (and "Handle") re-anchored to the value.
Slider& MakeSlider(GameObject& parent, std::string name, const RectDef& rect, const SliderDef& def = {});
// A box with a child "Checkmark" shown while on and a "Label" to its right (empty: none).
Toggle& MakeToggle(GameObject& parent, std::string name, std::string label, const RectDef& rect,
                   const ToggleDef& def = {});
// An input box with child "Text" and "Placeholder" texts.
InputField& MakeInputField(GameObject& parent, std::string name, const RectDef& rect, const InputFieldDef& def = {});
LayoutGroup& AddLayout(GameObject& node, const LayoutDef& def = {});
// A list parent: a rect node with a layout group.
LayoutGroup& MakeLayout(GameObject& parent, std::string name, const RectDef& rect, const LayoutDef& def = {});
// A scroll view: the viewport `name` (an image, so drags between rows land on it) and its child
// "Content", a layout group that grows with its rows; put the rows under ContentOf(view).
ScrollRect& MakeScrollView(GameObject& parent, std::string name, const RectDef& rect, const ScrollViewDef& def = {});
GameObject& ContentOf(ScrollRect& view);
PointerHandler& AddPointerHandler(GameObject& node);
UIParticleBurst& MakeBurst(GameObject& parent, std::string name, const RectDef& rect, std::string sprite = "gem");
// Animator with "open" and "close" states on a window object.
Animator& AddWindowAnimator(GameObject& window, const WindowAnimDef& def = {});
// Animator with one show state on a toast object.
Animator& AddToastAnimator(GameObject& toast, const ToastAnimDef& def = {});

}  // namespace engine::ui
