#pragma once
#include "engine/event/ResponseList.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class UIRect;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A bar: the value always lies in [min, max] (whole numbers when asked). `onValueChanged` runs
// when the stored value changes. The fill rect (and handle) are re-anchored to the value, so the
// front end only draws images. Game bars are display-only: builders make them non-interactable.
class Slider : public Selectable {
 public:
  ResponseList<float> onValueChanged;
  SliderDirection direction = SliderDirection::LeftToRight;

  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  float Value() const { return value_; }
  bool WholeNumbers() const { return whole_; }
  // 0 at min, 1 at max (0 when the range is empty).
  float NormalizedValue() const;

  // Changing the range or the rounding re-clamps the value (and notifies if it moved).
  void SetMinValue(float v);
  void SetMaxValue(float v);
  void SetWholeNumbers(bool whole);
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  void SetNormalizedValue(float n);

  void SetFillRect(UIRect* fill);
  void SetHandleRect(UIRect* handle);
  UIRect* FillRect() const;
  UIRect* HandleRect() const;
  bool TakesDrag() const override { return true; }

 protected:
  void OnPress(Vec2 screenPoint) override { SetFromPoint(screenPoint); }
  void OnDrag(Vec2 screenPoint) override { SetFromPoint(screenPoint); }

 private:
  float Clamped(float v) const;
  void Store(float v, bool notify);
  void SetFromPoint(Vec2 screenPoint);
  void UpdateVisuals();

  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_ = false;
  Ref<UIRect> fill_, handle_;
};

}  // namespace engine::ui
