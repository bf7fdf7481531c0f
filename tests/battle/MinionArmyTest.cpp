#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/GameplayScene.h"
#include "battle/LinkFakes.h"
#include "battle/MinionFixture.h"

namespace {

using minion_test::MinionFixture;

class MinionArmyTest : public MinionFixture {
 protected:
  size_t Live() { return Army().spawnedCharacterUnits.size(); }
  CharacterUnit& LiveAt(size_t i) { return *Army().spawnedCharacterUnits[i]; }
  // The times of the first four spawns, from the army's first frame.
  void ExpectCadence(float rate, float firstAfter, float interval) {
    BuildField(rate, 100.0f);
    const double start = engine.time().time();
    std::vector<double> spawnTimes;
    if (Live() == 1) spawnTimes.push_back(start);
    while (spawnTimes.size() < 4 && engine.time().time() - start < 20.0) {
      const size_t before = Live();
      engine.Step();
      if (Live() > before) spawnTimes.push_back(engine.time().time());
    }
    ASSERT_EQ(spawnTimes.size(), 4u);
    const double frame = 1.0 / 60.0;
    EXPECT_NEAR(spawnTimes[0] - start, firstAfter, 1.5 * frame);
    for (size_t i = 1; i < spawnTimes.size(); ++i) {
      EXPECT_GE(spawnTimes[i] - spawnTimes[i - 1], interval - 1e-4);
      EXPECT_LE(spawnTimes[i] - spawnTimes[i - 1], interval + 1.5 * frame);
    }
  }
  // Kills a minion and lets its death sequence return it.
  void Kill(CharacterUnit& unit) {
    unit.TakeDamage(1e12f);
    engine.StepFrames(2);
  }
};

TEST_F(MinionArmyTest, AtRateTwoTheFirstSpawnComesOnTheFirstFrame) {
  ExpectCadence(2.0f, 0.0f, 0.5f);  // the counter starts at 2, above the interval 0.5
}

TEST_F(MinionArmyTest, AtRateHalfTheFirstSpawnComesAfterOneAndAHalfSeconds) {
  ExpectCadence(0.5f, 1.5f, 2.0f);  // the counter starts at 0.5 of an interval of 2
}

TEST_F(MinionArmyTest, KeepsUpToTheMaximumAndFillsAFreePlaceOnTheNextFrame) {
  BuildField(60.0f, 3.5f);  // a spawn every frame while there is room
  engine.StepFrames(10);
  EXPECT_EQ(Live(), 4u);  // 3.5 > 3 lets a fourth in
  LiveAt(1).TakeDamage(1e12f);
  EXPECT_EQ(Live(), 3u);  // leaves the list as it starts dying
  engine.Step();
  EXPECT_EQ(Live(), 4u);
}

TEST_F(MinionArmyTest, AMegaMinionTakesAPlaceSplitAndRaisedMinionsTakeNone) {
  auto& probe = Probe("onMinionSpawned");
  BuildField(0.0f, 3.5f);
  Army().SpawnUnit();
  Army().SpawnUnit();
  EXPECT_EQ(probe.calls.size(), 2u);
  Army().SpawnSplitMinions(5.0f, 1.0f, {0.0f, 0.0f});
  Army().EnableNecromancyMinions(1.0f, 1.0f, 1.0f);
  Army().CheckNecromancyMinion({1.0f, 1.0f}, 10.0f, 1.0f);
  EXPECT_EQ(Live(), 2u);

  CharacterUnit* mega = Army().SpawnMegaMinion(2.0f, 3.0f);
  ASSERT_NE(mega, nullptr);
  EXPECT_EQ(Live(), 3u);
  EXPECT_EQ(probe.calls.size(), 2u);  // only normal spawns are announced
  EXPECT_FLOAT_EQ(mega->gameObject().LocalScale(), 5.0f);
  EXPECT_EQ(mega->Position().XY(), gameplay_field::kMinionSpawnPos);
  EXPECT_FLOAT_EQ(mega->unitStats->dmg, 20.0f);
  EXPECT_FLOAT_EQ(mega->unitHP->maxHP, 300.0f);
  EXPECT_FALSE(mega->canSplit);

  Army().SpawnUnit();  // the fourth place
  Set(&CharacterStats::finalSpawnRate, 60.0f);
  engine.StepFrames(5);
  EXPECT_EQ(Live(), 4u);
  EXPECT_EQ(probe.calls.size(), 3u);
}

TEST_F(MinionArmyTest, TheFrontMostMinionIsTheHighestBelowTenEarlierWinningTies) {
  BuildField();
  for (int i = 0; i < 3; ++i) Army().SpawnUnit();
  CharacterUnit& a = LiveAt(0);
  CharacterUnit& b = LiveAt(1);
  CharacterUnit& c = LiveAt(2);
  auto place = [](CharacterUnit& unit, float y) { unit.gameObject().SetPosition({0.0f, y}); };
  place(a, 2.0f);
  place(b, 5.0f);
  place(c, 5.0f);
  Army().SpawnSplitMinions(5.0f, 1.0f, {0.0f, 9.0f});  // higher, but never the front
  Army().AssignClosestUnit();
  EXPECT_EQ(Army().closestUnit.Get(), &b);
  EXPECT_EQ(Army().GetClosestUnit(), &b);

  place(a, 12.0f);
  place(b, 11.0f);
  place(c, 10.0f);
  Army().AssignClosestUnit();
  EXPECT_EQ(Army().closestUnit.Get(), &b);  // none qualifies: the old one stays
  EXPECT_EQ(Army().GetClosestUnit(), nullptr);

  // Picked again once a second. A new front must be strictly higher than the current one, even
  // when that one stands above 10.
  place(b, 2.0f);
  place(c, 3.0f);
  engine.StepFrames(30);
  EXPECT_EQ(Army().closestUnit.Get(), &b);
  engine.StepFrames(31);
  EXPECT_EQ(Army().closestUnit.Get(), &c);

  // A switched-off front minion gives way to any qualifying one.
  place(a, 1.0f);
  Army().unitMobPool().Release(c);
  EXPECT_EQ(Army().closestUnit.Get(), &b);
}

TEST_F(MinionArmyTest, ADyingMinionMovesTheFollowCameraToTheNewFront) {
  auto& camera = battle_test::AddFake<battle_test::FakeFollowCamera>(engine);
  const auto& follows = camera.follows;
  BuildField();
  Army().SpawnUnit();
  Army().SpawnUnit();
  engine.Step();  // their first frame: from now on they can die
  CharacterUnit& low = LiveAt(0);
  CharacterUnit& high = LiveAt(1);
  low.gameObject().SetPosition({0.0f, -5.0f});
  high.gameObject().SetPosition({0.0f, 0.0f});
  Kill(high);
  ASSERT_EQ(follows.size(), 1u);
  EXPECT_EQ(follows[0].Get(), &low.gameObject());
  Kill(low);
  ASSERT_EQ(follows.size(), 2u);
  EXPECT_FALSE(follows[1]);
  EXPECT_FALSE(follows[0]) << "the camera's handle ends with the life it was given";

  // A camera that has gone is not called, and the army carries on without one.
  engine.Destroy(camera.gameObject());
  engine.Step();
  EXPECT_FALSE(BattleLinks::followCamera);
  Army().SpawnUnit();
  engine.Step();
  Kill(LiveAt(0));
  EXPECT_EQ(Live(), 0u);
}

TEST_F(MinionArmyTest, AQuarterOfTheSpawnsAreGoldenAtChanceQuarter) {
  BuildField();
  Army().EnableGoldenMinions(0.25f, 2.0f, 3.0f);
  EXPECT_FLOAT_EQ(Army().goldenMinionChance, 25.0f);
  int golden = 0;
  const int spawns = 400;
  for (int i = 0; i < spawns; ++i) {
    Army().SpawnUnit();
    CharacterUnit& unit = LiveAt(Live() - 1);
    if (unit.isGoldenMinion) {
      ++golden;
      EXPECT_FLOAT_EQ(unit.coinBonus, 2.0f);
      EXPECT_TRUE(unit._goldenMinionGlowOutline->Enabled());
    } else {
      EXPECT_FALSE(unit._goldenMinionGlowOutline->Enabled());
    }
  }
  EXPECT_GT(golden, 70);
  EXPECT_LT(golden, 130);
}

TEST_F(MinionArmyTest, ARaisedMinionGoesBackAfterTenSecondsUnlessItDiedFirst) {
  BuildField();
  Army().EnableNecromancyMinions(1.0f, 0.5f, 2.0f);
  auto& pool = Army().unitMobPool();

  Army().CheckNecromancyMinion({1.0f, 2.0f}, 100.0f, 10.0f);
  ASSERT_EQ(pool.CountActive(), 1);
  CharacterUnit& raised = *engine.ActiveScene().FindComponent<CharacterUnit>();
  EXPECT_EQ(raised.Position().XY(), (engine::Vec2{1.0f, 2.0f}));
  EXPECT_FLOAT_EQ(raised.unitHP->maxHP, 200.0f);
  EXPECT_FLOAT_EQ(raised.unitStats->dmg, 5.0f);
  EXPECT_EQ(raised._theRenderer->color, (engine::Color{0.0f, 1.0f, 0.0f, 1.0f}));
  EXPECT_TRUE(raised._necromancyParticles->IsPlaying());
  EXPECT_EQ(Live(), 0u);
  engine.StepSeconds(9.9f);
  EXPECT_TRUE(raised.gameObject().ActiveSelf());
  engine.StepSeconds(0.2f);
  EXPECT_TRUE(pool.IsInPool(raised));

  // Killed after 4 s: back once by its own death; 6 s later its new life is left alone.
  Army().CheckNecromancyMinion({1.0f, 2.0f}, 100.0f, 10.0f);
  ASSERT_FALSE(pool.IsInPool(raised));  // the same object, raised again
  engine.StepSeconds(4.0f);
  Kill(raised);
  ASSERT_TRUE(pool.IsInPool(raised));
  Army().SpawnUnit();
  ASSERT_EQ(&LiveAt(0), &raised);
  engine.StepSeconds(7.0f);
  EXPECT_TRUE(raised.gameObject().ActiveSelf());
  EXPECT_EQ(Live(), 1u);
  EXPECT_FALSE(LoggedDoubleRelease());
}

TEST_F(MinionArmyTest, ARaisedMinionDyingAsItsTimeRunsOutGoesBackOnce) {
  BuildField();
  Army().EnableNecromancyMinions(1.0f, 0.5f, 2.0f);
  auto& pool = Army().unitMobPool();
  // Killed a few frames either side of its 10 s: the timer's return and the death sequence's return
  // race, and only the first may count.
  for (int offset = -3; offset <= 3; ++offset) {
    SCOPED_TRACE(offset);
    Army().CheckNecromancyMinion({0.0f, 0.0f}, 100.0f, 10.0f);
    CharacterUnit* raised = engine.ActiveScene().FindComponent<CharacterUnit>();
    ASSERT_NE(raised, nullptr);
    const uint32_t use = pool.Generation(*raised);
    engine.StepFrames(600 + offset);
    raised->TakeDamage(1e12f);
    engine.StepFrames(3);
    EXPECT_TRUE(pool.IsInPool(*raised));
    EXPECT_EQ(pool.Generation(*raised), use);  // nobody took it again meanwhile
    EXPECT_EQ(pool.CountActive(), 0);
  }
  EXPECT_EQ(pool.CountAll(), 1);
  EXPECT_FALSE(LoggedDoubleRelease());
}

TEST_F(MinionArmyTest, AnEnemyKilledWhileNecromancyIsOnMayRiseAsAMinion) {
  BuildField();
  Army().EnableNecromancyMinions(1.0f, 0.5f, 2.0f);
  Enemy& enemy = Spawn(EnemyType::Normal, {2.0f, 3.0f}, {50.0f, 0.0f, 8.0f, 0.0f});
  enemy.TakeDamage(100.0f);
  CharacterUnit* raised = engine.ActiveScene().FindComponent<CharacterUnit>();
  ASSERT_NE(raised, nullptr);
  EXPECT_EQ(raised->Position().XY(), (engine::Vec2{2.0f, 3.0f}));
  EXPECT_FLOAT_EQ(raised->unitHP->maxHP, 100.0f);
  EXPECT_FLOAT_EQ(raised->unitStats->dmg, 4.0f);

  Army().necromancyChance = 0.0f;  // only a draw of exactly 0 would pass
  for (int i = 0; i < 20; ++i) Spawn(EnemyType::Normal, {0.0f, 4.0f}).TakeDamage(1e9f);
  engine.Step();
  EXPECT_EQ(Army().unitMobPool().CountActive(), 1);
}

TEST_F(MinionArmyTest, NewMinionsWearTheEquippedSkinAndTheChainLightningLook) {
  battle_test::AddFake<battle_test::FakeSkin>(engine);
  BuildField();
  Army().SpawnUnit();
  CharacterUnit& before = LiveAt(0);
  EXPECT_EQ(before.unitHP->unitSprites, (std::vector<std::string>{"skin_0", "skin_1", "skin_2"}));
  EXPECT_EQ(before.unitHP->shownSprite, "skin_0");
  EXPECT_FALSE(before._chainLightningParticles->gameObject().ActiveSelf());

  Army().EnableChainLightningMinions(0.5f, 0.5f, 3);
  EXPECT_FLOAT_EQ(Army().chainLightningMinionChance, 50.0f);
  Army().SpawnUnit();
  CharacterUnit& after = LiveAt(1);
  EXPECT_TRUE(after._chainLightningParticles->gameObject().ActiveSelf());
  EXPECT_TRUE(after._chainLightningParticles->IsPlaying());
  EXPECT_FALSE(before._chainLightningParticles->gameObject().ActiveSelf());
}

TEST_F(MinionArmyTest, FindsTheBossOfABossFightWhenCreated) {
  Enemy* boss = nullptr;
  beforeField = [&](engine::Scene& scene) {
    auto& object = scene.CreateObject("DamageChallengeBossEnemy");
    object.AddComponent<UnitHP>();
    object.AddComponent<UnitStats>();
    boss = &object.AddComponent<Enemy>();
  };
  BuildField();
  EXPECT_EQ(Army().damageChallengeBoss.Get(), boss);
  EXPECT_EQ(CharacterMinionManager::instance.Get(), &Army());
}

TEST_F(MinionArmyTest, TestGodModeMinionsAreAllButUnkillable) {
  BuildField();
  Army().godModTesting = true;
  Army().SpawnUnit();
  EXPECT_FLOAT_EQ(LiveAt(0).unitStats->dmg, 1e12f);
  EXPECT_FLOAT_EQ(LiveAt(0).unitHP->maxHP, 1e10f);
  EXPECT_FLOAT_EQ(Army().SpawnMegaMinion(2.0f, 2.0f)->unitHP->maxHP, 1e10f);
}

}  // namespace
