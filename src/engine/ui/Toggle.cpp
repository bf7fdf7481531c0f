/*
 * Holds the switch state and mirrors it onto the checkmark image, which is updated before
 * listeners run, so they find it already matching.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Image.h"

namespace engine::ui {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  UpdateGraphic();
  onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  UpdateGraphic();
}

void Toggle::SetGraphic(Image* checkmark) {
  graphic_ = checkmark;
  UpdateGraphic();
}

void Toggle::UpdateGraphic() {
  if (Image* g = graphic_.Get()) g->SetEnabled(isOn_);
}

}  // namespace engine::ui
