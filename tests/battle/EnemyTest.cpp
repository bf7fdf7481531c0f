#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "battle/BattleTestKit.h"
#include "battle/CharacterInventory.h"
#include "engine/fx/FloatingText.h"
#include "engine/platform/Log.h"
#include "ultra/DecayingFogData.h"

namespace {

using battle_test::BattleSceneFixture;

class EnemyTest : public BattleSceneFixture {
 protected:
  void SetUp() override { BuildScene(); }
  // Somewhere in the middle of the field, away from the tower and the walls.
  static constexpr engine::Vec2 kOpenField{0.0f, 4.0f};
  // Just above the tower, touching it.
  static constexpr engine::Vec2 kOnTower{0.0f, -9.8f};
};

TEST_F(EnemyTest, EachTypeTakesItsRowOfTheTable) {
  struct Row {
    EnemyType type;
    float hp, dmg, speed, mass, scale, rubies, coins;
    engine::Color color;
  };
  const Row rows[] = {
      {EnemyType::Normal, 100, 10, 2, 1, 1, 0, 1, {1, 0, 0, 1}},
      {EnemyType::Bruiser, 200, 10, 1.4f, 20, 1.4f, 3, 2, {0, 0, 1, 1}},
      {EnemyType::Speeder, 25, 1, 3, 0.75f, 0.7f, 1, 2, {1, 235.0f / 255.0f, 4.0f / 255.0f, 1}},
      {EnemyType::Boss, 2000, 10, 0.6f, 100, 1.8f, 5, 7, {1, 0, 1, 1}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.type));
    Enemy& enemy = Spawn(row.type, kOpenField, {100.0f, 5.0f, 10.0f, 2.0f});
    EXPECT_FLOAT_EQ(enemy.unitHP->maxHP, row.hp);
    EXPECT_FLOAT_EQ(enemy.unitHP->currHP, row.hp);
    EXPECT_FLOAT_EQ(enemy.unitStats->dmg, row.dmg);
    EXPECT_FLOAT_EQ(enemy.unitStats->moveSpd, row.speed);
    EXPECT_FLOAT_EQ(enemy._theRB->Mass(), row.mass);
    EXPECT_FLOAT_EQ(enemy.gameObject().LocalScale(), row.scale);
    EXPECT_FLOAT_EQ(enemy.rubyGain, row.rubies);
    EXPECT_FLOAT_EQ(enemy.coinGain, row.coins);
    EXPECT_EQ(enemy._theRenderer->color, row.color);
    EXPECT_FLOAT_EQ(enemy.hitCounter, 0.5f);
    EXPECT_EQ(enemy.unitHP->shownSprite, Spawner().enemySprites[0]);
  }
  ASSERT_EQ(Spawner().spawnedEnemies().size(), 4u);
  ASSERT_EQ(Spawner().spawnedBosses().size(), 1u);
  EXPECT_EQ(Spawner().spawnedBosses()[0]->enemyType, EnemyType::Boss);
}

TEST_F(EnemyTest, APooledBossSpawnedAgainAsNormalIsNoBoss) {
  Enemy& boss = Spawn(EnemyType::Boss, kOpenField);
  boss.TakeDamage(1e9f);
  engine.Step();
  EXPECT_TRUE(Spawner().spawnedBosses().empty());
  Enemy& again = Spawn(EnemyType::Normal, kOpenField);
  EXPECT_EQ(&again, &boss);  // the pool hands the last released enemy out first
  EXPECT_TRUE(Spawner().spawnedBosses().empty());
}

TEST_F(EnemyTest, StrikesTheTowerAtHalfDamageOnItsFirstFrameThenEveryHalfSecond) {
  Tower().currHP = 1000.0f;
  Enemy& enemy = Spawn(EnemyType::Normal, kOnTower, {100.0f, 0.0f, 30.0f, 0.0f});
  engine.Step();  // enters the world, touches the tower, ticks
  EXPECT_EQ(enemy.characterDefense.Get(), &Tower());
  EXPECT_FLOAT_EQ(Tower().currHP, 985.0f);
  engine.StepFrames(29);
  EXPECT_FLOAT_EQ(Tower().currHP, 985.0f);
  engine.StepFrames(1);
  EXPECT_FLOAT_EQ(Tower().currHP, 970.0f);

  // A Speeder deals a tenth of the stage damage.
  Enemy& speeder = Spawn(EnemyType::Speeder, {1.5f, -9.8f}, {100.0f, 0.0f, 30.0f, 0.0f});
  engine.Step();
  EXPECT_EQ(speeder.characterDefense.Get(), &Tower());
  EXPECT_FLOAT_EQ(Tower().currHP, 970.0f - 1.5f);
}

