#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/CharacterDefense.h"
#include "battle/MinionFixture.h"
#include "battle/UnitDeathExplosion.h"
#include "engine/platform/Random.h"

namespace {

using minion_test::MinionFixture;

class CharacterUnitTest : public MinionFixture {
 protected:
  void SetUp() override { BuildField(); }

  // An enemy that stands still, with plenty of hit points unless told otherwise.
  Enemy& StillEnemy(engine::Vec2 at, float hp = 1000.0f, float dmg = 0.0f) {
    return Spawn(EnemyType::Normal, at, {hp, 0.0f, dmg, 0.0f});
  }
  // Steps until `unit` has dealt a hit (its counter was reset), at most two ticks.
  void StepToNextHit(CharacterUnit& unit) {
    const uint64_t start = engine.FrameCount();
    float last = unit.damageCounter;
    while (engine.FrameCount() - start < 70) {
      engine.Step();
      if (unit.damageCounter < last) return;
      last = unit.damageCounter;
    }
    ADD_FAILURE() << "no hit";
  }
};

TEST_F(CharacterUnitTest, HitCompoundsItsMultipliersThenAddsTheHeightBonus) {
  Set(&CharacterStats::finalDmgPerMeter, 0.1f);
  CharacterUnit& unit = Minion({0.0f, 3.0f});
  ASSERT_FLOAT_EQ(unit.unitStats->dmg, 10.0f);
  struct Case {
    std::vector<float> multipliers;
    float y;
    bool movementRange;
    float expected;
  };
  const Case cases[] = {
      {{0.5f, 0.2f}, 3.0f, true, 25.2f},   // 10 -> 15 -> 18 -> 18 + 18 x (8 x 0.1) x 0.5
      {{0.5f, 0.2f}, 3.0f, false, 18.0f},  // no height bonus without the tier
      {{}, -5.0f, true, 10.0f},            // the height bonus counts from y -5
      {{}, -9.0f, true, 10.0f},            // and never turns into a malus below it
      {{0.2f, 0.3f}, 0.0f, false, 15.6f},  // two auras: x 1.2 x 1.3
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    Unlock("Movement Range", c.movementRange);
    unit.damageMultipliers = c.multipliers;
    unit.gameObject().SetPosition({0.0f, c.y});
    EXPECT_NEAR(unit.ComputeHit(), c.expected, 1e-4f);
  }
}

TEST_F(CharacterUnitTest, BerserkBonusGrowsWithTheTowersRemainingHitPoints) {
  Unlock("Retaliation");
  Set(&CharacterStats::finalBerserkDamage, 0.01f);
  CharacterUnit& unit = Minion({0.0f, 0.0f});
  // As written: the tower's remaining fraction r gives d x (0.01 x r / 5 x 100).
  EXPECT_NEAR(unit.ComputeHit(), 12.0f, 1e-4f);  // full tower, r = 1
  Tower().currHP = 500.0f;
  EXPECT_NEAR(unit.ComputeHit(), 11.0f, 1e-4f);
  Tower().currHP = 0.0f;
  EXPECT_NEAR(unit.ComputeHit(), 10.0f, 1e-4f);
  // Without a tower in the scene there is no bonus.
  engine.Destroy(Tower().gameObject());
  engine.Step();
  ASSERT_FALSE(CharacterDefense::instance);
  EXPECT_NEAR(unit.ComputeHit(), 10.0f, 1e-4f);
}

TEST_F(CharacterUnitTest, CriticalChanceZeroDrawsNothingAndHundredAlwaysHits) {
  CharacterUnit& unit = Minion({0.0f, 0.0f});
  Set(&CharacterStats::finalCritDamage, 3.0f);

  Set(&CharacterStats::finalCritChance, 0.0f);
  engine::Random before = engine::Random::Global();
  for (int i = 0; i < 50; ++i) EXPECT_FLOAT_EQ(unit.ComputeHit(), 10.0f);
  EXPECT_EQ(engine::Random::Global().NextUInt(), before.NextUInt()) << "a roll was drawn";

  Set(&CharacterStats::finalCritChance, 100.0f);
  for (int i = 0; i < 200; ++i) ASSERT_FLOAT_EQ(unit.ComputeHit(), 30.0f);
}

TEST_F(CharacterUnitTest, ChasesOnlyEnemiesWithinItsMoveRangeAndNeverAboveEight) {
  CharacterUnit& unit = Minion({0.0f, 0.0f});
  Enemy& enemy = StillEnemy({3.0f, 7.9f});
  StageNames(&enemy);
  struct Case {
    float moveRange;
    float enemyY;
    bool enemyOn;
    bool chased;
  };
  const Case cases[] = {
      {7.0f, 7.9f, true, true},                                // 7.9 <= min(7 + 1, 8)
      {6.0f, 7.9f, true, false},                               // 7.9 > 7
      {12.0f, 8.1f, true, false},                              // above 8 whatever the range
      {12.0f, 8.0f, true, true},  {7.0f, 7.9f, false, false},  // a switched-off enemy is not chased
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.moveRange << " " << c.enemyY << " " << c.enemyOn);
    Set(&CharacterStats::finalMoveRange, c.moveRange);
    enemy.gameObject().SetPosition({3.0f, c.enemyY});
    enemy.gameObject().SetActive(c.enemyOn);
    unit.gameObject().SetPosition({0.0f, 0.0f});
    unit.MoveUnit();
    const engine::Vec2 target = c.chased ? engine::Vec2{3.0f, c.enemyY} : engine::Vec2{unit.xTargetPos, c.moveRange};
    const engine::Vec2 expected = target.Normalized() * 2.0f;
    EXPECT_NEAR(unit._theRB->Velocity().x, expected.x, 1e-4f);
    EXPECT_NEAR(unit._theRB->Velocity().y, expected.y, 1e-4f);
  }
}

