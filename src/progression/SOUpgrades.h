#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/AssetRegistry.h"
#include "progression/SOResearch.h"
#include "progression/UpgradeEnums.h"

class UpgradeGameplayData;

// One upgrade: a value that grows with its level, a coin price curve for levels bought during a run
// and a ruby price curve for permanent levels bought in the workshop. Cards and the super factory
// push temporary buffs onto the shared asset; the value folds them in.
class SOUpgrades : public engine::Asset {
 public:
  // Run-time: the current run's record. Held weak because the record holds this asset; it reads
  // absent before the first run and once the run's stats are gone.
  std::weak_ptr<UpgradeGameplayData> connectedGameplayData;
  UpgradeDisplayType displayType = UpgradeDisplayType::Decimal;
  std::string upgradeID;
  std::string upgradeName;
  std::string upgradeDesc;
  std::vector<float> buffMultipliers;  // run-time
  std::vector<float> buffAdditions;    // run-time
  int32_t baseLevel = 0;
  int32_t baseUpgradeCost = 0;
  float costRateOfGrowth = 1.0f;
  float baseValue = 0.0f;
  float increasePerLvl = 0.0f;
  int32_t baseRubyUpgradeCost = 0;
  int32_t rubyUpgradeCostAddition = 0;
  float rubyRateOfGrowth = 1.0f;
  std::shared_ptr<SOResearch> connectedResearch;  // optional: changes the value
  std::shared_ptr<SOResearch> discountResearch;   // fraction taken off the ruby price

  // 0 at level 0 whatever the buffs and research. Otherwise (v + research) with the summed additions
  // added, times the summed multipliers when that sum is above 0.
  float GetValueAtLevel(int32_t lvl) const;
  // Coin price of the next level bought from currLvl. Never negative.
  int32_t GetCostAtLevel(int32_t currLvl) const;
  // Ruby price of the step currLvl -> currLvl + 1, less the discount research. Never negative.
  int32_t GetRubyCostAtLevel(int32_t currLvl) const;
  int32_t GetRubyCostBeforeDiscount(int32_t currLvl) const;
  // The highest permanent level a profile can hold: the first whose next step, before the discount,
  // costs the 32-bit maximum. A stored level outside 0..this is not read.
  int32_t GetMaxRubyLevel() const;
  // The same for a run level and its coin price.
  int32_t GetMaxCoinLevel() const;
  // The value as text: "0.##", or x100 "0.##" + "%" for percentages.
  std::string ReturnCurrValue(int32_t level) const;

  void AddBuffMultiplier(float num) { buffMultipliers.push_back(num); }
  void AddBuffAddition(float num) { buffAdditions.push_back(num); }
  void RemoveBuffMultiplier(float num);  // first equal element, if any
  void RemoveBuffAddition(float num);
  void ResetBuff();
  void SetUpgradeData(const std::shared_ptr<UpgradeGameplayData>& data) { connectedGameplayData = data; }
};

// Coin price formula shared by the asset and the run record.
int32_t CoinPriceAtLevel(float costRateOfGrowth, int32_t baseUpgradeCost, int32_t level);
