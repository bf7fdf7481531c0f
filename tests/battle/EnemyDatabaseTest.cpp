/*
 * Checks how an enemy database turns a level into hit points and damage, and how the loader treats
 * good and bad data. The first test fills a database by hand and compares exact values; the second
 * loads the shipped JSON, checks its growth, then feeds the loader broken text and looks for the
 * field's name in the error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/SOEnemyDatabase.h"
#include "battle/SideAssetLoaders.h"
#include "engine/data/DataFile.h"
#include "game/DataFixture.h"

namespace {

TEST(EnemyDatabaseTest, HitPointsAndDamageTakeTheBaseFromTheBlockAndTheGrowthFromTheDatabase) {
  SOEnemyDatabase db;
  db.enemyData.baseHp = 20;
  db.enemyData.baseDmg = 4;
  // The block's own growth must not be used.
  db.enemyData.baseHPAddition = 1000;
  db.enemyData.hpLevelMultiplier = 9;
  db.enemyData.baseDmgAddition = 1000;
  db.enemyData.dmgLevelMultiplier = 9;
  db.baseHPAddition = 6;
  db.hpLevelMultiplier = 1.5f;
  db.baseDmgAddition = 2;
  db.dmgLevelMultiplier = 2;
  // Each value is base + addition * multiplier^level. At level 2, hit points are 20 + 6 * 1.5^2 =
  // 33.5 and damage is 4 + 2 * 2^2 = 12.
  struct Case {
    int level;
    float hp, dmg;
  } cases[] = {{0, 26, 6}, {1, 29, 8}, {2, 33.5f, 12}, {5, 20 + 6 * 7.59375f, 68}};
  for (const Case& c : cases) {
    EXPECT_NEAR(db.GetHPAtLevel(c.level), c.hp, 1e-3f) << c.level;
    EXPECT_NEAR(db.GetDamageAtLevel(c.level), c.dmg, 1e-3f) << c.level;
  }
  EXPECT_EQ(&db.GetEnemyData(), &db.enemyData);
}

TEST(EnemyDatabaseTest, TheShippedDatabaseGrowsWithLevelAndBrokenOnesNameTheirField) {
  engine::AssetRegistry shipped;
  LoadEnemyDatabases(shipped, engine::DataFile::Load(engine::DataDirectory(), "enemy_database.json"));
  const auto all = shipped.All<SOEnemyDatabase>();
  // Without this, an empty file would pass, since the loop would check nothing.
  ASSERT_FALSE(all.empty());
  for (const auto& db : all) {
    EXPECT_GT(db->GetHPAtLevel(0), 0.0f) << db->id;
    EXPECT_GE(db->GetHPAtLevel(db->maxStage), db->GetHPAtLevel(0)) << db->id;
    // A multiplier between 0 and 1 makes values shrink: base 4, addition 2 and multiplier 0.5 give
    // 6 at level 0 but 5 at level 1.
    EXPECT_GE(db->GetDamageAtLevel(db->maxStage), db->GetDamageAtLevel(0)) << db->id;
    // A power of the level can overflow a float when maxStage is large.
    EXPECT_TRUE(std::isfinite(db->GetHPAtLevel(db->maxStage))) << db->id;
  }

  // Everything but the growth fields is valid here, so an error can only come from the fields a
  // case passes in.
  auto with = [](const std::string& growth) {
    return R"({"enemyDatabases": [{"id": "e", "enemyData": {"baseHp": 1, "baseDmg": 1}, "maxStage": 10, )" + growth + "}]}";
  };
  struct Case {
    std::string text;
    std::string error;
  } cases[] = {
      {with(R"("baseDmgAddition": 1, "dmgLevelMultiplier": 0, "baseHPAddition": 1, "hpLevelMultiplier": 1)"),
       "/enemyDatabases/0/dmgLevelMultiplier: expected > 0"},
      {with(R"("baseDmgAddition": 1, "dmgLevelMultiplier": 1, "baseHPAddition": -1, "hpLevelMultiplier": 1)"),
       "/enemyDatabases/0/baseHPAddition: expected >= 0"},
      {with(R"("baseDmgAddition": 1, "dmgLevelMultiplier": 1, "baseHPAddition": 1)"), "hpLevelMultiplier"},
  };
  for (const Case& c : cases) {
    engine::AssetRegistry assets;
    const std::string line = data_fixture::LoadError(
        [&] { LoadEnemyDatabases(assets, engine::DataFile::FromText("enemy_database.json", c.text)); }, c.text);
    EXPECT_NE(line.find(c.error), std::string::npos) << line;
  }
}

}  // namespace
