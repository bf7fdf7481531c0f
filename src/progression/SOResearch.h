#pragma once
#include <cstdint>
#include <string>

#include "engine/data/AssetRegistry.h"
#include "progression/UpgradeEnums.h"

// One research asset. The upgrade formulas read its level, base value, growth and buff type; the lab
// adds prices, durations and callbacks on top of these fields.
//
// Upgrades link researches by id through AssetRegistry::GetOrCreate<SOResearch>, so whichever data
// file loads first, every link meets the one shared instance. A loader must fill that instance in
// place rather than replace it. Links from a research back to other assets (its discount researches,
// its upgrade tier) should be weak: upgrades already hold researches, and a research may name itself.
class SOResearch : public engine::Asset {
 public:
  std::string researchID;
  std::string researchName;
  int32_t level = 0;     // run-time: completed levels, loaded from researchID + "-level"
  int32_t maxLevel = 0;  // unread: research has no level cap
  float baseValue = 0.0f;
  float additionPerLevel = 0.0f;
  BuffType buffType = BuffType::Multiply;
  UpgradeDisplayType displayType = UpgradeDisplayType::Decimal;

  // baseValue + additionPerLevel x level; at level 0 it is baseValue.
  float GetFinalValue() const;
  float GetFinalValue(int32_t levelToGet) const;

  // level = stored int under researchID + "-level", default 0.
  void LoadResearch();
  std::string LevelKey() const { return researchID + "-level"; }
};