// Runs one action in its next per-frame step, the way the stage manager spawns.
class FrameAction : public engine::Component {
 public:
  std::function<void()> action;
  void OnFrame() override {
    if (!action) return;
    auto run = std::move(action);
    action = nullptr;
    run();
  }
};

TEST_F(EnemyTest, AnEnemyReusedDuringAFrameStillStrikesFirstOnItsFirstFrameAfterTheSpawn) {
  // Made before any enemy, as the stage manager is, so reused enemies run later in each frame.
  auto& stage = engine.ActiveScene().CreateObject("StageStandIn").AddComponent<FrameAction>();
  Enemy& first = Spawn(EnemyType::Normal, kOpenField);
  engine.Step();
  first.TakeDamage(1e9f);
  engine.StepFrames(2);
  ASSERT_TRUE(Spawner().enemyMobPool().IsInPool(first));

  Tower().currHP = 1000.0f;
  Enemy* again = nullptr;
  stage.action = [&] { again = &Spawn(EnemyType::Normal, kOnTower, {100.0f, 0.0f, 30.0f, 0.0f}); };
  engine.Step();  // the spawn frame: nothing is touched yet
  ASSERT_EQ(again, &first);
  EXPECT_FLOAT_EQ(Tower().currHP, 1000.0f);
  engine.Step();  // the first frame after it: it touches the tower and strikes
  EXPECT_EQ(again->characterDefense.Get(), &Tower());
  EXPECT_FLOAT_EQ(Tower().currHP, 985.0f);
  engine.StepFrames(30);
  EXPECT_FLOAT_EQ(Tower().currHP, 970.0f);
}

TEST_F(EnemyTest, RetaliationStrikesBackEvenWhenTheHitIsBlocked) {
  Unlock("Retaliation");
  Set(&CharacterStats::finalUnitDmg, 4.0f);
  Set(&CharacterStats::finalRetaliateDamage, 2.5f);
  Tower().isGodmodeTesting = true;
  Enemy& enemy = Spawn(EnemyType::Normal, kOnTower, {100.0f, 0.0f, 30.0f, 0.0f});
  engine.Step();
  EXPECT_FLOAT_EQ(Tower().currHP, 1000.0f);
  EXPECT_FLOAT_EQ(enemy.unitHP->currHP, 90.0f);
}

TEST_F(EnemyTest, KnockbackMovesALightEnemyAndBarelyAHeavyOne) {
  Enemy& light = Spawn(EnemyType::Normal, {-3.0f, 2.0f});
  Enemy& heavy = Spawn(EnemyType::Boss, {3.0f, 2.0f});
  engine.Step();
  light.ApplyKnockback(10.0f);
  heavy.ApplyKnockback(10.0f);
  EXPECT_TRUE(light.isKnockedBack);
  engine.StepFrames(30);
  EXPECT_FALSE(light.isKnockedBack);
  EXPECT_FALSE(heavy.isKnockedBack);
  // Impulse / mass for 0.1 s, then the steering (speed 0 here) takes the velocity back.
  EXPECT_NEAR(light.Position().y - 2.0f, 1.0f, 0.2f);
  EXPECT_LT(heavy.Position().y - 2.0f, 0.02f);
  EXPECT_GT(heavy.Position().y - 2.0f, 0.0f);

  light.gameObject().SetActive(false);
  light.ApplyKnockback(10.0f);  // ignored while switched off
  EXPECT_FALSE(light.isKnockedBack);
}

