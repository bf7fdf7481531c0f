/*
 * Turns a research's level into its value, ruby price, duration and display texts, and keeps that
 * level in the save store. LoadResearch fills the level that price, duration and value read, so it
 * has to run before them. The two discounts are themselves researches, so their effect follows
 * their own current level.
 */
#include "progression/SOResearch.h"

#include <algorithm>
#include <cmath>

#include "core/TimeStringFormatter.h"
#include "engine/core/Engine.h"
#include "engine/math/Numeric.h"
#include "engine/save/SaveStore.h"
#include "engine/text/Format.h"
#include "progression/LevelLimit.h"
#include "progression/SOUpgradeTier.h"

float SOResearchRequirements::GetTimeReqSeconds(int32_t level) const {
  if (timeReq.empty()) return 0.0f;
  // With 3 rows, level 7 reads row 2 and a negative level reads row 0. The empty test above keeps
  // size() - 1 from wrapping around.
  const size_t row = std::min(static_cast<size_t>(std::max(level, 0)), timeReq.size() - 1);
  const ResearchTimeReq& r = timeReq[row];
  return ((r.seconds + 0.0f) + r.minutes * 60.0f) + r.hours * 3600.0f;
}

float SOResearch::GetFinalValue() const { return GetFinalValue(level); }

float SOResearch::GetFinalValue(int32_t levelToGet) const {
  return baseValue + additionPerLevel * static_cast<float>(levelToGet);
}

int32_t SOResearch::GetRubyCostBeforeDiscount(int32_t atLevel) const {
  // Levels 0 and 1 both use power 0. With base 100, increase 10 and exponent 1.5, level 0 costs
  // 100, level 1 costs 110, and level 3 costs 2.25 x 10 x 3 + 100 = 167.5, cut to 167.
  const float g = engine::PowF(rubyCostExpononent, static_cast<float>(std::max(atLevel, 1) - 1));
  const float p = ((g * static_cast<float>(rubyIncreasePerLvl)) * static_cast<float>(atLevel)) +
                  static_cast<float>(baseRubyCost);
  return engine::TruncToInt(p);
}

int32_t SOResearch::GetMaxLevel() const {
  // Uses the price before discount, so the limit depends on this asset's data alone and not on
  // whether the discount research has loaded its level.
  return FirstLevelPricedAtLimit(0, [this](int32_t lvl) { return GetRubyCostBeforeDiscount(lvl); });
}

int32_t SOResearch::GetRubyCost() const {
  const int32_t c = GetRubyCostBeforeDiscount(level);
  const auto discount = researchRubyDiscount.lock();
  const float d = discount ? discount->GetFinalValue() : 0.0f;
  // A discount of 0.25 on 200 takes 50 off and leaves 150.
  const int32_t price = engine::SaturatingSub(c, engine::TruncToInt(d * static_cast<float>(c)));
  // A discount above 1 would pay the player for researching.
  return std::max(price, 0);
}

float SOResearch::GetSecondsReq() const { return SecondsReq(true); }

float SOResearch::GetLongestSecondsReq() const { return SecondsReq(false); }

float SOResearch::SecondsReq(bool discounted) const {
  float seconds = 0.0f;
  if (researchReqs) {
    // A table row ignores the flag, so GetSecondsReq and GetLongestSecondsReq then agree.
    seconds = researchReqs->GetTimeReqSeconds(level);
  } else {
    const float s = baseSecondsReq + ((secondIncreasePerLvl *
                                       engine::PowF(secondCostExponent, static_cast<float>(std::max(level, 1) - 1))) *
                                      static_cast<float>(level));
    const auto discount = researchTimeDiscount.lock();
    // The neutral value here is 1, not 0 as for the ruby discount.
    float d = discount ? discount->GetFinalValue() : 1.0f;
    // The longest leaves out a discount that shortens it (one below 1 lengthens it and stays).
    if (!discounted) d = std::min(d, 1.0f);
    // With s = 100, a discount of 1.2 gives 80 and one of 0.9 gives 110.
    seconds = s - s * (d - 1.0f);
  }
  // A time discount of 2 or more would give a negative duration, i.e. a completion in the past.
  return std::isnan(seconds) ? 0.0f : std::max(seconds, 0.0f);
}

std::string SOResearch::GetTimeReq() const {
  return TimeStringFormatter::FormatTime(engine::TimeSpan::FromSeconds(static_cast<double>(GetSecondsReq())));
}

std::string SOResearch::GetDisplayText(int32_t levelToGet) const {
  const float x = GetFinalValue(levelToGet);
  if (buffType == BuffType::Addition) return engine::FormatFloat(x);
  if (displayType == UpgradeDisplayType::Percentage) return engine::FormatFloat(x * 100.0f) + "%";
  return "x" + engine::FormatFloat(x);
}

void SOResearch::IncreaseResearchLevel() {
  RaiseAndSaveLevel();
  NotifyLevelRaised();
}

void SOResearch::RaiseAndSaveLevel() {
  const int32_t next = engine::SaturatingAdd(level, 1);
  engine::Engine::Current().save().Save<int32_t>(LevelKey(), next);
  level = next;  // only once stored, so a failed write leaves memory as the store has it
}

void SOResearch::NotifyLevelRaised() const {
  if (onResearchLevel.HasSubscribers()) onResearchLevel.Invoke();
}

void SOResearch::LoadResearch() {
  level = engine::Engine::Current().save().LoadInRange<int32_t>(LevelKey(), 0, 0, GetMaxLevel());
}

void SOResearch::SetResearchInProgress() const {
  if (onResearchInProgress.HasSubscribers()) onResearchInProgress.Invoke();
}

bool SOResearch::IsUnlocked() const {
  // A tier link that was named but reads absent counts as no tier: the research stays offered.
  const auto tier = connectedUpgradeTier.lock();
  return !tier || tier->isUnlocked;
}

void SOResearch::ClearDelegates() {
  onResearchInProgress.Clear();
  onResearchLevel.Clear();
}
