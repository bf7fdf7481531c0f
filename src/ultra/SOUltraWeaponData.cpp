/*
 * Looks up a stat by position and answers null for an index out of range.
 */
#include "ultra/SOUltraWeaponData.h"

const UltraWeaponUpgrade* SOUltraWeaponData::Upgrade(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= upgradeWeaponUpgrades.size()) return nullptr;
  return &upgradeWeaponUpgrades[static_cast<size_t>(index)];
}