TEST_F(EnemyTest, APushNeverCarriesAnEnemyAboveTheSpawnLineNorMeetsItThere) {
  const float spawnLine = gameplay_field::kEnemySpawnY;
  Enemy& near = Spawn(EnemyType::Normal, {-3.0f, spawnLine - 2.0f});  // still: speed 0
  Enemy& above = Spawn(EnemyType::Normal, {3.0f, spawnLine + 1.0f});
  engine.Step();
  near.ApplyKnockback(100.0f);  // 100 units a second for 0.1 s: ten units up, unchecked
  above.ApplyKnockback(100.0f);
  EXPECT_TRUE(near.isKnockedBack);
  EXPECT_FALSE(above.isKnockedBack) << "above the spawn line no push applies";
  engine.StepFrames(30);
  // The push ends on the first frame past the line, at most a frame's travel beyond it.
  EXPECT_GE(near.Position().y, spawnLine);
  EXPECT_LT(near.Position().y, spawnLine + 100.0f / 60.0f + 0.01f);
  EXPECT_NEAR(above.Position().y, spawnLine + 1.0f, 1e-4f);
}

TEST_F(EnemyTest, AnEnemyIsPushedAgainOnlyOnceItHasWalkedBackBelowItsLastPush) {
  // Heading below the tower at 2 units a second.
  Enemy& enemy = Spawn(EnemyType::Normal, {0.0f, 4.0f}, {100.0f, 0.0f, 10.0f, 2.0f});
  engine.Step();
  const float metAt = enemy.Position().y;
  enemy.ApplyKnockback(10.0f);
  ASSERT_TRUE(enemy.isKnockedBack);
  engine.StepFrames(12);  // up one unit, then walking down again
  ASSERT_FALSE(enemy.isKnockedBack);
  ASSERT_GT(enemy.Position().y, metAt);
  enemy.ApplyKnockback(10.0f);
  EXPECT_FALSE(enemy.isKnockedBack) << "still above where the last push met it";

  while (enemy.Position().y >= metAt) engine.Step();
  enemy.ApplyKnockback(10.0f);
  EXPECT_TRUE(enemy.isKnockedBack);

  // A new life starts with no push behind it.
  enemy.TakeDamage(1e9f);
  engine.Step();
  Enemy& again = Spawn(EnemyType::Normal, {0.0f, 10.0f});
  ASSERT_EQ(&again, &enemy);
  engine.Step();
  again.ApplyKnockback(10.0f);
  EXPECT_TRUE(again.isKnockedBack);
}

TEST_F(EnemyTest, AnEnemyPooledDuringItsKnockbackStartsItsNextLifeSteering) {
  Enemy& enemy = Spawn(EnemyType::Normal, kOpenField);
  engine.Step();
  enemy.ApplyKnockback(10.0f);
  enemy.TakeDamage(1e9f);  // dies inside its 0.1 s
  engine.Step();
  ASSERT_FALSE(enemy.gameObject().ActiveSelf());

  Enemy& again = Spawn(EnemyType::Normal, {0.0f, 2.0f}, {100.0f, 0.0f, 10.0f, 2.0f});
  ASSERT_EQ(&again, &enemy);
  EXPECT_FALSE(again.isKnockedBack);
  engine.StepFrames(2);
  // Heads below the tower at full speed.
  EXPECT_NEAR(again._theRB->Velocity().y, -2.0f, 1e-3f);
}

