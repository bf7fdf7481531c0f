#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/BattleTestKit.h"
#include "battle/BattleLinks.h"
#include "battle/BurningField.h"
#include "battle/PushWave.h"
#include "engine/core/Scene.h"

namespace {

using battle_test::BattleSceneFixture;

class FieldEffectsTest : public BattleSceneFixture {
 protected:
  void SetUp() override { BuildScene(); }
  void StepSeconds(float seconds) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds * 60.0f)); i < n; ++i) engine.Step();
  }
  // A still enemy, so only the field objects move things.
  Enemy& StillEnemy(engine::Vec2 at) { return Spawn(EnemyType::Normal, at, {1000.0f, 0.0f, 0.0f, 0.0f}); }
  std::vector<PushWave*> Waves() { return engine.ActiveScene().FindComponents<PushWave>(); }
  // Steps and counts the knockbacks the enemy starts meanwhile (each lasts a tenth of a second).
  int KnockbacksDuring(Enemy& enemy, float seconds) {
    int count = 0;
    bool was = enemy.isKnockedBack;
    for (int i = 0, n = static_cast<int>(std::lround(seconds * 60.0f)); i < n; ++i) {
      engine.Step();
      if (enemy.isKnockedBack && !was) ++count;
      was = enemy.isKnockedBack;
    }
    return count;
  }
};

TEST_F(FieldEffectsTest, AnEnemyBurnsWithTheLaterOfTwoFieldsAndEachFieldGoesBackToItsPoolWhenItsFireEnds) {
  Enemy& enemy = StillEnemy({2.0f, 4.0f});
  auto& pool = Pools().burningFieldPool();
  BurningField* first = pool.Get();
  ASSERT_NE(first, nullptr);
  const engine::UseRef<BurningField> firstUse(first);
  first->SetBurn(7.0f, {2.0f, 4.0f});
  StepSeconds(0.1f);
  EXPECT_FLOAT_EQ(enemy.burnAmt, 7.0f);

  BurningField* second = pool.Get();
  ASSERT_NE(second, first);
  second->SetBurn(3.0f, {2.0f, 4.0f});
  StepSeconds(0.1f);
  EXPECT_FLOAT_EQ(enemy.burnAmt, 3.0f);  // replaced, not added

  // The fire lasts four seconds; then the field is switched off and kept for the next drop.
  StepSeconds(4.0f);
  EXPECT_FALSE(firstUse);
  EXPECT_FALSE(first->gameObject().ActiveSelf());
  EXPECT_EQ(pool.Get(), second);  // last in, first out
}

TEST_F(FieldEffectsTest, TheTowerDropsABurningFieldEveryFiveSecondsOnceTheTierIsOpen) {
  Set(&CharacterStats::finalUnitDmg, 10.0f);
  Set(&CharacterStats::finalBurningFieldDmg, 0.5f);
  StepSeconds(6.0f);
  EXPECT_TRUE(engine.ActiveScene().FindComponents<BurningField>().empty());  // tier locked

  Unlock("Burn Field");
  StepSeconds(5.05f);
  const auto fields = engine.ActiveScene().FindComponents<BurningField>();
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_FLOAT_EQ(fields[0]->burnDmg, 5.0f);  // unit damage x field damage
  const engine::Vec3 at = fields[0]->gameObject().Position();
  EXPECT_GE(at.x, -3.0f);
  EXPECT_LE(at.x, 3.0f);
  EXPECT_GE(at.y, -4.0f);
  EXPECT_LE(at.y, 10.0f);
}