TEST_F(CharacterUnitTest, WithoutATargetWalksUpToItsRangeCappedAtEightAndHolds) {
  StageNames(nullptr);
  for (float moveRange : {5.0f, 12.0f}) {
    SCOPED_TRACE(moveRange);
    Set(&CharacterStats::finalMoveRange, moveRange);
    CharacterUnit& unit = Minion({0.0f, -8.0f});
    engine.StepSeconds(12.0f);
    const float stop = std::min(moveRange, 8.0f);
    EXPECT_GE(unit.Position().y, stop);
    EXPECT_LT(unit.Position().y, stop + 0.05f);
    EXPECT_EQ(unit._theRB->Velocity(), engine::Vec2{});
    unit.gameObject().SetPosition({0.0f, -8.0f});  // out of the way of the next one
    Army().unitMobPool().Release(unit);
  }
}

TEST_F(CharacterUnitTest, StrikesEveryTouchingEnemyOnEachTickAndTicksWithoutContactToo) {
  CharacterUnit& unit = Minion({0.0f, 0.0f});
  // Touching no enemy, the timer still resets every 0.5 s.
  engine.StepSeconds(0.75f);
  EXPECT_LT(unit.damageCounter, 0.5f);
  EXPECT_NEAR(unit.damageCounter, 0.25f, 0.05f);

  Enemy& left = StillEnemy({-0.6f, 0.0f});
  Enemy& right = StillEnemy({0.6f, 0.0f});
  engine.Step();
  ASSERT_EQ(unit.onDamageEnemy.Count(), 2u);
  ASSERT_EQ(left.onDamageEnemy.Count(), 1u);
  for (int tick = 1; tick <= 3; ++tick) {
    StepToNextHit(unit);
    EXPECT_FLOAT_EQ(left.unitHP->currHP, 1000.0f - 10.0f * static_cast<float>(tick));
    EXPECT_FLOAT_EQ(right.unitHP->currHP, 1000.0f - 10.0f * static_cast<float>(tick));
  }

  // Parting removes both sides' entries.
  right.gameObject().SetPosition({4.0f, 0.0f});
  engine.Step();
  EXPECT_EQ(unit.onDamageEnemy.Count(), 1u);
  EXPECT_EQ(right.onDamageEnemy.Count(), 0u);
  StepToNextHit(unit);
  EXPECT_FLOAT_EQ(left.unitHP->currHP, 960.0f);
  EXPECT_FLOAT_EQ(right.unitHP->currHP, 970.0f);
}

TEST_F(CharacterUnitTest, EnemiesStrikeBackThroughTheSameContactAndTheDecoyStopsIt) {
  CharacterUnit& unit = Minion({0.0f, 0.0f});
  StillEnemy({0.6f, 0.0f}, 1000.0f, 8.0f);  // 4 a tick
  engine.StepSeconds(0.1f);                 // the enemy's first tick comes on its first frame
  EXPECT_FLOAT_EQ(unit.unitHP->currHP, 96.0f);
  Army().SetDecoyMinion(engine::Box(1));  // an int is not a bool: ignored
  EXPECT_FALSE(Army().isDecoyActive);
  Army().SetDecoyMinion(engine::Box(true));
  engine.StepSeconds(1.1f);
  EXPECT_FLOAT_EQ(unit.unitHP->currHP, 96.0f);
  Army().SetDecoyMinion(engine::Box(false));
  engine.StepSeconds(0.55f);
  EXPECT_FLOAT_EQ(unit.unitHP->currHP, 92.0f);
}

