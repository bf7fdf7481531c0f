/*
 * Drives UnitHP through damage, healing, sprite changes and reuse, then checks how UnitStats slows
 * a unit. SetUp puts a UnitHP and a DeathCounter on one unit and links them through onUnitDeath,
 * so a death event shows up as a number. GoogleTest builds a new fixture per test, so each begins
 * at 100 hit points with no deaths counted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/UnitHP.h"
#include "battle/UnitStats.h"
#include "engine/core/Engine.h"

namespace {

// Counts death notifications the way a unit's own component subscribes to them.
class DeathCounter : public engine::Component {
 public:
  int deaths = 0;
  void Die() { ++deaths; }
};

class UnitHPTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& object = engine.ActiveScene().CreateObject("Unit");
    hp = &object.AddComponent<UnitHP>();
    counter = &object.AddComponent<DeathCounter>();
    hp->onUnitDeath.Add(counter, &DeathCounter::Die);
    hp->SetUnitSpriteList({"healthy", "damaged", "critical"});
    hp->SetStats(100.0f);
  }
  engine::Engine engine;
  UnitHP* hp = nullptr;
  DeathCounter* counter = nullptr;
};

TEST_F(UnitHPTest, DeathIsRaisedOncePerHitThatLeavesZeroOrLess) {
  hp->TakeDamage(99.99f);
  EXPECT_EQ(counter->deaths, 0);  // 0.01 left
  hp->SetStats(100.0f);
  // 100 - 100 is exact in float, so plain equality works below. The count is still 0 here because
  // neither the refill nor the first hit raised a death.
  hp->TakeDamage(100.0f);
  EXPECT_EQ(hp->GetCurrHP(), 0.0f);
  EXPECT_EQ(counter->deaths, 1);  // exactly 0 counts
  hp->TakeDamage(5.0f);
  EXPECT_EQ(hp->GetCurrHP(), -5.0f);  // no floor
  EXPECT_EQ(counter->deaths, 2);      // every further hit raises it again; the owner dies once
}

TEST_F(UnitHPTest, NoSubscriberNoProblem) {
  auto& object = engine.ActiveScene().CreateObject("Lonely");
  auto& lonely = object.AddComponent<UnitHP>(UnitHP::Def{.hasSpriteRenderer = false});
  lonely.SetStats(10.0f);
  lonely.TakeDamage(20.0f);
  EXPECT_EQ(lonely.GetCurrHP(), -10.0f);
  EXPECT_EQ(lonely.shownSprite, "");  // no renderer: no sprite
  // A destroyed subscriber is skipped.
  engine.Destroy(*counter);
  // Leaves 100 - 200 = -100, enough to raise a death, so a count still at 0 shows the destroyed
  // counter was not called.
  hp->TakeDamage(200.0f);
  EXPECT_EQ(counter->deaths, 0);
}

TEST_F(UnitHPTest, HealingStopsAtMaxHP) {
  struct Case {
    float start, heal, expected;
  };
  const Case cases[] = {{90.0f, 25.0f, 100.0f}, {-5.0f, 3.0f, -2.0f}, {40.0f, 10.0f, 50.0f}, {100.0f, 1.0f, 100.0f}};
  for (const Case& c : cases) {
    // Set directly so a case can start below zero. maxHP stays 100 from SetUp, which is why 90 +
    // 25 ends at 100 and not 115.
    hp->currHP = c.start;
    hp->HealHP(c.heal);
    EXPECT_FLOAT_EQ(hp->GetCurrHP(), c.expected) << c.start << " + " << c.heal;
  }
}

TEST_F(UnitHPTest, DamageStateSpriteThresholds) {
  struct Case {
    float hpLeft;
    const char* sprite;
  };
  const Case cases[] = {{100.0f, "healthy"}, {66.01f, "healthy"}, {66.0f, "damaged"}, {33.01f, "damaged"},
                        {33.0f, "critical"}, {0.0f, "critical"},  {-4.0f, "critical"}};
  for (const Case& c : cases) {
    hp->currHP = c.hpLeft;
    hp->SetUnitSprite();
    EXPECT_EQ(hp->shownSprite, c.sprite) << c.hpLeft;
  }
  hp->SetStats(100.0f);
  hp->TakeDamage(50.0f);  // a hit updates the sprite
  EXPECT_EQ(hp->shownSprite, "damaged");
  hp->HealHP(50.0f);  // so does a heal
  EXPECT_EQ(hp->shownSprite, "healthy");
  hp->TakeDamage(60.0f);
  // 30 of 30 is healthy though 30 of 100 would be critical: the thresholds are shares of maxHP.
  hp->SetStats(30.0f);  // reuse from the pool: full and healthy again
  EXPECT_EQ(hp->maxHP, 30.0f);
  EXPECT_EQ(hp->shownSprite, "healthy");
  hp->SetUnitSpriteList({"skin-a", "skin-b"});  // a short list shows its worst state for critical
  EXPECT_EQ(hp->shownSprite, "skin-a");
  // 5 of 30 left is critical, the third state, but the list ends at its second sprite.
  hp->TakeDamage(25.0f);
  EXPECT_EQ(hp->shownSprite, "skin-b");
}

TEST(UnitStatsTest, SlowLowersTheFinalSpeedWithoutCompounding) {
  engine::Engine engine;
  auto& stats = engine.ActiveScene().CreateObject("Unit").AddComponent<UnitStats>(UnitStats::Def{.slowAmt = 0.25f});
  stats.SetStats(7.0f, 2.0f);
  stats.SetCrit(5.0f, 1.5f);
  // 2 * (1 - 0.25) = 1.5 on each read. If reading stored the slowed speed, the second read would
  // give 1.125.
  for (int frame = 0; frame < 3; ++frame) EXPECT_FLOAT_EQ(stats.GetFinalMoveSpd(), 1.5f);
  EXPECT_FLOAT_EQ(stats.moveSpd, 2.0f);
  EXPECT_FLOAT_EQ(stats.dmg, 7.0f);
  EXPECT_FLOAT_EQ(stats.critChance, 5.0f);
  EXPECT_FLOAT_EQ(stats.critDamage, 1.5f);
}

}  // namespace
