#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

// Outcome of a driver action: ok, or one line saying why not.
struct UIResult {
  bool ok = true;
  std::string error;
  explicit operator bool() const { return ok; }
  static UIResult Ok() { return {}; }
  static UIResult Fail(std::string why) { return {false, std::move(why)}; }
};

// UI automation for end-to-end tests and the --script mode. Controls are named by path from a
// root object ("Canvas/GameOver/HomeBtn"), looked up in the kept-across-scenes set, then the loaded
// scene. Clicks go through UISystem at the centre of the control's rect, exactly as a mouse
// click would: an overlay on top blocks them and the driver says so.
class ScrollRect;

class UIDriver {
 public:
  explicit UIDriver(Engine& engine) : engine_(&engine) {}

  GameObject* Find(std::string_view path) const;
  // Found, active in the hierarchy, and not under a disabled canvas.
  bool IsShown(std::string_view path) const;
  bool IsInteractable(std::string_view path) const;
  // Centre of the object's rect in screen pixels.
  std::optional<Vec2> ScreenCentre(std::string_view path) const;

  // Fails (without clicking) when the object is missing, hidden, not a control, scrolled out of its
  // scroll view at its centre, covered by another object there, or not interactable.
  UIResult Click(std::string_view path);
  // Press and hold at the control's centre (pointer-down handlers run); Release lets go there.
  UIResult PressHold(std::string_view path);
  UIResult Release(std::string_view path);
  // Drags the scroll view at or above `path` as a player's swipes would (through UISystem, from
  // inside the viewport), by `amount` layout pixels down the list (negative: up; a view that only
  // scrolls sideways: to the right). Stops at the ends, as a player would.
  UIResult Scroll(std::string_view path, float amount);
  // Swipes the nearest scroll view above the control until the control is fully in view; fails
  // when it cannot be (larger than the viewport, or the list ends first).
  UIResult ScrollTo(std::string_view path);
  // Focuses the input field by a click, replaces its text by typing, and submits (end-edit runs).
  UIResult SetInput(std::string_view path, std::string_view text);

  // The text of the object's Text, else its input field's text, else the first shown Text below it.
  std::optional<std::string> Text(std::string_view path) const;

  // Stepping the engine.
  void WaitFrames(int frames);
  void WaitSeconds(float realSeconds);
  // Steps frames until the condition holds; false if `maxSeconds` of real frame time passed first.
  bool WaitUntil(const std::function<bool()>& condition, float maxSeconds);
  bool WaitUntilShown(std::string_view path, float maxSeconds);

  // Paths of the shown controls, top canvas first: for error messages and exploring a screen.
  std::vector<std::string> ShownControls() const;
  static std::string PathOf(const GameObject& object);

 private:
  UIResult Reach(std::string_view path, const char* action, GameObject*& out, Vec2& point) const;
  // Swipes `view` until its position has moved by `delta` (layout pixels, clamped to its range).
  UIResult Swipe(ScrollRect& view, Vec2 delta, const std::string& what);
  Engine* engine_;
};

}  // namespace engine::ui
