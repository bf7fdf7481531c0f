#pragma once
#include <cstdint>
#include <string>

#include "progression/UpgradeEnums.h"

// One of an ultra weapon's three stats: a value that grows by a fixed step per level and a core
// price that grows geometrically. Levels start at 1 and end where the price reaches the int32 limit.
struct UltraWeaponUpgrade {
  std::string upgradeName;
  float upgradeBaseValue = 0.0f;            // value at level 0 (never in use: levels start at 1)
  float upgradeValueIncreasePerLvl = 0.0f;  // added per level
  float upgradeBaseCost = 0.0f;             // fixed part of the core price
  float upgradeCostIncreasePerLvl = 0.0f;   // scale of the growing part
  float upgradeCostIncreaseFactor = 1.0f;   // growth of the growing part per level
  UpgradeDisplayType upgradeDisplayType = UpgradeDisplayType::Decimal;

  // upgradeBaseValue + upgradeValueIncreasePerLvl x level.
  float GetValueAtLevel(int32_t level) const;
  // The value in the default float text; percentages x100 followed by "%".
  std::string GetValueString(int32_t level) const;
  // Core price of the next level while the stat stands at `level`:
  // trunc(base + perLvl x factor^level x level), saturating at the int32 limits, never negative.
  int32_t GetCoreCost(int32_t level) const;
  // The highest level a profile can hold: the first whose next step costs the 32-bit maximum.
  int32_t GetMaxLevel() const;
};
