#pragma once
#include "engine/event/ResponseList.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Image;

// An on/off switch. `onValueChanged` runs only when the state actually changes; a click flips it.
// The checkmark image is enabled while on.
class Toggle : public Selectable {
 public:
  ResponseList<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  void SetGraphic(Image* checkmark);

 protected:
  void OnClick() override { SetIsOn(!isOn_); }

 private:
  void UpdateGraphic();
  bool isOn_ = false;
  Ref<Image> graphic_;
};

}  // namespace engine::ui