TEST_F(CharacterUnitTest, TwoFatalHitsInOneFrameKillOnceAndLeaveTwoSplitMinions) {
  Unlock("Split Minions");
  Set(&CharacterStats::finalUnitHP, 10.0f);
  Set(&CharacterStats::finalSplitHPPercent, 0.5f);
  Set(&CharacterStats::finalSplitDmgPercent, 0.25f);
  CharacterUnit& unit = Minion({0.0f, 0.0f});
  ASSERT_TRUE(unit.canSplit);
  StillEnemy({-0.6f, 0.0f}, 1000.0f, 40.0f);  // 20 a tick, each fatal
  StillEnemy({0.6f, 0.0f}, 1000.0f, 40.0f);

  engine.Step();  // contact, both enemies strike
  EXPECT_TRUE(unit.isDead);
  EXPECT_FLOAT_EQ(unit.unitHP->currHP, -30.0f);
  EXPECT_TRUE(Army().spawnedCharacterUnits.empty());
  EXPECT_TRUE(unit.gameObject().ActiveSelf());  // moved off the field, still on
  EXPECT_GE(unit.Position().y, 20.0f);
  EXPECT_EQ(Army().unitMobPool().CountActive(), 3);

  engine.Step();  // back to the pool at the end of the next frame
  EXPECT_FALSE(unit.gameObject().ActiveSelf());
  EXPECT_TRUE(Army().unitMobPool().IsInPool(unit));
  EXPECT_EQ(Army().unitMobPool().CountAll(), 3);
  EXPECT_EQ(Army().unitMobPool().CountActive(), 2);
  EXPECT_EQ(TotalGets(Pools().unitDeathParticlePool()), 1);
  EXPECT_FALSE(LoggedDoubleRelease());

  int splits = 0;
  for (CharacterUnit* other : engine.ActiveScene().FindComponents<CharacterUnit>()) {
    if (other == &unit) continue;
    ++splits;
    EXPECT_FLOAT_EQ(other->gameObject().LocalScale(), 0.75f);
    EXPECT_FLOAT_EQ(other->unitHP->maxHP, 5.0f);
    EXPECT_FLOAT_EQ(other->unitStats->dmg, 2.5f);
    EXPECT_FALSE(other->canSplit);
    EXPECT_EQ(other->_theRenderer->color, other->splitColor);
    EXPECT_LE(std::fabs(other->Position().x), 0.8f);  // near where the minion fell
  }
  EXPECT_EQ(splits, 2);
  EXPECT_TRUE(Army().spawnedCharacterUnits.empty());  // split minions are never counted
}

TEST_F(CharacterUnitTest, ADeathExplosionNeedsBothTiers) {
  Set(&CharacterStats::finalDeathExplosionDmg, 3.0f);
  Set(&CharacterStats::finalDeathExplosionRadius, 2.0f);
  struct Case {
    bool split, explosion;
    int explosions;
  };
  const Case cases[] = {{true, true, 1}, {false, true, 0}, {true, false, 0}};
  int before = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.split << c.explosion);
    Unlock("Split Minions", c.split);
    Unlock("Death Explosion", c.explosion);
    CharacterUnit& unit = Minion({0.0f, 0.0f});
    unit.TakeDamage(1e9f);
    engine.StepFrames(2);
    const int gets = TotalGets(Pools().unitDeathExplosionParticlePool());
    EXPECT_EQ(gets - before, c.explosions);
    before = gets;
    if (c.explosions == 1) {
      auto explosions = Pools().gameObject().GetComponentsInChildren<UnitDeathExplosion>();
      ASSERT_EQ(explosions.size(), 1u);
      EXPECT_FLOAT_EQ(explosions[0]->dmg, 30.0f);
      EXPECT_FLOAT_EQ(explosions[0]->gameObject().LocalScale(), 2.0f);
    }
  }
}

TEST_F(CharacterUnitTest, AReusedMinionStartsWithoutItsOldAuraBonuses) {
  CharacterUnit& unit = Minion({0.0f, 0.0f});
  unit.BuffDamage(0.5f);
  unit.BuffDamage(0.5f);
  unit.RemoveBuffDamage(0.5f);
  EXPECT_EQ(unit.damageMultipliers, std::vector<float>{0.5f});
  unit.TakeDamage(1e9f);
  engine.StepFrames(2);
  ASSERT_TRUE(Army().unitMobPool().IsInPool(unit));
  Army().SpawnUnit();
  ASSERT_EQ(Army().spawnedCharacterUnits.back().Get(), &unit);  // the pool hands back the last one
  EXPECT_TRUE(unit.damageMultipliers.empty());
  EXPECT_FALSE(unit.isDead);
  EXPECT_FLOAT_EQ(unit.ComputeHit(), 10.0f);
}

