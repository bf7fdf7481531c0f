/*
 * Computes an upgrade's value, prices and value text from a level that callers pass in.
 * GetValueAtLevel folds in the buff lists and the connected research at the time of the call, so a
 * change to either shows in the next call with nothing to refresh. The discount research acts on
 * ruby prices only.
 */
#include "progression/SOUpgrades.h"

#include <algorithm>

#include "engine/math/Numeric.h"
#include "engine/text/Format.h"
#include "progression/LevelLimit.h"

namespace {

float Sum(const std::vector<float>& values) {
  float total = 0.0f;
  for (float v : values) total += v;
  return total;
}

void RemoveFirst(std::vector<float>& values, float num) {
  // The comparison is exact, so the caller must pass the very number it added. One element goes
  // per call: two equal buffs take two removals.
  auto it = std::find(values.begin(), values.end(), num);
  if (it != values.end()) values.erase(it);
}

}  // namespace

int32_t CoinPriceAtLevel(float costRateOfGrowth, int32_t baseUpgradeCost, int32_t level) {
  // Growth 1.5 and base 10 at level 2 give 22.5, cut to 22.
  const float price = engine::PowF(costRateOfGrowth, static_cast<float>(level)) * static_cast<float>(baseUpgradeCost);
  return std::max(engine::TruncToInt(price), 0);
}

float SOUpgrades::GetValueAtLevel(int32_t lvl) const {
  if (lvl == 0) return 0.0f;
  const float additions = Sum(buffAdditions);
  const float multipliers = Sum(buffMultipliers);  // summed on purpose, not multiplied
  // Base 1, increase 0.5 and level 4 give v = 3. A multiplying research of 1.5 makes it 4.5,
  // additions of 2 make it 6.5, and multipliers 1.5 and 0.5 sum to 2, giving 13.
  float v = baseValue + increasePerLvl * static_cast<float>(lvl);
  if (connectedResearch) {
    const float r = connectedResearch->GetFinalValue();
    if (connectedResearch->buffType == BuffType::Addition) {
      v = v + r;
    } else {
      // A multiplying research below 1 cannot lower the value.
      v = v * std::max(r, 1.0f);
    }
  }
  const float result = additions + v;
  // An empty multiplier list sums to 0, which must not wipe out the value.
  return multipliers > 0.0f ? multipliers * result : result;
}

int32_t SOUpgrades::GetCostAtLevel(int32_t currLvl) const {
  return CoinPriceAtLevel(costRateOfGrowth, baseUpgradeCost, currLvl);
}

int32_t SOUpgrades::GetRubyCostBeforeDiscount(int32_t currLvl) const {
  const float g = engine::PowF(rubyRateOfGrowth, static_cast<float>(std::max(currLvl, 1) - 1));
  const float p = ((g * static_cast<float>(rubyUpgradeCostAddition)) * static_cast<float>(currLvl)) +
                  static_cast<float>(baseRubyUpgradeCost);
  return engine::TruncToInt(p);
}

int32_t SOUpgrades::GetMaxRubyLevel() const {
  return FirstLevelPricedAtLimit(0, [this](int32_t lvl) { return GetRubyCostBeforeDiscount(lvl); });
}

int32_t SOUpgrades::GetMaxCoinLevel() const {
  return FirstLevelPricedAtLimit(0, [this](int32_t lvl) { return GetCostAtLevel(lvl); });
}

int32_t SOUpgrades::GetRubyCostAtLevel(int32_t currLvl) const {
  const int32_t c = GetRubyCostBeforeDiscount(currLvl);
  // No discount research named: nothing is taken off.
  const float d = discountResearch ? discountResearch->GetFinalValue() : 0.0f;
  const int32_t price = engine::SaturatingSub(c, engine::TruncToInt(d * static_cast<float>(c)));
  // A discount above 1 would make the price negative and pay the player for buying.
  return std::max(price, 0);
}

std::string SOUpgrades::ReturnCurrValue(int32_t level) const {
  switch (displayType) {
    case UpgradeDisplayType::Decimal:
      return engine::FormatPattern(GetValueAtLevel(level), "0.##");
    case UpgradeDisplayType::Percentage:
      return engine::FormatPattern(GetValueAtLevel(level) * 100.0f, "0.##") + "%";
  }
  // Reached only when displayType holds neither enumerator.
  return "";
}

void SOUpgrades::RemoveBuffMultiplier(float num) { RemoveFirst(buffMultipliers, num); }

void SOUpgrades::RemoveBuffAddition(float num) { RemoveFirst(buffAdditions, num); }

void SOUpgrades::ResetBuff() {
  buffMultipliers = {};
  buffAdditions = {};
}