TEST_F(EnemyTest, TwoFatalHitsInOneFramePayOnceAndReleaseOnce) {
  auto& coins = Probe("onGameplayCoinGain");
  auto& rubies = Probe("onGameplayRubyGain");
  auto& killed = Probe("onEnemyKilled");
  auto& releases = WatchReleases();
  Set(&CharacterStats::finalCoinGain, 1.5f);
  Set(&CharacterStats::finalRubyGain, 2.0f);
  auto& wallet = engine.ActiveScene().CreateObject("CharacterInventory").AddComponent<CharacterInventory>();
  wallet.tempRubyBoost = 2.0f;  // a double-ruby boost is running

  Enemy& other = Spawn(EnemyType::Normal, {-2.0f, 3.0f});
  Enemy& bruiser = Spawn(EnemyType::Bruiser, {2.0f, 3.0f});
  engine.Step();
  bruiser.TakeDamage(500.0f);
  bruiser.TakeDamage(500.0f);
  EXPECT_TRUE(bruiser.isDead);
  // Dying: moved far above the field, still listed, last for the closest-enemy query.
  EXPECT_GE(bruiser.Position().y, 20.0f);
  EXPECT_EQ(Spawner().spawnedEnemies().size(), 2u);
  EXPECT_EQ(Spawner().GetClosestEnemy(), &other);
  ASSERT_EQ(coins.calls.size(), 1u);
  ASSERT_EQ(rubies.calls.size(), 1u);
  EXPECT_FLOAT_EQ(*coins.calls[0].data.As<float>(), 3.0f);    // 2 x 1.5
  EXPECT_FLOAT_EQ(*rubies.calls[0].data.As<float>(), 12.0f);  // 3 x 2 x 2, no profile: bonus 1
  EXPECT_EQ(bruiser.deathFloatingText->Text(), "<sprite=0>+3<br><sprite=2>+12");
  EXPECT_EQ(bruiser.deathFeedback->PlayCount(), 1);
  EXPECT_TRUE(killed.calls.empty());  // after the return to the pool

  engine.Step();
  bruiser.TakeDamage(500.0f);  // a hit on the pooled object pays nothing again
  engine.StepFrames(3);
  EXPECT_EQ(coins.calls.size(), 1u);
  EXPECT_EQ(rubies.calls.size(), 1u);
  EXPECT_EQ(killed.calls.size(), 1u);
  ASSERT_EQ(releases.size(), 1u);
  EXPECT_EQ(releases[0], &bruiser);
  EXPECT_EQ(Spawner().spawnedEnemies().size(), 1u);
  EXPECT_EQ(Spawner().enemyMobPool().CountInactive(), 1);
}