TEST_F(CharacterUnitTest, ChainLightningWithNoEnemyTakesTheTrailWaitsAndReturnsIt) {
  Army().EnableChainLightningMinions(1.0f, 0.5f, 3);
  CharacterUnit& unit = Minion({0.0f, 0.0f});
  auto& trails = Pools().chainLightningParticlePool();
  unit.ChainLightning(10.0f);
  ASSERT_EQ(trails.CountActive(), 1);
  engine.StepFrames(19);  // 0.1 s, no target, then 0.25 s
  EXPECT_EQ(trails.CountActive(), 1);
  engine.StepFrames(4);
  EXPECT_EQ(trails.CountActive(), 0);
  EXPECT_EQ(trails.CountInactive(), 1);
}

TEST_F(CharacterUnitTest, ChainLightningHopsStrikeRandomEnemiesOrTheBoss) {
  Army().EnableChainLightningMinions(1.0f, 0.5f, 3);
  CharacterUnit& unit = Minion({0.0f, -5.0f});
  std::vector<Enemy*> enemies;
  for (float x : {-4.0f, 0.0f, 4.0f}) enemies.push_back(&StillEnemy({x, 5.0f}));
  auto lost = [&] {
    float total = 0.0f;
    for (Enemy* e : enemies) total += 1000.0f - e->unitHP->currHP;
    return total;
  };
  unit.ChainLightning(10.0f);
  engine.StepSeconds(0.7f);
  EXPECT_FLOAT_EQ(lost(), 15.0f);  // three hops of 10 x 0.5

  // In a boss fight every hop strikes the boss.
  Army().damageChallengeBoss = enemies[2];
  const float bossBefore = enemies[2]->unitHP->currHP;
  unit.ChainLightning(10.0f);
  engine.StepSeconds(0.7f);
  EXPECT_FLOAT_EQ(enemies[2]->unitHP->currHP, bossBefore - 15.0f);
  EXPECT_FLOAT_EQ(lost(), 30.0f);
  EXPECT_EQ(Pools().chainLightningParticlePool().CountActive(), 0);
}

TEST_F(CharacterUnitTest, ATickOnTouchingEnemiesStartsChainLightningAtItsChance) {
  Army().EnableChainLightningMinions(1.0f, 0.5f, 2);  // always
  CharacterUnit& unit = Minion({0.0f, 0.0f});
  StillEnemy({0.6f, 0.0f});
  engine.Step();
  StepToNextHit(unit);
  EXPECT_EQ(TotalGets(Pools().chainLightningParticlePool()), 1);
  StepToNextHit(unit);
  EXPECT_EQ(TotalGets(Pools().chainLightningParticlePool()), 2);

  Army().chainLightningMinionChance = 0.0f;  // a draw of exactly 0 is all that could pass
  for (int i = 0; i < 5; ++i) StepToNextHit(unit);
  EXPECT_EQ(TotalGets(Pools().chainLightningParticlePool()), 2);
}

// The hops belong to the minion that struck: once it is back in its pool they stop, and the trail
// goes back to its own pool at once instead of after the last wait.
TEST_F(CharacterUnitTest, AMinionPooledMidChainEndsItsHopsAndGivesTheTrailBack) {
  Army().EnableChainLightningMinions(1.0f, 1.0f, 3);
  CharacterUnit& unit = Minion({0.0f, -5.0f});
  Enemy& target = StillEnemy({0.0f, 5.0f});
  auto& trails = Pools().chainLightningParticlePool();
  unit.ChainLightning(10.0f);
  engine.StepSeconds(0.15f);  // the first hop has landed
  EXPECT_FLOAT_EQ(target.unitHP->currHP, 990.0f);
  unit.TakeDamage(1e9f);
  engine.StepFrames(2);
  ASSERT_TRUE(Army().unitMobPool().IsInPool(unit));
  EXPECT_EQ(trails.CountActive(), 0) << "the trail came back with the minion";
  EXPECT_EQ(trails.CountInactive(), 1);
  Army().SpawnUnit();  // and the minion is taken again for a new life
  ASSERT_EQ(Army().spawnedCharacterUnits.back().Get(), &unit);
  engine.StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(target.unitHP->currHP, 990.0f) << "no hop after the minion's life ended";
  EXPECT_EQ(trails.CountActive(), 0);
  EXPECT_EQ(TotalGets(trails), 1);
  EXPECT_TRUE(unit.gameObject().ActiveSelf());
  EXPECT_FALSE(LoggedDoubleRelease());

  // Destroyed mid-chain, the same.
  CharacterUnit& other = Minion({1.0f, -5.0f});
  other.ChainLightning(10.0f);
  ASSERT_EQ(trails.CountActive(), 1);
  engine.Destroy(other.gameObject());
  engine.StepSeconds(1.0f);
  EXPECT_EQ(trails.CountActive(), 0);
  EXPECT_EQ(trails.CountInactive(), 1);
  EXPECT_FLOAT_EQ(target.unitHP->currHP, 990.0f);
}

