/*
 * Checks the value, coin price, ruby price, highest level and display text of a single SOUpgrades
 * object. A value starts from the linear base, then takes the connected research, the run's
 * additions and last the sum of the multipliers. Coin prices grow by a plain power, while ruby
 * prices also have an addition per level and a discount research. Tests change the fields of one
 * upgrade step by step, so settings made early in a test still hold further down unless they are
 * replaced.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "progression/UpgradeTestData.h"

using upgrade_test::MakeResearch;
using upgrade_test::MakeUpgrade;

namespace {

class SOUpgradesTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  // Worth 10 + 2 x level before buffs, so 16 at level 3, the figure most value tests start from.
  std::shared_ptr<SOUpgrades> upgrade = MakeUpgrade("OFF001", 10.0f, 2.0f);
};

// The order of the steps matters: 16 x 1.5 = 24 from research, + 5 = 29 from the addition, then x
// (1.5 + 0.5) = 58. Adding before the research factor would give 31.5 instead of 29.
TEST_F(SOUpgradesTest, ValueFollowsTheWorkedExample) {
  EXPECT_FLOAT_EQ(upgrade->GetValueAtLevel(3), 16.0f);
  upgrade->connectedResearch = MakeResearch(1.5f);
  EXPECT_FLOAT_EQ(upgrade->GetValueAtLevel(3), 24.0f);
  upgrade->AddBuffAddition(5.0f);
  EXPECT_FLOAT_EQ(upgrade->GetValueAtLevel(3), 29.0f);
  upgrade->AddBuffMultiplier(1.5f);
  upgrade->AddBuffMultiplier(0.5f);
  EXPECT_FLOAT_EQ(upgrade->GetValueAtLevel(3), 58.0f);  // multipliers summed to 2, not multiplied to 0.75
}

// Level 0 skips the whole calculation. Run through the steps, it would give (10 + 3 + 5) x 2 = 36.
TEST_F(SOUpgradesTest, LevelZeroIsZeroWhateverTheBuffsAndResearch) {
  upgrade->connectedResearch = MakeResearch(3.0f, 0.0f, BuffType::Addition);
  upgrade->AddBuffAddition(5.0f);
  upgrade->AddBuffMultiplier(2.0f);
  EXPECT_EQ(upgrade->GetValueAtLevel(0), 0.0f);
}

TEST_F(SOUpgradesTest, MultiplierSums) {
  struct Case {
    std::vector<float> multipliers;
    float expected;  // base value at level 3 is 16
  };
  const Case cases[] = {
      {{}, 16.0f},             // empty list leaves it
      {{0.5f}, 8.0f},          // halves
      {{1.5f, 0.5f}, 32.0f},   // doubles
      {{1.0f, -1.0f}, 16.0f},  // a sum of exactly 0 leaves it
      {{-0.5f}, 16.0f},        // a negative sum leaves it
  };
  for (const Case& c : cases) {
    // Assigning the list replaces it, so no multiplier carries over from the case before.
    upgrade->buffMultipliers = c.multipliers;
    EXPECT_FLOAT_EQ(upgrade->GetValueAtLevel(3), c.expected) << "multipliers of size " << c.multipliers.size();
  }
}

// A Multiply research acts only above 1: a value of 0.8 would otherwise lower 16 to 12.8. An
// Addition research is added before the buffs. The research's own level counts too: 1 + 2 x 0.25 =
// 1.5 gives 24.
TEST_F(SOUpgradesTest, ResearchActsByItsBuffType) {
  upgrade->connectedResearch = MakeResearch(0.8f);  // Multiply below 1: no effect
  EXPECT_FLOAT_EQ(upgrade->GetValueAtLevel(3), 16.0f);
  upgrade->connectedResearch = MakeResearch(1.25f);
  EXPECT_FLOAT_EQ(upgrade->GetValueAtLevel(3), 20.0f);
  upgrade->connectedResearch = MakeResearch(1.0f, 0.25f, BuffType::Multiply, 2);  // value 1.5 from its level
  EXPECT_FLOAT_EQ(upgrade->GetValueAtLevel(3), 24.0f);
  upgrade->connectedResearch = MakeResearch(3.0f, 0.0f, BuffType::Addition);
  upgrade->AddBuffAddition(1.0f);
  upgrade->AddBuffMultiplier(2.0f);
  EXPECT_FLOAT_EQ(upgrade->GetValueAtLevel(3), 40.0f);                        // ((16 + 3) + 1) x 2
  upgrade->connectedResearch = MakeResearch(0.0f, 0.0f, BuffType::Addition);  // level 0 research adds its base 0
  // Drops the addition of 1 and the multiplier of 2 set above, which would otherwise make the
  // result (16 + 0 + 1) x 2 = 34.
  upgrade->ResetBuff();
  EXPECT_FLOAT_EQ(upgrade->GetValueAtLevel(3), 16.0f);
}

// The coin price is baseUpgradeCost x costRateOfGrowth^level, cut to a whole number. The level is
// the exponent itself, so level 0 costs the plain base.
TEST_F(SOUpgradesTest, CoinPriceTable) {
  upgrade->baseUpgradeCost = 10;
  upgrade->costRateOfGrowth = 1.5f;
  EXPECT_EQ(upgrade->GetCostAtLevel(0), 10);
  EXPECT_EQ(upgrade->GetCostAtLevel(1), 15);
  EXPECT_EQ(upgrade->GetCostAtLevel(2), 22);  // 22.5 truncated
  EXPECT_EQ(upgrade->GetCostAtLevel(5), 75);  // 75.9375
  upgrade->discountResearch = MakeResearch(0.5f);
  EXPECT_EQ(upgrade->GetCostAtLevel(5), 75);  // no discount on coins
}

// Before the discount the price is base + addition x level x rate^(level - 1). Level 3 gives 100 +
// 50 x 3 x 4 = 700, and a discount of 0.1 takes off 70. Level 1 gives 150 less 15.
TEST_F(SOUpgradesTest, RubyPriceTableWithDiscount) {
  upgrade->baseRubyUpgradeCost = 100;
  upgrade->rubyUpgradeCostAddition = 50;
  upgrade->rubyRateOfGrowth = 2.0f;
  upgrade->discountResearch = MakeResearch(0.1f);
  EXPECT_EQ(upgrade->GetRubyCostAtLevel(0), 90);
  EXPECT_EQ(upgrade->GetRubyCostAtLevel(1), 135);
  EXPECT_EQ(upgrade->GetRubyCostAtLevel(2), 270);  // 2 x 50 x 2 + 100 = 300, less 30
  EXPECT_EQ(upgrade->GetRubyCostAtLevel(3), 630);
  upgrade->discountResearch = MakeResearch(0.0f, 0.05f, BuffType::Multiply, 4);  // 0.2 from its level
  EXPECT_EQ(upgrade->GetRubyCostAtLevel(3), 560);
  upgrade->discountResearch = nullptr;  // no discount research named: full price
  EXPECT_EQ(upgrade->GetRubyCostAtLevel(3), 700);
}

// Prices are held between 0 and the int32 maximum at both ends. A discount above 1 stops at 0, and
// a curve beyond the limit stops at the maximum.
TEST_F(SOUpgradesTest, PricesNeverTurnNegativeOrOverflow) {
  upgrade->discountResearch = MakeResearch(1.5f);  // a discount above 1
  EXPECT_EQ(upgrade->GetRubyCostAtLevel(0), 0);
  EXPECT_EQ(upgrade->GetRubyCostAtLevel(3), 0);
  upgrade->discountResearch = MakeResearch(1.0f);
  EXPECT_EQ(upgrade->GetRubyCostAtLevel(3), 0);

  // A discount of 0 lets the full price through, so the limit itself is seen. The earlier discount
  // of 1 would have turned every ruby price below into 0.
  upgrade->discountResearch = MakeResearch(0.0f);
  upgrade->costRateOfGrowth = 2.0f;
  upgrade->rubyRateOfGrowth = 2.0f;
  const int32_t max = std::numeric_limits<int32_t>::max();
  EXPECT_EQ(upgrade->GetCostAtLevel(40), max);   // 2^40 x 10
  EXPECT_EQ(upgrade->GetCostAtLevel(500), max);  // float infinity
  EXPECT_EQ(upgrade->GetRubyCostAtLevel(60), max);
  EXPECT_EQ(upgrade->GetRubyCostAtLevel(5000), max);
  // A negative discount raises the price, so a price already at the limit has to stay there and
  // not run past it.
  upgrade->discountResearch = MakeResearch(-0.5f);  // a negative discount must not wrap around
  EXPECT_EQ(upgrade->GetRubyCostAtLevel(60), max);
  upgrade->costRateOfGrowth = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(upgrade->GetCostAtLevel(3), 0);  // NaN truncates to 0
  // Levels at the 32-bit ends (a broken save) give a price without signed overflow.
  EXPECT_EQ(upgrade->GetRubyCostAtLevel(std::numeric_limits<int32_t>::min()), 0);
  EXPECT_EQ(upgrade->GetRubyCostAtLevel(max), max);
}

// The highest level is the one where the undiscounted ruby price first equals the int32 maximum,
// with the level before it still cheaper.
TEST_F(SOUpgradesTest, TheHighestLevelIsTheFirstWhoseNextStepCostsTheLimit) {
  const int32_t max = std::numeric_limits<int32_t>::max();
  const int32_t top = upgrade->GetMaxRubyLevel();
  EXPECT_EQ(upgrade->GetRubyCostBeforeDiscount(top), max);
  EXPECT_LT(upgrade->GetRubyCostBeforeDiscount(top - 1), max);
  // With rate 1, addition 1 and base 0 the price is simply the level, so the limit is met only
  // beyond two billion levels. A search that walked up one level at a time would be very slow
  // here.
  upgrade->rubyRateOfGrowth = 1.0f;  // a price that grows slowly still meets the limit, far out
  upgrade->rubyUpgradeCostAddition = 1;
  upgrade->baseRubyUpgradeCost = 0;
  const int32_t far = upgrade->GetMaxRubyLevel();
  EXPECT_GT(far, 2'000'000'000);
  EXPECT_EQ(upgrade->GetRubyCostBeforeDiscount(far), max);
  EXPECT_LT(upgrade->GetRubyCostBeforeDiscount(far - 1), max);
  upgrade->rubyUpgradeCostAddition = 0;  // a flat price never does
  // No level reaches the limit at a flat price, so the answer is the largest level an int32 can
  // hold.
  EXPECT_EQ(upgrade->GetMaxRubyLevel(), max);
}

TEST_F(SOUpgradesTest, ValueText) {
  auto percent = MakeUpgrade("DEF003", 0.2f, 0.05f);
  percent->displayType = UpgradeDisplayType::Percentage;
  EXPECT_EQ(percent->ReturnCurrValue(1), "25%");
  // Level 0 is worth 0 and not the base 0.2, so the text is 0% and not 20%.
  EXPECT_EQ(percent->ReturnCurrValue(0), "0%");
  auto decimal = MakeUpgrade("OFF002", 2.0f, 0.5f);
  // 2 + 2 x 0.5 = 3 is shown without a decimal point, as whole results carry no trailing zeros.
  EXPECT_EQ(decimal->ReturnCurrValue(2), "3");
  EXPECT_EQ(decimal->ReturnCurrValue(1), "2.5");
  auto fine = MakeUpgrade("OFF004", 0.3f, 0.1f);
  EXPECT_EQ(fine->ReturnCurrValue(2), "0.5");
  auto many = MakeUpgrade("OFF006", 1.0f, 0.3333f);
  EXPECT_EQ(many->ReturnCurrValue(1), "1.33");  // at most two decimals
  // A display type that is neither of the two known ones gives an empty text.
  many->displayType = static_cast<UpgradeDisplayType>(7);
  EXPECT_EQ(many->ReturnCurrValue(1), "");
}

// Removal goes by value and takes one entry, the first that is equal. From 1, 4, 1 the leading 1
// goes and 4, 1 stays in order, so two sources of the same buff can each take back their own.
TEST_F(SOUpgradesTest, BuffListsAddRemoveAndReset) {
  upgrade->AddBuffMultiplier(2.0f);
  upgrade->AddBuffMultiplier(2.0f);
  upgrade->RemoveBuffMultiplier(2.0f);
  EXPECT_EQ(upgrade->buffMultipliers, std::vector<float>{2.0f});
  upgrade->RemoveBuffMultiplier(3.0f);  // nothing equal: nothing happens
  EXPECT_EQ(upgrade->buffMultipliers, std::vector<float>{2.0f});
  upgrade->AddBuffAddition(1.0f);
  upgrade->AddBuffAddition(4.0f);
  upgrade->AddBuffAddition(1.0f);
  upgrade->RemoveBuffAddition(1.0f);
  EXPECT_EQ(upgrade->buffAdditions, (std::vector<float>{4.0f, 1.0f}));
  upgrade->ResetBuff();
  EXPECT_TRUE(upgrade->buffMultipliers.empty());
  EXPECT_TRUE(upgrade->buffAdditions.empty());
}

}  // namespace
