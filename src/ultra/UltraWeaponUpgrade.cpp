/*
 * Turns a stat's fields into its value, its display text and its core price. GetMaxLevel feeds
 * GetCoreCost into the level search, so a change to the price formula moves the level cap too.
 */
#include "ultra/UltraWeaponUpgrade.h"

#include <algorithm>

#include "engine/math/Numeric.h"
#include "engine/text/Format.h"
#include "progression/LevelLimit.h"

float UltraWeaponUpgrade::GetValueAtLevel(int32_t level) const {
  return upgradeBaseValue + upgradeValueIncreasePerLvl * static_cast<float>(level);
}

std::string UltraWeaponUpgrade::GetValueString(int32_t level) const {
  const float value = GetValueAtLevel(level);
  if (upgradeDisplayType == UpgradeDisplayType::Percentage) return engine::FormatFloat(value * 100.0f) + "%";
  return engine::FormatFloat(value);
}

int32_t UltraWeaponUpgrade::GetMaxLevel() const {
  return FirstLevelPricedAtLimit(1, [this](int32_t level) { return GetCoreCost(level); });
}

int32_t UltraWeaponUpgrade::GetCoreCost(int32_t level) const {
  const float growth = engine::PowF(upgradeCostIncreaseFactor, static_cast<float>(level));
  // The level counts twice, as exponent and as multiplier: base 10, step 2 and factor 1.5 at level
  // 2 give 10 + (2 x 2.25) x 2 = 19.
  const float price = upgradeBaseCost + (upgradeCostIncreasePerLvl * growth) * static_cast<float>(level);
  // A negative price would pay the player for buying.
  return std::max(engine::TruncToInt(price), 0);
}