TEST_F(CharacterUnitTest, OrbShotsFireAboutNumPerFiveSecondsWhileTheStageNamesAnEnemy) {
  Unlock("Orb Shot");
  Set(&CharacterStats::finalOrbShotNum, 4.0f);
  Set(&CharacterStats::finalOrbShotDamage, 2.0f);
  CharacterUnit& unit = Minion({0.0f, 0.0f});
  auto& orbs = Pools().unitOrbShotPool();

  // While the stage names no enemy the orb steps count nothing.
  StageNames(nullptr);
  engine.StepSeconds(3.0f);
  EXPECT_EQ(TotalGets(orbs), 0);
  EXPECT_FLOAT_EQ(unit.orbShotCounter, 0.0f);

  Enemy& enemy = StillEnemy({0.0f, 5.0f}, 1e6f);
  StageNames(&enemy);
  const int before = TotalGets(orbs);
  engine.StepSeconds(10.0f);
  const int fired = TotalGets(orbs) - before;
  EXPECT_GE(fired, 7);  // 4 / 5 a second
  EXPECT_LE(fired, 9);
  engine.StepSeconds(2.0f);  // let them land: each strikes at 10 x 2
  const int landed = static_cast<int>(std::lround((1e6f - enemy.unitHP->currHP) / 20.0f));
  EXPECT_GE(landed, fired);
  EXPECT_LE(landed, TotalGets(orbs));

  // Without a stage manager (a boss fight, a factory war) they count nothing either.
  engine.Destroy(Stage());
  engine.Step();
  const float counter = unit.orbShotCounter;
  const int total = TotalGets(orbs);
  engine.StepSeconds(8.0f);
  EXPECT_EQ(TotalGets(orbs), total);
  EXPECT_FLOAT_EQ(unit.orbShotCounter, counter);
}

// Each frame begins a run of orb steps 0.15 s apart: the volley takes one step more every nine
// frames, up to the shot number rounded up, each charging the counter by the frame time.
TEST_F(CharacterUnitTest, TheOrbVolleyTakesOneStepMoreEveryPointOneFiveSecondsUpToTheShotNumber) {
  Unlock("Orb Shot");
  Enemy& enemy = StillEnemy({0.0f, 5.0f}, 1e6f);
  StageNames(&enemy);
  for (const float shots : {4.0f, 2.5f}) {
    SCOPED_TRACE(shots);
    Set(&CharacterStats::finalOrbShotNum, shots);
    CharacterUnit& unit = Minion({0.0f, 0.0f});  // its volley's first frame
    const long most = static_cast<long>(std::ceil(shots));
    float last = unit.orbShotCounter;
    for (long frame = 1; frame <= 40; ++frame) {
      engine.Step();
      EXPECT_EQ(std::lround((unit.orbShotCounter - last) * 60.0f), std::min(most, 1 + frame / 9)) << "frame " << frame;
      last = unit.orbShotCounter;
    }
    unit.TakeDamage(1e9f);  // off the field before the next case
    engine.StepFrames(3);
  }
}

TEST_F(CharacterUnitTest, AGoldenMinionMarksTheEnemiesItTouches) {
  Army().EnableGoldenMinions(1.0f, 2.0f, 3.0f);
  CharacterUnit& unit = Minion({0.0f, 0.0f});
  ASSERT_TRUE(unit.isGoldenMinion);
  EXPECT_TRUE(unit._goldenMinionParticles->IsPlaying());
  Enemy& enemy = StillEnemy({0.6f, 0.0f});
  engine.Step();
  EXPECT_TRUE(enemy.isGoldenBuffed);
  EXPECT_FLOAT_EQ(enemy.goldenCoinBonus, 2.0f);
  EXPECT_FLOAT_EQ(enemy.goldenRubyBonus, 3.0f);
}

}  // namespace
