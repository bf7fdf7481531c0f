/*
 * Checks how SOUpgradeDatabase orders and finds upgrades and tiers across its offense, defense and
 * utility columns, and how a tier's unlocked flag is saved and read back. SetUp builds a small
 * database by hand, and tests add entries or flip flags on it directly, which the lookups then
 * see. Lookups by id go through one column picked from the id, while lookups by tier name go
 * through the columns in order.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/save/SaveStore.h"
#include "progression/UpgradeTestData.h"

using upgrade_test::MakeTier;
using upgrade_test::MakeUpgrade;

namespace {

class SOUpgradeDatabaseTest : public ::testing::Test {
 protected:
  // Offense gets two tiers and the other columns one each, so the tests can tell order across
  // columns from order across tiers. Only Orb Shot has a price.
  void SetUp() override {
    offA = MakeUpgrade("OFF001");
    offB = MakeUpgrade("OFF002");
    def = MakeUpgrade("DEF001");
    util = MakeUpgrade("UTIL001");
    database.allOffenseUpgradeTiers = {MakeTier("Basics", 0, {offA}), MakeTier("Orb Shot", 500, {offB})};
    database.allDefenseUpgradeTiers = {MakeTier("Tower", 0, {def})};
    database.allUtilityUpgradeTiers = {MakeTier("Economy", 0, {util})};
  }
  engine::Engine engine;
  SOUpgradeDatabase database;
  std::shared_ptr<SOUpgrades> offA, offB, def, util;
};

TEST_F(SOUpgradeDatabaseTest, AllUpgradesInColumnThenTierOrder) {
  const auto all = database.GetAllUpgrades();
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0], offA);
  EXPECT_EQ(all[1], offB);
  EXPECT_EQ(all[2], def);
  EXPECT_EQ(all[3], util);
}

// The first token found in the id, tested in the order OFF, DEF, UTIL, names the one column that
// is searched. There is no second try elsewhere: UTILDEF stands in a utility tier but is looked
// for in defense.
TEST_F(SOUpgradeDatabaseTest, IdsPickTheirColumnByTheFirstToken) {
  EXPECT_EQ(database.GetUpgradeByID("OFF002"), offB);
  EXPECT_EQ(database.GetUpgradeByID("DEF001"), def);
  EXPECT_EQ(database.GetUpgradeByID("UTIL001"), util);
  EXPECT_EQ(database.GetUpgradeByID("off001"), nullptr);  // case-sensitive
  EXPECT_EQ(database.GetUpgradeByID("XYZ001"), nullptr);  // no token
  EXPECT_EQ(database.GetUpgradeByID("OFF999"), nullptr);

  // An id containing "OFF" that stands only in a defense tier is not found: only offense is searched.
  auto misplaced = MakeUpgrade("DEFOFF1");
  database.allDefenseUpgradeTiers[0]->allUpgrades.push_back(misplaced);
  EXPECT_EQ(database.GetUpgradeByID("DEFOFF1"), nullptr);
  auto utilDef = MakeUpgrade("UTILDEF");  // "DEF" is tested before "UTIL"
  database.allUtilityUpgradeTiers[0]->allUpgrades.push_back(utilDef);
  EXPECT_EQ(database.GetUpgradeByID("UTILDEF"), nullptr);
}

// The two levels of lookup break ties in opposite ways. Inside tier 0 the later OFF001 wins over
// offA, and the search over tiers then stops there, so the copy in tier 1 is not returned.
TEST_F(SOUpgradeDatabaseTest, RepeatedIdsResolveLastInATierFirstAcrossTiers) {
  auto later = MakeUpgrade("OFF001");
  database.allOffenseUpgradeTiers[0]->allUpgrades.push_back(later);
  EXPECT_EQ(database.allOffenseUpgradeTiers[0]->GetUpgrade("OFF001"), later);
  auto inSecondTier = MakeUpgrade("OFF001");
  database.allOffenseUpgradeTiers[1]->allUpgrades.push_back(inSecondTier);
  EXPECT_EQ(database.GetUpgradeByID("OFF001"), later);  // the earlier tier answers
}

TEST_F(SOUpgradeDatabaseTest, TierSwitchIsTheFlagOfTheFirstTierOfThatName) {
  EXPECT_FALSE(database.IsTierUnlocked("Orb Shot"));
  EXPECT_FALSE(database.IsTierUnlocked("No Such Tier"));
  EXPECT_FALSE(database.IsTierUnlocked("Basics"));  // price 0 but never unlocked: false
  database.allOffenseUpgradeTiers[1]->isUnlocked = true;
  EXPECT_TRUE(database.IsTierUnlocked("Orb Shot"));
  EXPECT_FALSE(database.IsTierUnlocked("orb shot"));

  // Two tiers share one name in different columns. Only the first match counts, so the utility
  // flag has no say: false while only utility is unlocked, true once only defense is.
  auto twinDefense = MakeTier("Twin", 100, {});
  auto twinUtility = MakeTier("Twin", 100, {});
  twinUtility->isUnlocked = true;
  database.allDefenseUpgradeTiers.push_back(twinDefense);
  database.allUtilityUpgradeTiers.push_back(twinUtility);
  EXPECT_FALSE(database.IsTierUnlocked("Twin"));  // the defense one comes first
  twinDefense->isUnlocked = true;
  twinUtility->isUnlocked = false;
  EXPECT_TRUE(database.IsTierUnlocked("Twin"));
}

TEST_F(SOUpgradeDatabaseTest, TierUnlockIsSavedUnderItsNameAndLoadedBack) {
  auto& tier = *database.allOffenseUpgradeTiers[1];
  tier.isUnlocked = true;  // the data's value holds until the first load
  // Nothing is stored under the key yet, so the load replaces the true set above with false.
  tier.LoadTier();
  EXPECT_FALSE(tier.isUnlocked);
  EXPECT_FALSE(engine.save().KeyExists("Orb Shot-is-unlocked"));  // the default is not written

  tier.UnlockTier();
  EXPECT_TRUE(tier.isUnlocked);
  EXPECT_TRUE(engine.save().Load<bool>("Orb Shot-is-unlocked", false));

  // Clears the flag in memory only. The stored true must come back through LoadAllTiers, which
  // shows that the database reaches this tier.
  tier.isUnlocked = false;
  database.LoadAllTiers();
  EXPECT_TRUE(tier.isUnlocked);
  EXPECT_TRUE(database.IsTierUnlocked("Orb Shot"));

  // The key is the tier name as it stands, with its space and apostrophe, followed by the suffix.
  // Renaming a tier therefore loses the unlock stored under the old name.
  auto favor = MakeTier("Merchant's Favor", 300, {});
  favor->UnlockTier();
  EXPECT_TRUE(engine.save().KeyExists("Merchant's Favor-is-unlocked"));
}

}  // namespace
