#pragma once
#include <cstdint>
#include <limits>

// The first level from `from` on whose price reaches the int32 maximum, for a price that never falls
// as the level rises: no wallet pays more, so no profile climbs past it. The int32 maximum when no
// level is priced that high.
template <class Price>
int32_t FirstLevelPricedAtLimit(int32_t from, Price price) {
  constexpr int32_t kLimit = std::numeric_limits<int32_t>::max();
  if (price(kLimit) < kLimit) return kLimit;
  int32_t low = from, high = kLimit;  // the answer lies in low..high
  while (low < high) {
    const int32_t mid = low + (high - low) / 2;
    if (price(mid) >= kLimit)
      high = mid;
    else
      low = mid + 1;
  }
  return low;
}
