/*
 * Picks the image a control tints and the colour for its state, where disabled or dimmed outranks
 * pressed.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/Image.h"

namespace engine::ui {

// A target explicitly set to null stays null instead of falling back to the own Image.
Image* Selectable::TargetGraphic() const { return hasTarget_ ? target_.Get() : GetComponent<Image>(); }

void Selectable::SetTargetGraphic(Image* image) {
  target_ = image;
  hasTarget_ = true;
}

Color Selectable::CurrentTint() const {
  if (!IsInteractable() || dimmed) return disabledColor;
  return pressed_ ? pressedColor : normalColor;
}

}  // namespace engine::ui
