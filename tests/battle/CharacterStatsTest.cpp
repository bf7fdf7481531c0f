/*
 * Checks how a run's upgrade records are built, valued, saved and resumed. Creating a
 * CharacterStats object builds the records from the database, so the profile's permanent levels,
 * the resume flag and any saved map must be in place before that. A record's value follows its run
 * level plus the permanent level, while its coin price follows the run level alone. Buffs sit on
 * the database's assets, which outlive a run, so the tests also follow them from one run to the
 * next.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/CharacterStats.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/save/SaveStore.h"
#include "profile/PlayerManager.h"
#include "progression/UpgradeDataLoader.h"
#include "progression/UpgradeTestData.h"

using upgrade_test::FullDatabaseValue;
using upgrade_test::MakeFullDatabase;

namespace {

// Nothing is built in advance: each test decides whether there is a profile, and what the save and
// database hold, before it creates the run stats.
class CharacterStatsTest : public ::testing::Test {
 protected:
  // Call it before BuildRunStats when permanent levels should count; a run built without a profile
  // is valued at its run level alone.
  PlayerUpgradesManager& MakeProfile() { return upgrade_test::MakeProfile(engine, database); }
  // A battle scene object: the run stats build when it is created.
  CharacterStats& BuildRunStats() {
    auto& object = engine.ActiveScene().CreateObject("CharacterStats");
    return object.AddComponent<CharacterStats>(CharacterStats::Def{database});
  }
  engine::Engine engine;
  std::shared_ptr<SOUpgradeDatabase> database = MakeFullDatabase();
};

using Slot = CharacterStats::Record CharacterStats::*;

// The id the shipped upgrade data gives the upgrade the designer calls `name`.
std::string ShippedID(const std::string& name) {
  // Loaded on the first call and kept, so the many lookups by name share one load of the shipped
  // data.
  static const std::shared_ptr<SOUpgradeDatabase> shipped = [] {
    engine::AssetRegistry assets;
    return LoadUpgradeData(assets);
  }();
  // The columns are searched in this order and the first match wins, so a name has to be unique
  // across all three for the answer to be certain.
  for (const auto& column :
       {shipped->allOffenseUpgradeTiers, shipped->allDefenseUpgradeTiers, shipped->allUtilityUpgradeTiers})
    for (const auto& tier : column)
      for (const auto& upgrade : tier->allUpgrades)
        if (upgrade->upgradeName == name) return upgrade->upgradeID;
  // ADD_FAILURE marks the test failed and carries on; an ASSERT macro would not compile in a
  // function that returns a value.
  ADD_FAILURE() << "no upgrade named " << name << " in the shipped data";
  return "";
}

TEST_F(CharacterStatsTest, EverySlotHoldsTheRecordOfItsId) {
  // Each slot by what the upgrade it carries is called in the shipped data, in the slots' own
  // order: a mix-up in the id table would swap two battle numbers.
  const std::pair<const char*, Slot> slotsByName[] = {
      {"Minion Damage", &CharacterStats::finalUnitDmg},
      {"Max Minions", &CharacterStats::finalMaxSpawns},
      {"Minion Health", &CharacterStats::finalUnitHP},
      {"Spawn Rate", &CharacterStats::finalSpawnRate},
      {"Critical Chance", &CharacterStats::finalCritChance},
      {"Critical Damage", &CharacterStats::finalCritDamage},
      {"Move Range", &CharacterStats::finalMoveRange},
      {"Damage Per Meter", &CharacterStats::finalDmgPerMeter},
      {"Split Health", &CharacterStats::finalSplitHPPercent},
      {"Split Damage", &CharacterStats::finalSplitDmgPercent},
      {"Explosion Damage", &CharacterStats::finalDeathExplosionDmg},
      {"Explosion Size", &CharacterStats::finalDeathExplosionRadius},
      {"Orb Damage", &CharacterStats::finalOrbShotDamage},
      {"Orb Count", &CharacterStats::finalOrbShotNum},
      {"Tower Health", &CharacterStats::finalBaseHP},
      {"Health Regen", &CharacterStats::finalBaseHPRegen},
      {"Armor", &CharacterStats::finalBaseArmor},
      {"Damage Block", &CharacterStats::finalBaseDamageReduction},
      {"Retaliation", &CharacterStats::finalRetaliateDamage},
      {"Berserk", &CharacterStats::finalBerserkDamage},
      {"Burn Damage", &CharacterStats::finalBurningFieldDmg},
      {"Burn Radius", &CharacterStats::finalBurningFieldRadius},
      {"Push Frequency", &CharacterStats::finalPushFrequency},
      {"Push Strength", &CharacterStats::finalPushStrength},
      {"Barricade Width", &CharacterStats::finalBarricadeWidth},
      {"Barricade Speed", &CharacterStats::finalBarricadeSpeed},
      {"Coin Gain", &CharacterStats::finalCoinGain},
      {"Coins Per Stage", &CharacterStats::finalCoinPerStage},
      {"Ruby Gain", &CharacterStats::finalRubyGain},
      {"Rubies Per Stage", &CharacterStats::finalRubyPerStage},
      {"Free Defense", &CharacterStats::freeDefenseUpgrade},
      {"Free Offense", &CharacterStats::freeOffenseUpgrade},
      {"Free Utility", &CharacterStats::freeUtilityUpgrade},
      {"Package Chance", &CharacterStats::carePackageChance},
      {"Package Heal", &CharacterStats::carePackageHealAmt},
      {"Package Cap", &CharacterStats::carePackageMaxHP},
      {"Health Skip", &CharacterStats::enemyHPStatSkip},
      {"Damage Skip", &CharacterStats::enemyDmgStatSkip},
  };
  std::vector<std::pair<std::string, Slot>> expected;
  std::set<std::string> ids;
  for (const auto& [name, slot] : slotsByName) {
    expected.emplace_back(ShippedID(name), slot);
    ids.insert(expected.back().first);
  }
  // Two names leading to the same id would leave 37 entries in the set, although the list still
  // held 38.
  EXPECT_EQ(ids.size(), 38u) << "every slot carries an upgrade of its own";

  MakeProfile();
  auto& stats = BuildRunStats();
  EXPECT_EQ(CharacterStats::instance.Get(), &stats);
  // The dictionary is filled from the test database, so this also ties that database to the same
  // number of ids as the slot table.
  ASSERT_EQ(stats.gameplayUpgradeData.size(), 38u);
  for (const auto& [id, slot] : expected) {
    const auto& record = stats.*slot;
    // The record is dereferenced below, so a null slot has to end the test here.
    ASSERT_NE(record, nullptr) << id;
    // Both sides must be the same object, not equal copies: a level raised through the dictionary
    // then shows in the slot the battle reads, and the other way round.
    EXPECT_EQ(record, stats.GetUpgradeData(id)) << id << " is filed in the wrong slot";
    EXPECT_EQ(record->UpgradeID(), id);
    EXPECT_EQ(CharacterStats::SlotForID(id), slot) << id;
    // Fresh run: run level = base level 1, permanent level = base level 1.
    EXPECT_EQ(record->level, 1) << id;
    EXPECT_FLOAT_EQ(record->finalStat, FullDatabaseValue(id, 2)) << id;
    EXPECT_EQ(record->currCost, 20) << id;  // coin price at the run level alone: 10 x 2^1
    // The asset finds the run's record (for card buffs).
    EXPECT_EQ(database->GetUpgradeByID(id)->connectedGameplayData.lock(), record) << id;
  }
  EXPECT_EQ(stats.GetUpgradeData("OFF015"), nullptr);
  // Ids are matched by exact case, and one that matches nothing gives a null slot.
  EXPECT_EQ(CharacterStats::SlotForID("off001"), nullptr);
}

TEST_F(CharacterStatsTest, BuildingEmptiesBuffsAndTheEndOfTheBattleEmptiesThemAgain) {
  MakeProfile();
  auto damage = database->GetUpgradeByID("OFF001");
  damage->AddBuffMultiplier(2.0f);  // left by an earlier run
  damage->AddBuffAddition(5.0f);
  auto& first = BuildRunStats();
  EXPECT_TRUE(damage->buffMultipliers.empty());
  EXPECT_TRUE(damage->buffAdditions.empty());
  // This also fixes the order inside the build: had the records been valued before the buffs were
  // emptied, the factor 2 and the added 5 would still be in the number.
  EXPECT_FLOAT_EQ(first.finalUnitDmg->finalStat, FullDatabaseValue("OFF001", 2));

  // A card buff during the run acts on the next recompute of the record.
  damage->AddBuffMultiplier(1.5f);
  // The buff changes only the asset; the record keeps its old number until SetStats reads the
  // asset again.
  first.finalUnitDmg->SetStats();
  EXPECT_FLOAT_EQ(first.finalUnitDmg->finalStat, 1.5f * FullDatabaseValue("OFF001", 2));

  // The battle scene ends: the workshop must not see the run's buffs.
  engine.Destroy(first.gameObject());
  // No step comes between, so the buffs have to be gone by the time Destroy returns.
  EXPECT_TRUE(damage->buffMultipliers.empty());
  EXPECT_FALSE(CharacterStats::instance);
  EXPECT_FLOAT_EQ(damage->GetValueAtLevel(1), FullDatabaseValue("OFF001", 1));

  damage->AddBuffAddition(3.0f);  // a buff pushed between runs is gone at the next build too
  auto& second = BuildRunStats();
  EXPECT_TRUE(damage->buffAdditions.empty());
  EXPECT_EQ(CharacterStats::instance.Get(), &second);
}

TEST_F(CharacterStatsTest, PermanentLevelsBoughtSinceCountInTheNextRun) {
  auto& profile = MakeProfile();
  profile.GetUpgradeData("DEF001")->LevelUpRubyLevel();  // permanent 2
  auto& stats = BuildRunStats();
  // Run level 1 plus permanent level 2 is valued at level 3.
  EXPECT_FLOAT_EQ(stats.finalBaseHP->finalStat, FullDatabaseValue("DEF001", 3));
  EXPECT_EQ(stats.finalBaseHP->currCost, 20);  // coins follow the run level only

  stats.finalBaseHP->level += 1;  // bought in the run
  // Raising the level leaves value and price as they were until SetStats. Run level 2 plus
  // permanent 2 then gives the value at level 4, and the price is 10 x 2^2 = 40.
  stats.finalBaseHP->SetStats();
  EXPECT_FLOAT_EQ(stats.finalBaseHP->finalStat, FullDatabaseValue("DEF001", 4));
  EXPECT_EQ(stats.finalBaseHP->currCost, 40);
}

TEST_F(CharacterStatsTest, AResumedRunRestoresItsLevelsAndRevaluesThem) {
  auto& profile = MakeProfile();
  {
    auto& run = BuildRunStats();
    run.finalUnitDmg->level = 6;
    run.finalCoinGain->level = 3;
    run.SaveUpgrades();
    // The first run is gone before the second is built, so its levels can reach the second only
    // through the save.
    engine.Destroy(run.gameObject());
  }
  // The saved map has every record; drop one to stand for an upgrade added since the save.
  auto saved = engine.save().Load<StoredUpgradeLevels>(kMidRunUpgradeLevelsKey, {});
  ASSERT_EQ(saved.size(), 38u);
  EXPECT_EQ(saved.at("OFF001").level, 6);
  saved.erase("OFF002");
  engine.save().Save(kMidRunUpgradeLevelsKey, saved);

  profile.GetUpgradeData("OFF001")->LevelUpRubyLevel();  // raised in the workshop since
  // Set before the build, because the stored levels are taken up while the records are being made.
  PlayerManager::instance->SetIsLoadingRun(true);
  auto& resumed = BuildRunStats();
  EXPECT_EQ(resumed.finalUnitDmg->level, 6);
  // The record was saved without a SetStats after its level became 6, so the right value here can
  // only come from a fresh calculation on resuming.
  EXPECT_FLOAT_EQ(resumed.finalUnitDmg->finalStat, FullDatabaseValue("OFF001", 8));  // 6 + new permanent 2
  EXPECT_EQ(resumed.finalUnitDmg->currCost, 640);                                    // 10 x 2^6
  EXPECT_EQ(resumed.finalCoinGain->level, 3);
  EXPECT_EQ(resumed.finalMaxSpawns->level, 1);  // missing from the save: base level
}

TEST_F(CharacterStatsTest, TheRunLevelsSaveAsTheStoredMapOfEveryRecordInOrder) {
  MakeProfile();
  auto& run = BuildRunStats();
  run.finalUnitDmg->level = 6;
  run.finalUnitDmg->SetStats();
  run.SaveUpgrades();
  // Exactly the row the stored form of a copy of the records gives.
  StoredUpgradeLevels copy;
  // The expected map is put together from the live records, apart from SaveUpgrades, so the two
  // ways of making the row check each other.
  for (const auto& [id, record] : run.gameplayUpgradeData) copy.try_emplace(id, *record);
  const auto row = engine.save().Backend().Read(kMidRunUpgradeLevelsKey);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->type, engine::SaveCodec<StoredUpgradeLevels>::TypeName());
  // Comparing the encoded text makes the order of the entries count as well as their contents.
  EXPECT_EQ(row->value, engine::SaveCodec<StoredUpgradeLevels>::Encode(copy).dump());
  EXPECT_EQ(copy.size(), 38u);
}

TEST_F(CharacterStatsTest, SavedLevelsAreIgnoredWhenNotResuming) {
  MakeProfile();
  StoredUpgradeLevels saved;
  UpgradeGameplayData record;
  record.level = 9;
  saved.try_emplace("OFF001", record);
  engine.save().Save(kMidRunUpgradeLevelsKey, saved);
  auto& stats = BuildRunStats();
  // The stored 9 is there to be read, but the resume flag was not set, so the record keeps its
  // base level.
  EXPECT_EQ(stats.finalUnitDmg->level, 1);

  // The profile clears the in-progress run: a resume then starts from base levels.
  engine.Destroy(stats.gameObject());
  PlayerManager::instance->SetIsMidRun(false);
  PlayerManager::instance->SetIsLoadingRun(true);
  // The resume flag alone brings nothing back: with the stored levels cleared, the result is 1 and
  // not the 9 saved above.
  EXPECT_EQ(BuildRunStats().finalUnitDmg->level, 1);
}

TEST_F(CharacterStatsTest, RatingsTruncateTheirProducts) {
  MakeProfile();
  auto& stats = BuildRunStats();
  struct Case {
    float spawns, dmg, rate, hp;
    int expected;
  };
  // The rating multiplies the four stats, as in 2 x 3 x 0.5 x 10 = 30. The fraction is cut towards
  // zero, so -12.9 gives -12 and not -13. A product of 1e20 stops at the largest int, since
  // converting a float beyond that range is undefined in C++.
  const Case offense[] = {{1.0f, 12.9f, 1.0f, 1.0f, 12},
                          {1.0f, -12.9f, 1.0f, 1.0f, -12},
                          {2.0f, 3.0f, 0.5f, 10.0f, 30},
                          {1e10f, 1e10f, 1.0f, 1.0f, 2147483647}};
  for (const Case& c : offense) {
    stats.finalMaxSpawns->finalStat = c.spawns;
    stats.finalUnitDmg->finalStat = c.dmg;
    stats.finalSpawnRate->finalStat = c.rate;
    stats.finalUnitHP->finalStat = c.hp;
    EXPECT_EQ(stats.GetFinalOffenseStat(), c.expected) << c.dmg;
  }
  // Regen 1 and armor 0.25 enter as 1 + 1 = 2 and 1 + 0.25 = 1.25. A damage reduction of 0 counts
  // as the factor 1, so it does not wipe out the product.
  stats.finalBaseHP->finalStat = 100.0f;
  stats.finalBaseHPRegen->finalStat = 1.0f;
  stats.finalBaseArmor->finalStat = 0.25f;
  stats.finalBaseDamageReduction->finalStat = 0.0f;
  EXPECT_EQ(stats.GetFinalDefenseStat(), 2500);  // 100 x 2 x 1.25 x 1 x 10
}

TEST_F(CharacterStatsTest, SuperFactoryRecomputeReturnsToTheOldValues) {
  MakeProfile();
  auto& stats = BuildRunStats();
  // The plain values are noted before any buff, as the mark the second recompute has to return to.
  const float rate = stats.finalSpawnRate->finalStat;
  const float coins = stats.finalCoinGain->finalStat;
  const float rubies = stats.finalRubyGain->finalStat;
  std::vector<std::shared_ptr<SOUpgrades>> boosted = {
      database->GetUpgradeByID("OFF004"), database->GetUpgradeByID("UTIL001"), database->GetUpgradeByID("UTIL003")};
  for (auto& u : boosted) u->AddBuffMultiplier(2.0f);
  // One call recomputes all three records. Without it they would keep their old numbers, both
  // after the buffs are added and after they are removed.
  stats.SetSuperFactoryStats();
  EXPECT_FLOAT_EQ(stats.finalSpawnRate->finalStat, 2.0f * rate);
  EXPECT_FLOAT_EQ(stats.finalCoinGain->finalStat, 2.0f * coins);
  EXPECT_FLOAT_EQ(stats.finalRubyGain->finalStat, 2.0f * rubies);
  // A multiplier is taken off by its value, so this has to be the same 2.0 that was added.
  for (auto& u : boosted) u->RemoveBuffMultiplier(2.0f);
  stats.SetSuperFactoryStats();
  EXPECT_FLOAT_EQ(stats.finalSpawnRate->finalStat, rate);
  EXPECT_FLOAT_EQ(stats.finalCoinGain->finalStat, coins);
  EXPECT_FLOAT_EQ(stats.finalRubyGain->finalStat, rubies);
}

TEST_F(CharacterStatsTest, MissingAndUnknownIdsDoNotBreakTheRun) {
  MakeProfile();
  // DEF011 missing from the data; an extra id outside the table.
  for (auto& tier : database->allDefenseUpgradeTiers)
    std::erase_if(tier->allUpgrades, [](const auto& u) { return u->upgradeID == "DEF011"; });
  // Both changes to the data come before the build, which reads the tiers once to make its
  // records.
  database->allDefenseUpgradeTiers.push_back(
      upgrade_test::MakeTier("Extra", 100, {upgrade_test::MakeUpgrade("DEF099")}));
  auto& stats = BuildRunStats();
  ASSERT_NE(stats.finalBarricadeWidth, nullptr);  // reads 0 rather than crashing its reader
  EXPECT_EQ(stats.finalBarricadeWidth->finalStat, 0.0f);
  // The record standing in the empty slot is not entered in the dictionary, so a lookup by id
  // still tells that the upgrade is absent.
  EXPECT_EQ(stats.GetUpgradeData("DEF011"), nullptr);
  EXPECT_NE(stats.GetUpgradeData("DEF099"), nullptr);  // kept in the dictionary, in no slot
  // The gap is reported in the log by its id, since the zero in the slot would not give it away.
  EXPECT_TRUE(engine.log().Contains("DEF011"));
}

TEST_F(CharacterStatsTest, WithoutAProfileTheRunIsValuedAtItsRunLevel) {
  auto& stats = BuildRunStats();
  // Level 1 and not 2 as in the other fresh runs: with no profile there is no permanent level to
  // add, and the build has to manage without one.
  EXPECT_FLOAT_EQ(stats.finalUnitDmg->finalStat, FullDatabaseValue("OFF001", 1));
}

}  // namespace
