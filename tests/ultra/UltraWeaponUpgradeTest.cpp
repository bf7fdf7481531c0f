#include <gtest/gtest.h>

#include <limits>

#include "ultra/UltraUnlockPrices.h"
#include "ultra/UltraWeaponUpgrade.h"

namespace {

UltraWeaponUpgrade Stat(float base, float step, UpgradeDisplayType display = UpgradeDisplayType::Decimal) {
  UltraWeaponUpgrade stat;
  stat.upgradeBaseValue = base;
  stat.upgradeValueIncreasePerLvl = step;
  stat.upgradeDisplayType = display;
  return stat;
}

UltraWeaponUpgrade Priced(float baseCost, float perLvl, float factor) {
  UltraWeaponUpgrade stat;
  stat.upgradeBaseCost = baseCost;
  stat.upgradeCostIncreasePerLvl = perLvl;
  stat.upgradeCostIncreaseFactor = factor;
  return stat;
}

TEST(UltraWeaponUpgradeTest, ValueAndItsTextByLevel) {
  struct Case {
    float base, step;
    UpgradeDisplayType display;
    int level;
    float value;
    const char* text;
  };
  const Case cases[] = {
      {0.1f, 0.05f, UpgradeDisplayType::Percentage, 1, 0.15f, "15%"},  // levels start at 1, not at the base
      {0.1f, 0.05f, UpgradeDisplayType::Percentage, 3, 0.25f, "25%"},
      {61.0f, -1.0f, UpgradeDisplayType::Decimal, 1, 60.0f, "60"},      // a cooldown shrinking per level
      {3.5f, 0.5f, UpgradeDisplayType::Decimal, 2, 4.5f, "4.5"},
      {0.5f, 0.5f, UpgradeDisplayType::Decimal, 0, 0.5f, "0.5"},        // level 0 is the bare base
      {1.0f, 1.0f, UpgradeDisplayType::Decimal, 9999999, 10000000.0f, "1E+07"},  // the general float text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const UltraWeaponUpgrade stat = Stat(c.base, c.step, c.display);
    EXPECT_FLOAT_EQ(stat.GetValueAtLevel(c.level), c.value);
    EXPECT_EQ(stat.GetValueString(c.level), c.text);
  }
}

TEST(UltraWeaponUpgradeTest, CorePriceIsTakenFromTheCurrentLevelAndTruncated) {
  // base 10, 5 per level, factor 1.5: 17.5 -> 17, 32.5 -> 32, 60.625 -> 60.
  const UltraWeaponUpgrade stat = Priced(10.0f, 5.0f, 1.5f);
  EXPECT_EQ(stat.GetCoreCost(1), 17);
  EXPECT_EQ(stat.GetCoreCost(2), 32);
  EXPECT_EQ(stat.GetCoreCost(3), 60);
  EXPECT_EQ(stat.GetCoreCost(0), 10);  // the growing part is 0 at level 0
  // Levels have no cap: a price past the wallet's range stops at its limit instead of wrapping.
  EXPECT_EQ(stat.GetCoreCost(500), std::numeric_limits<int32_t>::max());
  // Broken data never pays the player for buying.
  EXPECT_EQ(Priced(-50.0f, 1.0f, 1.0f).GetCoreCost(1), 0);
}

TEST(UltraUnlockPriceTest, ElevenPricesThenNone) {
  const int32_t expected[] = {5, 50, 150, 300, 800, 1250, 1750, 2400, 3000, 6000, 10000};
  for (int unlocked = 0; unlocked < 11; ++unlocked) {
    SCOPED_TRACE(unlocked);
    ASSERT_TRUE(UltraUnlockPrice(unlocked).has_value());
    EXPECT_EQ(*UltraUnlockPrice(unlocked), expected[unlocked]);
  }
  for (int unlocked : {11, 12, 1000, -1}) EXPECT_FALSE(UltraUnlockPrice(unlocked).has_value()) << unlocked;
}

}  // namespace