// The counters show whole balances: a kill's text shows what they gain, not the fractional payout,
// and a ruby payout that moves no whole ruby shows no ruby line.
TEST_F(EnemyTest, AKillsTextShowsWhatTheWholeNumberCountersGain) {
  auto& wallet = engine.ActiveScene().CreateObject("CharacterInventory").AddComponent<CharacterInventory>();
  struct Case {
    float coinGain, rubyGain;  // a bruiser pays 2 coins and 3 rubies at gain 1
    float coinsHeld, rubiesHeld;
    const char* text;
  } cases[] = {
      {1.25f, 0.1f, 0.6f, 0.5f, "<sprite=0>+3"},                   // 0.6 + 2.5 = 3.1; 0.5 + 0.3 = 0.8
      {1.25f, 2.8f, 10.0f, 0.7f, "<sprite=0>+2<br><sprite=2>+9"},  // 10 + 2.5 = 12.5; 0.7 + 8.4 = 9.1
      {1.5f, 1.0f, 0.0f, 0.0f, "<sprite=0>+3<br><sprite=2>+3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Set(&CharacterStats::finalCoinGain, c.coinGain);
    Set(&CharacterStats::finalRubyGain, c.rubyGain);
    wallet.playerCoins = c.coinsHeld;
    wallet.playerRubies = c.rubiesHeld;
    Enemy& bruiser = Spawn(EnemyType::Bruiser, kOpenField);
    engine.Step();
    bruiser.TakeDamage(1e9f);
    EXPECT_EQ(bruiser.deathFloatingText->Text(), c.text);
    engine.StepFrames(2);
  }
}

TEST_F(EnemyTest, AGoldenNormalEnemyPaysBonusCoinsAndStillNoRubies) {
  auto& rubies = Probe("onGameplayRubyGain");
  auto& coins = Probe("onGameplayCoinGain");
  Enemy& enemy = Spawn(EnemyType::Normal, kOpenField);
  enemy.SetGoldenMinionBuff(2.5f, 3.0f);
  EXPECT_TRUE(enemy._goldenedGlowSprite->visible);
  enemy.TakeDamage(1e9f);
  engine.Step();
  EXPECT_TRUE(rubies.calls.empty());
  ASSERT_EQ(coins.calls.size(), 1u);
  EXPECT_FLOAT_EQ(*coins.calls[0].data.As<float>(), 2.5f);
  EXPECT_EQ(enemy.deathFloatingText->Text(), "<sprite=0>+2");  // the counter of an empty wallet gains 2

  // The next life starts without the mark.
  Enemy& again = Spawn(EnemyType::Normal, kOpenField);
  EXPECT_FALSE(again.isGoldenBuffed);
  EXPECT_FALSE(again._goldenedGlowSprite->visible);
}

TEST_F(EnemyTest, AKillingBlowShowsNoHitEffect) {
  Enemy& enemy = Spawn(EnemyType::Normal, kOpenField);
  engine.Step();
  auto& hits = Pools().enemyHitParticlePool();
  enemy.TakeDamage(40.0f);
  EXPECT_EQ(hits.CountActive(), 1);
  enemy.TakeDamage(60.0f);  // exactly the hit points left
  EXPECT_EQ(hits.CountActive(), 1);
  EXPECT_TRUE(enemy.isDead);
  EXPECT_EQ(Pools().enemyDeathParticlePool().CountActive(), 1);
}

TEST_F(EnemyTest, BurningDealsItsDamageOncePerSecondUntilDeath) {
  Enemy& enemy = Spawn(EnemyType::Normal, kOpenField);
  enemy.burnCounter = 0.0f;
  enemy.AddBurnDebuff(5.0f);
  enemy.AddBurnDebuff(3.0f);  // replaces
  engine.Step();
  EXPECT_TRUE(enemy._burningParticleSystem->IsPlaying());
  engine.StepSeconds(2.05f);
  EXPECT_FLOAT_EQ(enemy.unitHP->currHP, 94.0f);
  engine.StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(enemy.unitHP->currHP, 91.0f);
}

TEST_F(EnemyTest, FogTicksEveryHalfSecondAndMarksEnemiesSpawnedWhileItLasts) {
  Set(&CharacterStats::finalUnitDmg, 4.0f);
  Enemy& before = Spawn(EnemyType::Normal, {-2.0f, 4.0f});
  Spawner().SetDecayingFog(engine::Box(true));  // not a fog payload: ignored
  Spawner().SetDecayingFog(engine::Box(0.5f));
  EXPECT_FALSE(Spawner().isDecayingFogActive);
  Spawner().SetDecayingFog(engine::Box(DecayingFogData{true, 0.5f}));  // 2 per tick
  Set(&CharacterStats::finalUnitDmg, 100.0f);  // a running fog keeps its damage
  Enemy& during = Spawn(EnemyType::Normal, {2.0f, 4.0f});
  EXPECT_FALSE(before.isDecayingFog);
  EXPECT_TRUE(during.isDecayingFog);
  engine.StepSeconds(1.02f);
  EXPECT_FLOAT_EQ(before.unitHP->currHP, 96.0f);
  EXPECT_FLOAT_EQ(during.unitHP->currHP, 96.0f);

  Spawner().SetDecayingFog(engine::Box(DecayingFogData{false, 0.5f}));
  engine.StepSeconds(2.0f);
  EXPECT_FLOAT_EQ(before.unitHP->currHP, 96.0f);
  EXPECT_TRUE(during.isDecayingFog);  // the mark stays until the next spawn
  Enemy& after = Spawn(EnemyType::Normal, {0.0f, 6.0f});
  EXPECT_FALSE(after.isDecayingFog);

  before.OnDamageAllEnemies(engine::Box(5));  // an int is not a fog tick
  before.OnDamageAllEnemies(engine::Box(5.0));
  EXPECT_FLOAT_EQ(before.unitHP->currHP, 96.0f);
}

// Normal enemies and bruisers walk toward the army's front-most minion; speeders and bosses always
// head below the tower, front minion or not.
TEST_F(EnemyTest, OnlyNormalsAndBruisersChaseTheFrontMinion) {
  CharacterUnit& front = PlaceMinion({-4.0f, 0.0f}, 0.0f, 1e9f);
  engine.Step();
  struct Case {
    EnemyType type;
    bool chasesFront;
  };
  const Case cases[] = {
      {EnemyType::Normal, true}, {EnemyType::Bruiser, true}, {EnemyType::Speeder, false}, {EnemyType::Boss, false}};
  for (const bool withFront : {true, false}) {
    objects.minions->closestUnit = withFront ? &front : nullptr;
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << "type " << static_cast<int>(c.type) << (withFront ? " with" : " without")
                                        << " a front minion");
      Enemy& enemy = Spawn(c.type, {4.0f, 5.0f}, {1e6f, 0.0f, 0.0f, 1.0f});
      engine.Step();
      const engine::Vec2 here = enemy.Position().XY();
      const engine::Vec2 goal = withFront && c.chasesFront ? front.Position().XY() : engine::Vec2{0.0f, -15.0f};
      const engine::Vec2 expected = (goal - here).Normalized();
      const engine::Vec2 velocity = enemy._theRB->Velocity();
      EXPECT_NEAR(velocity.x, expected.x * enemy.unitStats->GetFinalMoveSpd(), 1e-3f);
      EXPECT_NEAR(velocity.y, expected.y * enemy.unitStats->GetFinalMoveSpd(), 1e-3f);
      EXPECT_EQ(enemy.targetedUnit.Get(), withFront && c.chasesFront ? &front : nullptr);
      engine.Destroy(enemy.gameObject());
      engine.Step();
    }
  }
}

