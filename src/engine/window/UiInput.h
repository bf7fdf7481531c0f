#pragma once
#include <string_view>

#include "engine/math/Vec.h"

namespace engine {
class Engine;
}

namespace engine::window {

// Routes the window's mouse and typing to the UI system: the same calls the UI test driver makes.
// A press that moves drags the scroll view under it (see UISystem::PointerMove).
// Points arrive in renderer pixels, y down; the UI wants y up.
class UiInput {
 public:
  void PointerDown(Engine& engine, Vec2 pixel, float width, float height);
  void PointerMove(Engine& engine, Vec2 pixel, float width, float height);
  void PointerUp(Engine& engine, Vec2 pixel, float width, float height);
  // The wheel over a point: `notches` > 0 when turned towards the user (down the list).
  void Wheel(Engine& engine, Vec2 pixel, float notches, float width, float height);
  void TextTyped(Engine& engine, std::string_view utf8);
  void Backspace(Engine& engine);
  void Submit(Engine& engine);

 private:
  bool pressed_ = false;
};

}  // namespace engine::window
