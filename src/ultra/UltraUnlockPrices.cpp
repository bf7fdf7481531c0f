/*
 * Bounds-checked table lookup: 0 unlocked gives 5, 10 gives 10000, 11 gives nullopt.
 */
#include "ultra/UltraUnlockPrices.h"

std::optional<int32_t> UltraUnlockPrice(int numUnlocked) {
  if (numUnlocked < 0 || static_cast<size_t>(numUnlocked) >= kUltraWeaponCosts.size()) return std::nullopt;
  return kUltraWeaponCosts[static_cast<size_t>(numUnlocked)];
}
