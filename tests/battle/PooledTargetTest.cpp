#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "battle/MinionFixture.h"
#include "battle/UnitOrbShot.h"

// What the battle remembers of a pooled minion, enemy or effect belongs to one life of that object:
// once the object is back in its pool it reads as absent, also after the pool has handed the same
// object out again for a fresh minion or enemy.

namespace {

using minion_test::MinionFixture;

// Runs a call once, after every per-frame step of the frame it is set for.
class LateCall : public engine::Component {
 public:
  std::function<void()> call;

 protected:
  void OnLateFrame() override {
    if (auto once = std::exchange(call, nullptr)) once();
  }
};

class PooledTargetTest : public MinionFixture {
 protected:
  void SetUp() override { BuildField(); }
  // Kills a minion and lets its death sequence return it to the pool.
  void Kill(CharacterUnit& unit) {
    unit.TakeDamage(1e12f);
    engine.StepFrames(2);
    ASSERT_TRUE(Army().unitMobPool().IsInPool(unit));
  }
  // Kills an enemy and lets its death sequence return it to the pool.
  void Kill(Enemy& enemy) {
    enemy.TakeDamage(1e12f);
    engine.Step();
    ASSERT_TRUE(Spawner().enemyMobPool().IsInPool(enemy));
  }
  static engine::Vec2 Toward(engine::Vec2 from, engine::Vec2 to) { return (to - from).Normalized(); }
};

TEST_F(PooledTargetTest, EnemiesDoNotChaseTheFrontMinionsObjectIntoItsNextLife) {
  CharacterUnit& front = Minion({0.0f, 0.0f});
  Army().AssignClosestUnit();
  ASSERT_EQ(Army().closestUnit.Get(), &front);
  Enemy& enemy = Spawn(EnemyType::Normal, {4.0f, 5.0f}, {1000.0f, 0.0f, 0.0f, 1.0f});
  Kill(front);
  Army().SpawnUnit();  // the same object, a fresh minion at the spawn point
  ASSERT_EQ(Army().spawnedCharacterUnits.back().Get(), &front);
  EXPECT_FALSE(Army().closestUnit) << "the old front minion's life is over";

  engine.Step();  // within the second until the army picks its front again
  const engine::Vec2 here = enemy.Position().XY();
  const engine::Vec2 velocity = enemy._theRB->Velocity().Normalized();
  const engine::Vec2 expected = Toward(here, {0.0f, -15.0f});
  EXPECT_NEAR(velocity.x, expected.x, 1e-3f) << "walks below the tower, not to the fresh minion";
  EXPECT_NEAR(velocity.y, expected.y, 1e-3f);

  // The next pick names the fresh minion as itself.
  engine.StepSeconds(1.0f);
  EXPECT_EQ(Army().closestUnit.Get(), &front);
}

TEST_F(PooledTargetTest, TheStagesClosestEnemyIsNotItsObjectsNextLife) {
  Enemy& named = Spawn(EnemyType::Normal, {0.0f, 2.0f});
  StageNames(&named);
  Kill(named);
  Enemy& fresh = Spawn(EnemyType::Normal, {0.0f, 2.0f});
  ASSERT_EQ(&fresh, &named);
  EXPECT_FALSE(Stage().closestEnemy()) << "until the next refresh the stage names nobody";
  EXPECT_TRUE(Spawner().spawnedEnemies().back()) << "the spawner lists the fresh life";
  EXPECT_EQ(Spawner().spawnedEnemies().size(), 1u);
  StageNames(&fresh);
}

TEST_F(PooledTargetTest, AnOrbWhoseTargetDiedDoesNotStrikeTheFreshEnemyInItsObject) {
  Enemy& target = Spawn(EnemyType::Normal, {2.0f, 3.0f});
  engine.Step();
  UnitOrbShot* orb = Pools().unitOrbShotPool().Get();
  ASSERT_NE(orb, nullptr);
  orb->SetOrb(15.0f, {-2.0f, -5.0f});
  ASSERT_EQ(orb->targetedEnemy.Get(), &target);
  engine.StepFrames(10);
  // Killed after the orb's step of a frame and returned at its end, the enemy's object is out again
  // before the orb's next step, standing where the target stood.
  auto& late = engine.ActiveScene().CreateObject("LateCall").AddComponent<LateCall>();
  late.call = [&] { target.TakeDamage(1e12f); };
  engine.Step();
  ASSERT_TRUE(Spawner().enemyMobPool().IsInPool(target));
  ASSERT_FALSE(orb->hasReleased);
  Enemy& fresh = Spawn(EnemyType::Normal, {2.0f, 3.0f});
  ASSERT_EQ(&fresh, &target);
  engine.Step();
  EXPECT_TRUE(orb->hasReleased);
  engine.StepSeconds(2.0f);
  EXPECT_FLOAT_EQ(fresh.unitHP->currHP, 100.0f);
}

// Entries in the contact lists lapse with the life that added them, even when no end of contact is
// reported for it.
TEST_F(PooledTargetTest, ContactEntriesLapseWithTheLifeThatAddedThem) {
  // The two stand apart; the contacts are reported by hand and never end.
  CharacterUnit& unit = Minion({-4.0f, -5.0f});
  Enemy& enemy = Spawn(EnemyType::Normal, {4.0f, 5.0f}, {1000.0f, 0.0f, 10.0f, 0.0f});
  engine.Step();
  unit.OnContactEnter(*enemy._theColl);
  enemy.OnContactEnter(*unit._theColl);
  ASSERT_TRUE(enemy.onDamageEnemy.HasSubscribers());
  ASSERT_TRUE(unit.onDamageEnemy.HasSubscribers());

  Kill(unit);
  Army().SpawnUnit();
  CharacterUnit& freshUnit = *Army().spawnedCharacterUnits.back();
  ASSERT_EQ(&freshUnit, &unit);
  EXPECT_FALSE(enemy.onDamageEnemy.HasSubscribers()) << "the dead minion's hit is gone";
  EXPECT_FALSE(freshUnit.onDamageEnemy.HasSubscribers()) << "the fresh minion touches nobody";
  const float enemyHP = enemy.unitHP->currHP;
  engine.StepSeconds(1.0f);  // two ticks each
  EXPECT_FLOAT_EQ(freshUnit.unitHP->currHP, 100.0f);
  EXPECT_FLOAT_EQ(enemy.unitHP->currHP, enemyHP);

  // The other way round: an enemy's entry on a minion.
  CharacterUnit& other = Minion({-4.0f, -6.0f});
  enemy.OnContactEnter(*other._theColl);
  other.OnContactEnter(*enemy._theColl);
  Kill(enemy);
  Enemy& freshEnemy = Spawn(EnemyType::Normal, {4.0f, 5.0f}, {1000.0f, 0.0f, 10.0f, 0.0f});
  ASSERT_EQ(&freshEnemy, &enemy);
  EXPECT_FALSE(other.onDamageEnemy.HasSubscribers());
  engine.StepSeconds(1.0f);  // two minion ticks
  EXPECT_FLOAT_EQ(freshEnemy.unitHP->currHP, 1000.0f);
}

}  // namespace
