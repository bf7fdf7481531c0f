/*
 * Forwards pointer, wheel and typing events to the UI system, turning points from y down to y up.
 * Calls that carry a point first set the engine's screen to the size the point was measured in,
 * and a press flag ties moves and releases to an earlier press.
 */
#include "engine/window/UiInput.h"

#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"
#include "engine/ui/UISystem.h"

namespace engine::window {

namespace {
Vec2 ToUi(Vec2 pixel, float height) { return {pixel.x, height - pixel.y}; }
}  // namespace

void UiInput::PointerDown(Engine& engine, Vec2 pixel, float width, float height) {
  auto& ui = engine.System<ui::UISystem>();
  Screen::Of(engine).SetSize(Vec2{width, height});
  ui.PointerDown(ToUi(pixel, height));
  pressed_ = true;
}

void UiInput::PointerMove(Engine& engine, Vec2 pixel, float width, float height) {
  // Moves with no press held are dropped, so the UI gets drags but no hovering.
  if (!pressed_) return;
  auto& ui = engine.System<ui::UISystem>();
  Screen::Of(engine).SetSize(Vec2{width, height});
  ui.PointerMove(ToUi(pixel, height));
}

void UiInput::PointerUp(Engine& engine, Vec2 pixel, float width, float height) {
  // A release whose press never came through PointerDown, such as one begun on the window's
  // letterbox bars, ends here.
  if (!pressed_) return;
  pressed_ = false;
  auto& ui = engine.System<ui::UISystem>();
  Screen::Of(engine).SetSize(Vec2{width, height});
  ui.PointerUp(ToUi(pixel, height));
}

void UiInput::Wheel(Engine& engine, Vec2 pixel, float notches, float width, float height) {
  auto& ui = engine.System<ui::UISystem>();
  Screen::Of(engine).SetSize(Vec2{width, height});
  ui.Wheel(ToUi(pixel, height), notches);
}

void UiInput::TextTyped(Engine& engine, std::string_view utf8) { engine.System<ui::UISystem>().TypeText(utf8); }

void UiInput::Backspace(Engine& engine) { engine.System<ui::UISystem>().Backspace(); }

void UiInput::Submit(Engine& engine) { engine.System<ui::UISystem>().SubmitInput(); }

}  // namespace engine::window
