#pragma once
#include <set>

#include "engine/math/Vec.h"

namespace engine {

// Keyboard and mouse state of the current frame. The window front end (or a test) fills it before a
// frame; the per-frame flags are cleared at the end of the frame.
class Input {
 public:
  // Keys are named by their upper-case character ('K', 'C', 'B') or an engine key code.
  bool GetKeyDown(int key) const { return keysDown_.count(key) > 0; }
  bool GetKey(int key) const { return keysHeld_.count(key) > 0; }
  bool GetMouseButtonDown(int button) const { return button == 0 && mouseDown_; }
  bool GetMouseButtonUp(int button) const { return button == 0 && mouseUp_; }
  bool GetMouseButton(int button) const { return button == 0 && mouseHeld_; }
  Vec2 MousePosition() const { return mousePosition_; }  // screen pixels, origin bottom left

  void PressKey(int key) { keysDown_.insert(key); keysHeld_.insert(key); }
  void ReleaseKey(int key) { keysHeld_.erase(key); }
  void SetMousePosition(Vec2 p) { mousePosition_ = p; }
  void PressMouse() { mouseDown_ = true; mouseHeld_ = true; }
  void ReleaseMouse() { mouseUp_ = true; mouseHeld_ = false; }
  void EndFrame() { keysDown_.clear(); mouseDown_ = mouseUp_ = false; }

 private:
  std::set<int> keysDown_, keysHeld_;
  Vec2 mousePosition_;
  bool mouseDown_ = false, mouseUp_ = false, mouseHeld_ = false;
};

}  // namespace engine
