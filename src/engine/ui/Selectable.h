#pragma once
#include "engine/core/GameObject.h"

namespace engine::ui {

class Image;
class UISystem;

// Base of the controls that take clicks: an interactable flag and a colour tint of a target image.
class Selectable : public Component {
 public:
  // Looked up every frame or draw: found without a dynamic_cast (see FastLookup).
  using FastLookupKind = Selectable;
  uint32_t FastLookupKinds() const override { return Component::FastLookupKinds() | FastLookupBit<Selectable>(); }
  bool interactable = true;
  bool tint = true;  // false: the target image keeps its own colour
  // Drawn as not interactable, yet still clicked: a buy button the wallet cannot pay, whose press
  // says why instead of doing nothing.
  bool dimmed = false;
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.6f, 0.6f, 0.6f, 0.6f};

  // The image tinted by the state; by default the Image on the control's own object.
  Image* TargetGraphic() const;
  void SetTargetGraphic(Image* image);

  // Interactable, enabled and switched on.
  bool IsInteractable() const { return interactable && IsActiveAndEnabled(); }
  bool IsPressed() const { return pressed_; }
  Color CurrentTint() const;
  // A control that follows a drag itself (a slider) keeps a scroll view around it from dragging.
  virtual bool TakesDrag() const { return false; }

 protected:
  // Pointer events from UISystem, only while interactable. Points are in screen pixels.
  virtual void OnPress(Vec2 /*screenPoint*/) {}
  virtual void OnDrag(Vec2 /*screenPoint*/) {}
  virtual void OnClick() {}
  void OnDisable() override { pressed_ = false; }

 private:
  friend class UISystem;
  Ref<Image> target_;
  bool hasTarget_ = false;
  bool pressed_ = false;
};

}  // namespace engine::ui
