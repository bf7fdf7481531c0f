#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class Canvas;
class InputField;

// One shown UI node in drawing order (see UISystem::DrawList).
struct UIDrawItem {
  GameObject* object = nullptr;  // for immediate use: valid until the hierarchy changes
  Canvas* canvas = nullptr;      // its root canvas
  Rect screenRect{};             // layout rect, screen pixels (origin bottom left, y up)
  UIXform xform{};               // animator poses and z rotations of the node and its parents, screen pixels
  float alpha = 1;               // product of the animator pose alphas of the node and its parents
  int depth = 0;                 // 0 for the canvas object
};

// What lies under a screen point.
struct UIHit {
  GameObject* graphic = nullptr;  // topmost raycast-target image or text; nullptr when nothing
  GameObject* control = nullptr;  // nearest object from it upwards with a control (button, toggle,
                                  // slider, input field, pointer handler); nullptr: blocked
  bool interactable = false;      // the control takes clicks (a pointer handler always does)
  explicit operator bool() const { return graphic != nullptr; }
};

enum class ClickResult { Clicked, Missed, Blocked, NotInteractable };
const char* ToString(ClickResult result);

// Canvases, hit testing and pointer routing. The window front end feeds it the mouse, the UI test
// driver clicks through it too, so both take one path. `engine.System<ui::UISystem>()`.
class UISystem : public EngineSystem {
 public:
  FrameSlot Slot() const override { return FrameSlot::None; }
  void Tick(Engine&) override {}

  // The screen (window) size in pixels; the reference resolution until the front end sets it.
  Vec2 ScreenSize() const { return screenSize_; }
  void SetScreenSize(Vec2 pixels) { screenSize_ = pixels; }

  // Enabled root canvases, bottom to top.
  std::vector<Canvas*> Canvases() const;
  // Every shown node (active, under enabled canvases) in drawing order: canvases bottom to top,
  // each tree depth first, a parent before its children, earlier siblings first. The front end
  // draws the graphics of these in order; the last one under a point is on top.
  std::vector<UIDrawItem> DrawList() const;
  // Topmost raycast target under a screen point, and the control it belongs to. Layout rects are
  // tested; animator poses and rotations are only drawn.
  UIHit Raycast(Vec2 screenPoint) const;

  // ---- pointer (one pointer: the mouse, or a finger) ----
  // Press: pointer-down handlers, the pressed look, a slider jumps to the point, a focused input
  // field loses focus when something else is pressed.
  UIHit PointerDown(Vec2 screenPoint);
  // Drag while pressed: a pressed slider follows.
  void PointerMove(Vec2 screenPoint);
  // Release: pointer-up handlers of the pressed object (wherever the pointer is now); a click when
  // the release is over the control that was pressed.
  ClickResult PointerUp(Vec2 screenPoint);
  // Press and release at one point.
  ClickResult Click(Vec2 screenPoint);
  GameObject* PressedObject() const { return pressed_.Get(); }

  // ---- text entry ----
  InputField* FocusedInput() const;
  void Focus(InputField* field);  // nullptr ends the current edit
  void TypeText(std::string_view utf8);
  void Backspace();
  // Ends the edit of the focused field (its end-edit list runs).
  void SubmitInput();

  // Canvases register while enabled.
  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);

 private:
  std::vector<Ref<Canvas>> canvases_;  // enabled order
  Vec2 screenSize_{1080, 1920};
  Ref<GameObject> pressed_;
  ClickResult pressResult_ = ClickResult::Missed;  // of the last press, when it hit no control
  Ref<InputField> focused_;
};

}  // namespace engine::ui
