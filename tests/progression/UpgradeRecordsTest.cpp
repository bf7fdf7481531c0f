/*
 * Checks how an upgrade's level, price and stat are worked out, kept and shown, both for the
 * permanent records a profile holds and for the records of one run. Permanent records take their
 * level from the save store when the manager is created, so a test seeds saved levels and research
 * before it makes the profile. A run record is built straight from an upgrade and finds the
 * permanent level through the profile, if there is one, when its stats are set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/save/SaveStore.h"
#include "progression/PlayerUpgradesManager.h"
#include "progression/UpgradeGameplayData.h"
#include "progression/UpgradeTestData.h"

using upgrade_test::MakeResearch;
using upgrade_test::MakeTier;
using upgrade_test::MakeUpgrade;

namespace {

// Permanent records on a profile object, and run records valued against them.
class UpgradeRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    damage = MakeUpgrade("OFF001", 10.0f, 2.0f);  // value 10 + 2 x level; coins 10 x 2^L; rubies 100 + 50 x L x 2^(L-1)
    health = MakeUpgrade("DEF001", 100.0f, 20.0f);
    // Differs from the 1 that MakeUpgrade sets, so a test can tell the upgrade's own default from
    // a fixed starting level.
    health->baseLevel = 2;
    health->displayType = UpgradeDisplayType::Decimal;
    database = std::make_shared<SOUpgradeDatabase>();
    database->allOffenseUpgradeTiers = {MakeTier("Basics", 0, {damage})};
    database->allDefenseUpgradeTiers = {MakeTier("Tower", 0, {health})};
  }
  // Not called from SetUp: each test picks the moment, after seeding, or goes without a profile.
  PlayerUpgradesManager& MakeProfile() { return upgrade_test::MakeProfile(engine, database); }
  engine::Engine engine;
  std::shared_ptr<SOUpgradeDatabase> database;
  std::shared_ptr<SOUpgrades> damage, health;
};

TEST_F(UpgradeRecordsTest, PermanentLevelsDefaultToBaseLevelWithoutWritingIt) {
  auto& manager = MakeProfile();
  ASSERT_EQ(manager.allPlayerUpgradeData.size(), 2u);
  auto record = manager.GetUpgradeData("DEF001");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->connectedTowerUpgrade, health);
  EXPECT_EQ(record->level, 2);
  EXPECT_EQ(record->currCost, health->GetRubyCostAtLevel(2));
  // 100 + 20 x 2.
  EXPECT_FLOAT_EQ(record->finalStat, 140.0f);
  EXPECT_FALSE(engine.save().KeyExists("player-upgrade-DEF001"));
  EXPECT_EQ(manager.GetUpgradeData("UTIL001"), nullptr);
}

TEST_F(UpgradeRecordsTest, StoredLevelsAreLoadedAndLevelUpsSavedAtOnce) {
  // Must come before MakeProfile, which reads the level under "player-upgrade-" plus the id.
  engine.save().Save<int32_t>("player-upgrade-OFF001", 3);
  auto& manager = MakeProfile();
  auto record = manager.GetUpgradeData("OFF001");
  EXPECT_EQ(record->level, 3);
  EXPECT_EQ(record->currCost, 700);  // 2^2 x 50 x 3 + 100
  EXPECT_FLOAT_EQ(record->finalStat, 16.0f);

  record->LevelUpRubyLevel();
  EXPECT_EQ(record->level, 4);
  EXPECT_EQ(engine.save().Load<int32_t>("player-upgrade-OFF001", 0), 4);
  EXPECT_EQ(record->currCost, 1700);  // the price of the following step: 2^3 x 50 x 4 + 100
  EXPECT_FLOAT_EQ(record->finalStat, 18.0f);
}

// Research is not read again by this test after the manager exists, so both levels have to be in
// place before MakeProfile. The discount is 2 x 0.1 of the level 1 price of 150, and the
// multiplier is 1.0 + 0.5 x 1 on the level 1 value of 12.
TEST_F(UpgradeRecordsTest, FirstPricesUseResearchLevelsLoadedBeforeTheManager) {
  damage->discountResearch = MakeResearch(0.0f, 0.1f);
  damage->discountResearch->level = 2;                                          // loaded first at start-up: 20 % off
  damage->connectedResearch = MakeResearch(1.0f, 0.5f, BuffType::Multiply, 1);  // x1.5
  auto record = MakeProfile().GetUpgradeData("OFF001");
  EXPECT_EQ(record->currCost, 120);           // 150 less 30
  EXPECT_FLOAT_EQ(record->finalStat, 18.0f);  // 12 x 1.5
}

TEST_F(UpgradeRecordsTest, RunRecordsCountThePermanentLevelForValueButNotForCoins) {
  engine.save().Save<int32_t>("player-upgrade-OFF001", 3);
  MakeProfile();
  UpgradeGameplayData run(damage);
  run.level = 2;
  run.SetStats();
  // Permanent 3 plus run 2 gives level 5: 10 + 2 x 5 = 20.
  EXPECT_FLOAT_EQ(run.finalStat, damage->GetValueAtLevel(5));
  EXPECT_EQ(run.currCost, 40);  // coin price at the run level alone: 10 x 2^2
  EXPECT_EQ(run.GetStatString(), "20");
  // A fresh run's start (base run level 1 on permanent 3) and the next permanent level's, from a run
  // record too.
  EXPECT_EQ(run.GetHomeStatString(), "18<sprite=4>20");
}

// A stored 0 counts as a real level and is not replaced by the base level of 2. With the run level
// also 0 the stat is 0, not the base value of 100, while the coin price is still 10 x 2^0 = 10.
TEST_F(UpgradeRecordsTest, RunRecordAtLevelZeroOnPermanentZeroIsWorthNothingAndCostsTheBasePrice) {
  engine.save().Save<int32_t>("player-upgrade-DEF001", 0);
  MakeProfile();
  UpgradeGameplayData zero(health);
  zero.SetStats();
  EXPECT_EQ(zero.finalStat, 0.0f);
  EXPECT_EQ(zero.currCost, health->baseUpgradeCost);
}

TEST_F(UpgradeRecordsTest, WithoutAProfileARunRecordCountsItsRunLevelAlone) {
  UpgradeGameplayData run(damage);
  run.level = 2;
  run.SetStats();
  EXPECT_FLOAT_EQ(run.finalStat, 14.0f);
  EXPECT_EQ(run.GetStatString(), "14");
  // Equals finalStat only by coincidence: here level 2 is run level 1 plus the default permanent
  // level 1, while finalStat used run level 2 and no permanent level. The next permanent level
  // makes it 3, so 16.
  EXPECT_EQ(run.GetHomeStatString(), "14<sprite=4>16");  // on the upgrade's default permanent level

  UpgradeGameplayData loose;  // bound to no upgrade
  loose.finalStat = 2.345f;
  // With no upgrade to compute from, the stat set by hand survives, and the text rounds it to two
  // decimals.
  loose.SetStats();
  EXPECT_EQ(loose.GetStatString(), "2.35");
}

TEST_F(UpgradeRecordsTest, SetStatsRaisesFiredToItsSubscribers) {
  UpgradeGameplayData run(damage);
  std::vector<std::string> heard;
  run.onUpgradedEvent.AddFn(nullptr, [&](std::string text) { heard.push_back(text); });
  run.SetStats();
  run.SetRubyStats();  // only SetStats raises it
  // Comparing the whole list also proves that the event came exactly once.
  EXPECT_EQ(heard, std::vector<std::string>{"Fired"});
}

TEST_F(UpgradeRecordsTest, DirectUpgradeIsSavedLikeABoughtLevel) {
  auto& manager = MakeProfile();
  manager.AdDirectUpgrade("OFF001");
  manager.AdDirectUpgrade("NOPE");  // unknown ids are ignored
  // From the base level of 1, one step up.
  EXPECT_EQ(manager.GetUpgradeData("OFF001")->level, 2);
  EXPECT_EQ(engine.save().Load<int32_t>("player-upgrade-OFF001", 0), 2);
  EXPECT_EQ(manager.GetUpgradeData("OFF001")->currCost, damage->GetRubyCostAtLevel(2));
}

TEST_F(UpgradeRecordsTest, StoredRunLevelsRoundTripAndOnlyTheLevelIsNeeded) {
  UpgradeGameplayData run(damage);
  run.level = 7;
  run.SetStats();
  StoredUpgradeLevels levels;
  levels.try_emplace("OFF001", run);
  engine.save().Save(kMidRunUpgradeLevelsKey, levels);
  const auto back = engine.save().Load<StoredUpgradeLevels>(kMidRunUpgradeLevelsKey, {});
  ASSERT_TRUE(back.contains("OFF001"));
  EXPECT_EQ(back.at("OFF001").level, 7);
  EXPECT_EQ(back.at("OFF001").currCost, run.currCost);

  UpgradeGameplayData out;
  // A level alone is enough to decode; a missing level or one of the wrong type makes Decode
  // return false.
  EXPECT_TRUE(engine::SaveCodec<UpgradeGameplayData>::Decode(nlohmann::ordered_json{{"level", 4}}, out));
  EXPECT_EQ(out.level, 4);
  EXPECT_FALSE(engine::SaveCodec<UpgradeGameplayData>::Decode(nlohmann::ordered_json{{"currCost", 4}}, out));
  EXPECT_FALSE(engine::SaveCodec<UpgradeGameplayData>::Decode(nlohmann::ordered_json{{"level", "four"}}, out));
}

}  // namespace
