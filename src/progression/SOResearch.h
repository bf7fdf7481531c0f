#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/AssetRegistry.h"
#include "engine/event/Delegate.h"
#include "progression/UpgradeEnums.h"

class SOUpgradeTier;

// One row of a duration table: the step from level n to level n + 1.
struct ResearchTimeReq {
  float seconds = 0.0f;
  float minutes = 0.0f;
  float hours = 0.0f;
};

// A per-level duration table; when a research has one it replaces the duration curve.
class SOResearchRequirements : public engine::Asset {
 public:
  std::vector<ResearchTimeReq> timeReq;

  // Row `level` in seconds. Past the end of the table the last row goes on repeating, so a research
  // never becomes instant because the designers stopped writing rows; an empty table gives 0.
  float GetTimeReqSeconds(int32_t level) const;
};

// One research asset: a value linear in its level, a ruby price and a duration for the next level.
// The upgrade formulas read its level, base value, growth and buff type; the lab reads the rest.
//
// Upgrades link researches by id through AssetRegistry::GetOrCreate<SOResearch>, so whichever data
// file loads first, every link meets the one shared instance; the research loader fills that
// instance in place. Links from a research to other assets are weak: upgrades already hold
// researches, and a research may name itself as its own discount.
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
  int32_t baseRubyCost = 0;
  int32_t rubyIncreasePerLvl = 0;
  float rubyCostExpononent = 1.0f;
  std::shared_ptr<SOResearchRequirements> researchReqs;  // optional: replaces the duration curve
  float baseSecondsReq = 0.0f;
  float secondIncreasePerLvl = 0.0f;
  float secondCostExponent = 1.0f;
  std::weak_ptr<SOUpgradeTier> connectedUpgradeTier;  // optional: offered once this tier is unlocked
  std::weak_ptr<SOResearch> researchRubyDiscount;     // its value: the fraction off the ruby price
  std::weak_ptr<SOResearch> researchTimeDiscount;     // its value: 1.0 leaves the duration, 1.2 takes 20 % off
  engine::Delegate<> onResearchLevel;                 // run-time: after the level rises
  engine::Delegate<> onResearchInProgress;            // run-time: while it runs in a lab slot

  // baseValue + additionPerLevel x level; at level 0 it is baseValue.
  float GetFinalValue() const;
  float GetFinalValue(int32_t levelToGet) const;
  // Ruby price of the next level, less the ruby discount research (none named: nothing off).
  // Never negative, however large the discount.
  int32_t GetRubyCost() const;
  int32_t GetRubyCostBeforeDiscount(int32_t atLevel) const;
  // The highest level a profile can hold: the first whose next step, before the discount, costs the
  // 32-bit maximum. A stored level outside 0..this is not read.
  int32_t GetMaxLevel() const;
  // Duration of the next level in seconds: the table's row when there is a table (no discount),
  // else the curve less the time discount (none named: the curve as it is). Never negative.
  float GetSecondsReq() const;
  // GetSecondsReq before any time discount: the longest the next level can take.
  float GetLongestSecondsReq() const;
  // GetSecondsReq as a countdown text ("2H 05M").
  std::string GetTimeReq() const;
  // The value at that level as text: plain for Addition, "x" + value for Multiply, value x 100 + "%"
  // for a Multiply shown as a percentage.
  std::string GetDisplayText(int32_t levelToGet) const;

  // level + 1, saved under researchID + "-level", then onResearchLevel.
  void IncreaseResearchLevel();
  // The two halves of IncreaseResearchLevel, for a completion that saves the level in one batch with
  // the slot it frees and only then lets the callbacks run.
  void RaiseAndSaveLevel();
  void NotifyLevelRaised() const;
  // level = stored int under researchID + "-level", default 0 (also for a level past GetMaxLevel).
  void LoadResearch();
  void SetResearchInProgress() const;
  // True without a tier; otherwise the tier's unlock flag (a tier of price 0 that was never
  // unlocked answers false).
  bool IsUnlocked() const;
  void ClearDelegates();

  std::string LevelKey() const { return researchID + "-level"; }

 private:
  float SecondsReq(bool discounted) const;
};
