#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class Canvas;
class InputField;
class ScrollRect;

// One shown UI node in drawing order (see UISystem::DrawList).
struct UIDrawItem {
  GameObject* object = nullptr;  // for immediate use: valid until the hierarchy changes
  Canvas* canvas = nullptr;      // its root canvas
  Rect screenRect{};             // layout rect, screen pixels (origin bottom left, y up)
  UIXform xform{};               // animator poses and z rotations of the node and its parents, screen pixels
  float alpha = 1;               // product of the animator pose alphas of the node and its parents
  int depth = 0;                 // 0 for the canvas object
  // Under a scroll view: drawn and hit only inside `clip` (screen pixels; the viewports above it
  // intersected). `drawClip` is the same box as drawn, with the viewports' animator poses.
  bool clipped = false;
  Rect clip{};
  Rect drawClip{};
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

  // Enabled root canvases, bottom to top.
  std::vector<Canvas*> Canvases() const;
  // Every shown node (active, under enabled canvases) in drawing order: canvases bottom to top,
  // each tree depth first, a parent before its children, earlier siblings first. The front end
  // draws the graphics of these in order; the last one under a point is on top.
  std::vector<UIDrawItem> DrawList() const;
  // Topmost raycast target under a screen point, and the control it belongs to. Layout rects are
  // tested; animator poses and rotations are only drawn. A node under a scroll view is hit only
  // inside the viewport.
  UIHit Raycast(Vec2 screenPoint) const;

  // ---- pointer (one pointer: the mouse, or a finger) ----
  // Press: pointer-down handlers, the pressed look, a slider jumps to the point, a focused input
  // field loses focus when something else is pressed.
  UIHit PointerDown(Vec2 screenPoint);
  // Drag while pressed: a pressed slider follows. A press inside a scroll view that moves past the
  // view's drag threshold becomes a drag of that view: the pressed control is let go without a
  // click (its pointer-up handlers run) and the content follows the pointer.
  void PointerMove(Vec2 screenPoint);
  // Release: pointer-up handlers of the pressed object (wherever the pointer is now); a click when
  // the release is over the control that was pressed. Ends a drag (Missed: no click).
  ClickResult PointerUp(Vec2 screenPoint);
  // Mouse wheel over a point: the scroll view under it scrolls (positive notches: down the list).
  // False when no scroll view is there.
  bool Wheel(Vec2 screenPoint, float notches);
  // The nearest enabled scroll view at or above `object`, or nullptr.
  static ScrollRect* ScrollViewOf(const GameObject& object);
  ScrollRect* DraggedScrollView() const;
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
  Ref<GameObject> pressed_;
  ClickResult pressResult_ = ClickResult::Missed;  // of the last press, when it hit no control
  Ref<ScrollRect> scrollPress_;                    // the scroll view under the press, until it drags or lets go
  Vec2 pressPoint_{};
  bool scrolling_ = false;
  Ref<InputField> focused_;
};

}  // namespace engine::ui
