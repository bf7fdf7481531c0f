/*
 * Rewrites the whole label from the total each coin event carries, keeping no count of its own.
 */
#include "services/promo/UIAdPlayerCoinText.h"

#include <string>

void UIAdPlayerCoinText::OnPlayerCoinChanged(const engine::Box& data) {
  // Wide enough for float totals beyond the int range.
  long long value = 0;
  if (const int* i = data.As<int>()) {
    value = *i;
  } else if (const float* f = data.As<float>()) {
    value = static_cast<long long>(*f);  // truncated toward zero
  } else {
    return;
  }
  if (auto* t = coinText.Get()) t->text = "<sprite name=coin> " + std::to_string(value);
}