TEST_F(FieldEffectsTest, AWaveRisesFortyUnitsInItsEightSecondsPushingEachEnemyOnceThenIsGone) {
  Enemy& low = StillEnemy({-3.0f, -8.0f});
  Enemy& high = StillEnemy({3.0f, 6.0f});
  PushWaveLink* sender = BattleLinks::pushWave.Get();
  ASSERT_NE(sender, nullptr);
  sender->SendPushWave(2.0f);
  ASSERT_EQ(Waves().size(), 1u);
  PushWave* wave = Waves()[0];
  const engine::Ref<PushWave> waveRef(wave);
  EXPECT_FLOAT_EQ(wave->gameObject().Position().y, -14.0f);

  EXPECT_EQ(KnockbacksDuring(low, 2.0f), 1);  // past the low enemy
  EXPECT_NEAR(wave->gameObject().Position().y, -4.0f, 0.01f);
  ASSERT_EQ(wave->pushedEnemies.size(), 1u);
  EXPECT_EQ(wave->pushedEnemies[0].Get(), &low);
  // Put back ahead of the wave, the same enemy meets it again and is not pushed again.
  low.gameObject().SetPosition({-3.0f, -2.0f});
  EXPECT_EQ(KnockbacksDuring(low, 1.0f), 0);
  EXPECT_EQ(wave->pushedEnemies.size(), 1u);

  EXPECT_EQ(KnockbacksDuring(high, 3.0f), 1);  // y 16: past the high one too
  EXPECT_EQ(wave->pushedEnemies.size(), 2u);
  StepSeconds(1.9f);
  ASSERT_TRUE(waveRef);
  EXPECT_NEAR(wave->gameObject().Position().y, 25.5f, 0.1f);
  StepSeconds(0.2f);
  EXPECT_FALSE(waveRef);  // switched off at 8 s and discarded

  // The next wave pushes the same enemy again, once it is back below where the last push met it.
  low.gameObject().SetPosition({-3.0f, -8.5f});
  sender->SendPushWave(2.0f);
  EXPECT_EQ(KnockbacksDuring(low, 2.0f), 1);
  ASSERT_EQ(Waves().size(), 1u);
  EXPECT_EQ(Waves()[0]->pushedEnemies.size(), 1u);
}

TEST_F(FieldEffectsTest, PushFrequencyThreeSendsAWaveEveryFiveSeconds) {
  Set(&CharacterStats::finalPushFrequency, 3.0f);
  Set(&CharacterStats::finalPushStrength, 1.0f);
  Unlock("Push Wave");
  int sent = 0;
  engine::Ref<PushWave> last;
  std::vector<double> times;
  for (int frame = 0; frame < 60 * 16; ++frame) {
    engine.Step();
    for (PushWave* wave : Waves())
      if (!last || wave != last.Get()) {
        // The newest wave is the one still low on the field.
        if (wave->gameObject().Position().y < -13.0f) {
          last = wave;
          ++sent;
          times.push_back(engine.time().time());
        }
      }
  }
  ASSERT_EQ(sent, 3);
  EXPECT_NEAR(times[0], 5.0, 0.05);
  EXPECT_NEAR(times[1], 10.0, 0.05);
  EXPECT_NEAR(times[2], 15.0, 0.05);
}

// Late in a long run: strong waves every 1.5 s, and three enemies of stage 262 just spawned. Each
// wave would push such an enemy farther up than it walks back before the next, holding it above the
// field where no minion goes and the stage never ends.
TEST_F(FieldEffectsTest, FrequentStrongWavesCannotHoldEnemiesOffTheFieldSoTheStageStillEnds) {
  Set(&CharacterStats::finalPushStrength, 37.0f);
  Set(&CharacterStats::finalPushFrequency, 10.0f);
  Unlock("Push Wave");
  // One strong minion on the enemies' way down holds its ground.
  PlaceMinion({0.0f, 4.0f}, 1e6f, 1e9f);
  std::vector<engine::UseRef<Enemy>> lateEnemies;
  for (float y : {13.0f, 14.0f, 15.0f})
    lateEnemies.emplace_back(&Spawn(EnemyType::Normal, {-0.32f, y}, {28910.8f, 1.0f, 785.5f, 2.35f}));

  float highest = 0.0f;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    engine.Step();
    for (const auto& enemy : lateEnemies)
      if (enemy) highest = std::max(highest, enemy->Position().y);
  }
  for (const auto& enemy : lateEnemies) EXPECT_FALSE(enemy) << "still alive after a minute";
  EXPECT_LT(highest, gameplay_field::kEnemySpawnY + 3.0f) << "pushed off the field";
  EXPECT_FALSE(Tower().isDead);
}

}  // namespace
