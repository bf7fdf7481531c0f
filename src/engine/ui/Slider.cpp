/*
 * Keeps a slider's value within its bounds and shows it through the anchors of a fill and a handle
 * rect. Setters for the value and its limits, and pointer positions by way of SetFromPoint, all
 * end in Store, which clamps, redraws and then notifies listeners if the value changed.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/UIRect.h"

namespace engine::ui {

float Slider::NormalizedValue() const {
  // Written as a negation so that NaN bounds also give 0, as an empty or reversed range does.
  if (!(max_ > min_)) return 0;
  return (value_ - min_) / (max_ - min_);
}

float Slider::Clamped(float v) const {
  // NaN would pass both comparisons below unchanged.
  if (std::isnan(v)) v = min_;
  if (whole_) v = std::nearbyint(v);
  // Not std::clamp: a range set with max below min must not be undefined behaviour.
  if (v < min_) v = min_;
  // Tested last, so max wins when the bounds are reversed.
  if (v > max_) v = max_;
  return v;
}

void Slider::Store(float v, bool notify) {
  const float next = Clamped(v);
  const bool changed = next != value_;
  value_ = next;
  // Runs even for an unchanged value, because a moved limit shifts its share of the range. It
  // precedes the event, so listeners see the new visuals.
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) { Store(v, true); }
void Slider::SetValueWithoutNotify(float v) { Store(v, false); }
void Slider::SetNormalizedValue(float n) { Store(min_ + (max_ - min_) * n, true); }

void Slider::SetMinValue(float v) {
  min_ = v;
  // Clamps the old value again: with 3 in a range of 0 to 10, a new minimum of 5 makes it 5 and
  // notifies.
  Store(value_, true);
}

void Slider::SetMaxValue(float v) {
  max_ = v;
  Store(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
  whole_ = whole;
  Store(value_, true);
}

void Slider::SetFillRect(UIRect* fill) {
  fill_ = fill;
  UpdateVisuals();
}

void Slider::SetHandleRect(UIRect* handle) {
  handle_ = handle;
  UpdateVisuals();
}

UIRect* Slider::FillRect() const { return fill_.Get(); }
UIRect* Slider::HandleRect() const { return handle_.Get(); }

void Slider::UpdateVisuals() {
  const float n = NormalizedValue();
  const bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
  const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  // For n = 0.25 the fill spans 0 to 0.25 with the handle at 0.25; reversed, it spans 0.75 to 1
  // with the handle at 0.75.
  const float lo = reversed ? 1 - n : 0, hi = reversed ? 1 : n, at = reversed ? 1 - n : n;
  if (UIRect* f = fill_.Get()) {
    f->anchorMin = horizontal ? Vec2{lo, 0} : Vec2{0, lo};
    f->anchorMax = horizontal ? Vec2{hi, 1} : Vec2{1, hi};
  }
  if (UIRect* h = handle_.Get()) {
    h->anchorMin = horizontal ? Vec2{at, 0} : Vec2{0, at};
    h->anchorMax = horizontal ? Vec2{at, 1} : Vec2{1, at};
  }
}

void Slider::SetFromPoint(Vec2 screenPoint) {
  const auto* r = GetComponent<UIRect>();
  if (!r) return;
  const Rect rect = r->ScreenRect();
  const bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
  const float extent = horizontal ? rect.Width() : rect.Height();
  // A rect without extent has no usable position and would divide by zero.
  if (extent <= 0) return;
  float n = horizontal ? (screenPoint.x - rect.min.x) / extent : (screenPoint.y - rect.min.y) / extent;
  // A pointer beyond either end of the slider counts as at that end.
  n = n < 0 ? 0 : n > 1 ? 1 : n;
  if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) n = 1 - n;
  SetNormalizedValue(n);
}

}  // namespace engine::ui