TEST_F(EnemyTest, ABlackHolePullsEveryEnemyAtSpeedTwoWhateverItsTypeOrKnockback) {
  auto& hole = engine.ActiveScene().CreateObject("BlackHole");
  hole.SetPosition({0.0f, 0.0f});
  Enemy& speeder = Spawn(EnemyType::Speeder, {3.0f, 4.0f}, {100.0f, 0.0f, 10.0f, 4.0f});
  Enemy& boss = Spawn(EnemyType::Boss, {-3.0f, -4.0f}, {100.0f, 0.0f, 10.0f, 4.0f});
  engine.Step();
  boss.ApplyKnockback(50.0f);
  Spawner().SetBlackHole(&hole);
  engine.Step();
  for (Enemy* e : {&speeder, &boss}) {
    const engine::Vec2 v = e->_theRB->Velocity();
    EXPECT_NEAR(v.Length(), 2.0f, 1e-3f);
    const engine::Vec2 toHole = (engine::Vec2{} - e->Position().XY()).Normalized();
    EXPECT_NEAR(v.x / 2.0f, toHole.x, 0.02f);
    EXPECT_NEAR(v.y / 2.0f, toHole.y, 0.02f);
  }
  Spawner().BlackHoleStopped();
  engine.StepFrames(10);
  EXPECT_NEAR(speeder._theRB->Velocity().Length(), 6.0f, 1e-3f);  // 4 x 1.5 below the tower
}

TEST_F(EnemyTest, SpawnerQueriesReturnNoneOnAnEmptyFieldAndBreakTiesBySpawnOrder) {
  EXPECT_EQ(Spawner().GetClosestEnemy(), nullptr);
  EXPECT_EQ(Spawner().GetRandomSpawnedEnemy(), nullptr);
  EXPECT_EQ(Spawner().GetRandomSpawnedBoss(), nullptr);
  Enemy& first = Spawn(EnemyType::Normal, {2.0f, 5.0f});
  Enemy& mirrored = Spawn(EnemyType::Normal, {-2.0f, 5.0f});
  Spawn(EnemyType::Normal, {0.0f, 6.0f});
  EXPECT_EQ(Spawner().GetClosestEnemy(), &first);
  mirrored.gameObject().SetPosition({-2.0f, 4.0f});
  EXPECT_EQ(Spawner().GetClosestEnemy(), &mirrored);
  EXPECT_EQ(Spawner().GetRandomSpawnedBoss(), nullptr);
  int hitsFirst = 0;
  for (int i = 0; i < 300; ++i) hitsFirst += Spawner().GetRandomSpawnedEnemy() == &first ? 1 : 0;
  EXPECT_GT(hitsFirst, 60);
  EXPECT_LT(hitsFirst, 140);

  Spawner().SetDecoyMinion(engine::Box(1));
  EXPECT_FALSE(Spawner().isDecoyActive);
  Spawner().SetDecoyMinion(engine::Box(true));
  EXPECT_TRUE(Spawner().isDecoyActive);
}

}  // namespace
