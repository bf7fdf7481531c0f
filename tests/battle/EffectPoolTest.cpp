/*
 * Checks that pooled battle effects and shots are handed out, do their work and go back to their
 * pools once per use. A test takes an object from its pool, arms it with a position, damage or
 * size, steps the engine and then reads pool counts, hit points and positions. Arming comes before
 * stepping, because flight and strikes happen during frames. Objects that have gone back are
 * switched off, not destroyed, so the tests still read their state until the pool hands them out
 * again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/BattleTestKit.h"
#include "battle/ChainLightningTrail.h"
#include "battle/UnitDeathExplosion.h"
#include "battle/UnitOrbShot.h"

namespace {

using battle_test::BattleSceneFixture;

class EffectPoolTest : public BattleSceneFixture {
 protected:
  // GoogleTest makes a new fixture for each test and runs SetUp before the body, so the scene is
  // built anew, which the exact pool counts rely on.
  void SetUp() override { BuildScene(); }
};

TEST_F(EffectPoolTest, AHitAndADeathInOneFrameTakeTwoEffectsThatReturnWhenTheyEnd) {
  EXPECT_EQ(ParticlePool::instance.Get(), &Pools());
  auto& hits = Pools().enemyHitParticlePool();
  auto& deaths = Pools().enemyDeathParticlePool();
  ParticleToPool* hit = ParticlePool::PlayAt(hits, {1.0f, 2.0f});
  ParticleToPool* death = ParticlePool::PlayAt(deaths, {1.0f, 2.0f});
  ASSERT_NE(hit, nullptr);
  ASSERT_NE(death, nullptr);
  EXPECT_NE(hit, death);
  EXPECT_EQ(hit->Position(), death->Position());
  EXPECT_EQ(hit->gameObject().Parent(), &Pools().gameObject());
  EXPECT_TRUE(hit->_theParticleSystem->IsPlaying());

  engine.StepSeconds(1.0f);  // both effects are shorter than a second
  EXPECT_FALSE(hit->gameObject().ActiveSelf());
  EXPECT_EQ(hits.CountInactive(), 1);
  EXPECT_EQ(deaths.CountInactive(), 1);
  EXPECT_EQ(ParticlePool::PlayAt(hits, {0.0f, 0.0f}), hit);  // reused, not made again
  EXPECT_EQ(hits.CountAll(), 1);
}

TEST_F(EffectPoolTest, ALoopingEffectNeverReturns) {
  auto& hits = Pools().enemyHitParticlePool();
  ParticleToPool* hit = ParticlePool::PlayAt(hits, {0.0f, 0.0f});
  hit->_theParticleSystem->settings.loop = true;
  // Called again because loop was changed after PlayAt had already set the effect up. The five
  // seconds that follow are far longer than the one second within which an effect of this pool
  // otherwise ends.
  hit->SetParticle({0.0f, 0.0f});
  engine.StepSeconds(5.0f);
  EXPECT_TRUE(hit->gameObject().ActiveSelf());
  EXPECT_EQ(hits.CountInactive(), 0);
}

class OrbTest : public EffectPoolTest {
 protected:
  // SetOrb also picks the target, so targetedEnemy can be read before any frame has run, and an
  // enemy has to be spawned before the shot.
  UnitOrbShot& Fire(float dmg, engine::Vec2 from) {
    UnitOrbShot* orb = Pools().unitOrbShotPool().Get();
    EXPECT_NE(orb, nullptr);
    orb->SetOrb(dmg, from);
    return *orb;
  }
};

TEST_F(OrbTest, WithNoEnemyTheOrbReturnsAtOnceWithAHitWhereItWasFired) {
  UnitOrbShot& orb = Fire(10.0f, {1.0f, -5.0f});
  engine.Step();
  EXPECT_TRUE(orb.hasReleased);
  EXPECT_FALSE(orb.gameObject().ActiveSelf());
  EXPECT_EQ(Pools().enemyHitParticlePool().CountActive(), 1);
  EXPECT_EQ(Pools().unitOrbShotPool().CountInactive(), 1);
  orb.DestroyOrb();  // once per use
  EXPECT_EQ(Pools().enemyHitParticlePool().CountActive(), 1);
}

TEST_F(OrbTest, ReachesAStandingTargetInAboutASecondOnItsArcAndStrikesIt) {
  Enemy& target = Spawn(EnemyType::Normal, {2.0f, 3.0f});
  engine.Step();
  UnitOrbShot& orb = Fire(15.0f, {-2.0f, -5.0f});
  ASSERT_EQ(orb.targetedEnemy.Get(), &target);
  float widest = 0.0f;
  int frames = 0;
  // The cap ends the loop if the orb never arrives; the frame count check then fails instead of
  // the test hanging.
  while (!orb.hasReleased && frames < 200) {
    engine.Step();
    ++frames;
    // The x a straight flight would have at the orb's present height: at y = -1 it has climbed 4
    // of 8 units, so half of the 4 units across gives x = 0. The largest distance from this line
    // is the arc's width.
    const float straightX = -2.0f + (orb.Position().y + 5.0f) / 8.0f * 4.0f;
    widest = std::max(widest, std::fabs(orb.Position().x - straightX));
  }
  EXPECT_NEAR(frames, 60, 3);
  EXPECT_NEAR(widest, orb.arcHeight, 0.1f);
  EXPECT_FLOAT_EQ(target.unitHP->currHP, 85.0f);
}

// The height to climb, D, may be 0 (fired level with the target) or negative (the target is below).
TEST_F(OrbTest, AnOrbLevelWithItsTargetStrikesAtOnceAndOneAboveItFliesDown) {
  Enemy& level = Spawn(EnemyType::Normal, {2.0f, 3.0f});
  engine.Step();
  UnitOrbShot& flat = Fire(15.0f, {-2.0f, 3.0f});
  ASSERT_EQ(flat.targetedEnemy.Get(), &level);
  engine.Step();
  EXPECT_TRUE(flat.hasReleased);
  EXPECT_FLOAT_EQ(level.unitHP->currHP, 85.0f);
  // With no height to climb, a progress taken as height climbed over total height would be 0 / 0,
  // and the NaN would spread into the position.
  EXPECT_FALSE(std::isnan(flat.Position().x));
  EXPECT_FLOAT_EQ(flat.Position().x, 2.0f);
  // Kills the first target so that the next orb can only pick the one below.
  level.TakeDamage(1e9f);
  engine.Step();  // back in its pool

  Enemy& below = Spawn(EnemyType::Normal, {2.0f, -5.0f});
  engine.Step();
  UnitOrbShot& down = Fire(15.0f, {-2.0f, 3.0f});
  ASSERT_EQ(down.targetedEnemy.Get(), &below);
  float widest = 0.0f;
  int frames = 0;
  while (!down.hasReleased && frames < 200) {
    const float lastY = down.Position().y;
    engine.Step();
    ++frames;
    if (!down.hasReleased) {
      EXPECT_LT(down.Position().y, lastY) << "toward the target, frame " << frames;
    }
    // Same straight line as in the climbing test, with progress measured downward from y = 3.
    const float straightX = -2.0f + (3.0f - down.Position().y) / 8.0f * 4.0f;
    widest = std::max(widest, std::fabs(down.Position().x - straightX));
  }
  EXPECT_NEAR(frames, 60, 3);
  EXPECT_NEAR(widest, down.arcHeight, 0.1f);
  EXPECT_FLOAT_EQ(below.unitHP->currHP, 85.0f);
}

TEST_F(OrbTest, ATargetThatDiesOnTheWayOrStandsAtTheTopTakesNoDamage) {
  Enemy& dying = Spawn(EnemyType::Normal, {0.0f, 3.0f});
  engine.Step();
  UnitOrbShot& orb = Fire(15.0f, {0.0f, -5.0f});
  // Ten frames of a flight of about sixty, so the target dies while the orb is still well short of
  // it.
  engine.StepFrames(10);
  dying.TakeDamage(1e9f);
  engine.StepFrames(3);
  EXPECT_TRUE(orb.hasReleased);
  EXPECT_FALSE(orb.gameObject().ActiveSelf());

  // The pools may hand out the same objects again, so dying and orb should not be read from here
  // on.
  Enemy& high = Spawn(EnemyType::Normal, {0.0f, 7.5f});
  UnitOrbShot& orb2 = Fire(15.0f, {0.0f, -5.0f});
  ASSERT_EQ(orb2.targetedEnemy.Get(), &high);
  engine.Step();
  EXPECT_TRUE(orb2.hasReleased);
  EXPECT_FLOAT_EQ(high.unitHP->currHP, 100.0f);
}

TEST_F(EffectPoolTest, ADeathExplosionStrikesEnemiesInsideAndThoseWalkingInLater) {
  Enemy& inside = Spawn(EnemyType::Normal, {0.5f, 0.0f});
  Enemy& outside = Spawn(EnemyType::Normal, {4.0f, 0.0f});
  engine.Step();
  ParticleToPool* effect = ParticlePool::PlayAt(Pools().unitDeathExplosionParticlePool(), {0.0f, 0.0f});
  ASSERT_NE(effect, nullptr);
  auto* explosion = effect->GetComponent<UnitDeathExplosion>();
  ASSERT_NE(explosion, nullptr);
  explosion->SetExplosion(30.0f, 2.0f);
  EXPECT_FLOAT_EQ(effect->gameObject().LocalScale(), 2.0f);
  engine.Step();
  EXPECT_FLOAT_EQ(inside.unitHP->currHP, 70.0f);
  EXPECT_FLOAT_EQ(outside.unitHP->currHP, 100.0f);

  // Moved in while the explosion is still running, one frame after its first strike.
  outside.gameObject().SetPosition({0.5f, 0.5f});
  engine.Step();
  EXPECT_FLOAT_EQ(outside.unitHP->currHP, 70.0f);
  // Still 70 and not 40: an enemy that stays inside is struck once per explosion, not once per
  // frame.
  EXPECT_FLOAT_EQ(inside.unitHP->currHP, 70.0f);

  engine.StepSeconds(1.0f);  // its effect ends and it goes back
  EXPECT_FALSE(effect->gameObject().ActiveSelf());
}

TEST_F(EffectPoolTest, AChainLightningTrailReturnsOncePerUse) {
  auto& trails = Pools().chainLightningParticlePool();
  ChainLightningTrail* trail = trails.Get();
  ASSERT_NE(trail, nullptr);
  // Marks this one use of the trail, not just the object, and so has to be taken before the trail
  // goes back.
  const engine::UseRef<ChainLightningTrail> firstUse(trail);
  EXPECT_TRUE(trail->ReturnToPool(firstUse));
  EXPECT_FALSE(trail->gameObject().ActiveSelf());
  EXPECT_FALSE(trail->ReturnToPool(firstUse));

  ChainLightningTrail* again = trails.Get();
  ASSERT_EQ(again, trail);
  // Switched on by hand so that a stale return, if it took effect, would be seen switching it off.
  again->gameObject().SetActive(true);
  EXPECT_FALSE(again->ReturnToPool(firstUse));  // a stale use leaves the new one alone
  EXPECT_TRUE(again->gameObject().ActiveSelf());
  EXPECT_TRUE(again->ReturnToPool(engine::UseRef<ChainLightningTrail>(again)));
}

}  // namespace
