/*
 * Runs enemies and minions against each other in a stepped battle scene and checks what contact
 * does to them. Each touching unit holds an entry in its own onDamageEnemy list, and its timer
 * strikes through those entries, so the tests read list counts and hit points after a set number
 * of frames. Later tests cover the sprites that follow hit points, and a long mixed fight whose
 * payouts, kills and releases must agree.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/BattleTestKit.h"
#include "engine/data/DataFile.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using battle_test::BattleSceneFixture;

class ContactCombatTest : public BattleSceneFixture {
 protected:
  void SetUp() override { BuildScene(); }
  // Close enough to the tower that an enemy spawned here touches it on its first frame.
  static constexpr engine::Vec2 kOnTower{0.0f, -9.8f};
};

TEST_F(ContactCombatTest, AnEnemyStrikesTheMinionsAndTheTowerItTouchesOnTheSameTickAtHalfDamage) {
  // The minions deal 0 damage, so only the enemy's strikes change any hit points. Its 30 damage
  // lands as 15 a tick on each target: 100 to 85 for a minion, 1000 to 985 for the tower.
  CharacterUnit& left = PlaceMinion({-0.6f, -9.7f}, 0.0f, 100.0f);
  CharacterUnit& right = PlaceMinion({0.6f, -9.7f}, 0.0f, 100.0f);
  engine.Step();
  Enemy& enemy = Spawn(EnemyType::Normal, kOnTower, {100.0f, 0.0f, 30.0f, 0.0f});
  engine.Step();  // first frame of the enemy's life: contacts begin, then its first tick
  EXPECT_EQ(enemy.onDamageEnemy.Count(), 2u);
  EXPECT_EQ(left.onDamageEnemy.Count(), 1u);
  EXPECT_FLOAT_EQ(left.unitHP->currHP, 85.0f);
  EXPECT_FLOAT_EQ(right.unitHP->currHP, 85.0f);
  EXPECT_FLOAT_EQ(Tower().currHP, 985.0f);

  engine.StepFrames(30);  // the next tick, half a second later
  EXPECT_FLOAT_EQ(left.unitHP->currHP, 70.0f);
  EXPECT_FLOAT_EQ(Tower().currHP, 970.0f);
}

TEST_F(ContactCombatTest, MinionsStrikeTheEnemiesTheyTouch) {
  CharacterUnit& minion = PlaceMinion({0.0f, 0.0f}, 12.0f, 1000.0f);
  Enemy& enemy = Spawn(EnemyType::Normal, {0.0f, 0.6f}, {100.0f, 0.0f, 0.0f, 0.0f});
  // The ticks fall near 0.5 s and 1.0 s. The extra 0.05 s leaves room for frame rounding and stays
  // well short of a third tick at 1.5 s.
  engine.StepSeconds(1.05f);  // two ticks of the minion's half-second timer
  EXPECT_EQ(minion.onDamageEnemy.Count(), 1u);
  EXPECT_FLOAT_EQ(enemy.unitHP->currHP, 100.0f - 2 * 12.0f);
}

TEST_F(ContactCombatTest, ContactListsEmptyWhenAUnitGoesBackToItsPool) {
  CharacterUnit& minion = PlaceMinion({0.0f, 0.0f}, 0.0f, 1000.0f);
  Enemy& enemy = Spawn(EnemyType::Normal, {0.0f, 0.6f}, {100.0f, 0.0f, 0.0f, 0.0f});
  engine.Step();
  ASSERT_EQ(minion.onDamageEnemy.Count(), 1u);
  ASSERT_EQ(enemy.onDamageEnemy.Count(), 1u);

  enemy.TakeDamage(1e9f);
  engine.Step();  // released at the end of the frame: both sides hear the end of the contact
  EXPECT_FALSE(enemy.gameObject().ActiveSelf());
  EXPECT_EQ(minion.onDamageEnemy.Count(), 0u);
  EXPECT_EQ(enemy.onDamageEnemy.Count(), 0u);

  // Reused at once, somewhere else: it starts its life touching nothing.
  Enemy& again = Spawn(EnemyType::Normal, {4.0f, 4.0f}, {100.0f, 0.0f, 0.0f, 0.0f});
  // The rest of the test only means something if the pool hands back the same object, since a
  // newly built enemy would have an empty list anyway.
  ASSERT_EQ(&again, &enemy);
  engine.StepFrames(2);
  EXPECT_EQ(again.onDamageEnemy.Count(), 0u);
  EXPECT_EQ(minion.onDamageEnemy.Count(), 0u);
}

TEST_F(ContactCombatTest, ContactListsStayRightWhenAUnitIsRescaledOrTeleported) {
  CharacterUnit& minion = PlaceMinion({0.0f, 0.0f}, 0.0f, 1000.0f);
  Enemy& enemy = Spawn(EnemyType::Normal, {0.0f, 0.6f}, {100.0f, 0.0f, 0.0f, 0.0f});
  engine.Step();
  ASSERT_EQ(minion.onDamageEnemy.Count(), 1u);

  enemy.gameObject().SetLocalScale(1.4f);  // the shape is rebuilt: one exit now, one enter next step
  engine.StepFrames(2);
  EXPECT_EQ(minion.onDamageEnemy.Count(), 1u);
  EXPECT_EQ(enemy.onDamageEnemy.Count(), 1u);

  // The jump skips the space between, so the contact has to end on both sides without the units
  // ever moving apart step by step.
  enemy.gameObject().SetPosition({5.0f, 5.0f});
  engine.StepFrames(2);
  EXPECT_EQ(minion.onDamageEnemy.Count(), 0u);
  EXPECT_EQ(enemy.onDamageEnemy.Count(), 0u);
}

TEST_F(ContactCombatTest, EachUnitsRendererShowsItsHitPointState) {
  Enemy& enemy = Spawn(EnemyType::Normal, {0.0f, 4.0f}, {100.0f, 0.0f, 0.0f, 0.0f});
  CharacterUnit& minion = PlaceMinion({0.0f, -4.0f}, 0.0f, 100.0f);
  const std::vector<std::string> sprites{"healthy", "damaged", "critical"};
  // Both units have 100 hit points, so the same two hits take each through all three sprites: 100
  // is healthy, 66 is already damaged and 33 already critical.
  for (UnitHP* hp : {enemy.unitHP.Get(), minion.unitHP.Get()}) {
    hp->SetUnitSpriteList(sprites);
    engine::SpriteRenderer* renderer = hp->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->sprite, "healthy");
    hp->TakeDamage(34.0f);  // 66 left
    EXPECT_EQ(renderer->sprite, "damaged");
    hp->TakeDamage(33.0f);  // 33 left
    EXPECT_EQ(renderer->sprite, "critical");
    hp->SetStats(100.0f);  // the next life starts healthy
    EXPECT_EQ(renderer->sprite, "healthy");
  }
}

// The window draws a sprite id its sheet lacks as a placeholder checker.
TEST_F(ContactCombatTest, EverySpriteOfTheBattleIsInTheGamesSpriteSheet) {
  const engine::DataFile sheet = engine::DataFile::Load(engine::DataDirectory(), "sprites.json");
  const engine::DataNode sprites = sheet.Root()["sprites"];
  // One enemy of each type, spaced 2 apart at x -3, -1, 1 and 3.
  for (int type = 0; type < 4; ++type) Spawn(static_cast<EnemyType>(type), {-3.0f + 2.0f * type, 4.0f});
  PlaceMinion({0.0f, -4.0f}, 0.0f, 100.0f);
  // Taking an orb shot and playing an explosion puts one of each in the scene, so the search below
  // can find their renderers too.
  ASSERT_NE(Pools().unitOrbShotPool().Get(), nullptr);
  ASSERT_NE(ParticlePool::PlayAt(Pools().unitDeathExplosionParticlePool(), {0.0f, 0.0f}), nullptr);
  std::set<std::string> used;
  for (auto* renderer : engine.ActiveScene().FindComponents<engine::SpriteRenderer>(true))
    used.insert(renderer->sprite);
  // A renderer holds only the sprite of the current state, so the lists are read as well to catch
  // the damaged and critical ones.
  for (auto* hp : engine.ActiveScene().FindComponents<UnitHP>(true))
    used.insert(hp->unitSprites.begin(), hp->unitSprites.end());
  // With nothing collected, the loop below would pass without checking a thing.
  ASSERT_GE(used.size(), 5u);
  for (const std::string& id : used) EXPECT_TRUE(sprites.Has(id)) << '"' << id << "\" is not in sprites.json";
}

TEST_F(ContactCombatTest, AFullFieldPaysEachEnemyOnceAndReleasesEachLifeOnce) {
  auto& coins = Probe("onGameplayCoinGain");
  auto& killed = Probe("onEnemyKilled");
  auto& releases = WatchReleases();
  // Counted from the spawn event rather than from the loop below, because the stage manager spawns
  // enemies of its own during the run.
  int taken = 0;  // by this test and by the stage manager
  auto& host = engine.ActiveScene().CreateObject("SpawnWatch");
  Spawner().onEnemySpawn.AddFn(&host, [&taken](Enemy*) { ++taken; });
  // These settings bring minion contact, orb shots, death explosions and chain lightning into one
  // fight, so an enemy can be hit from several sources close together. That is when a second
  // payout or release for one life would show.
  Set(&CharacterStats::finalMaxSpawns, 12.0f);
  Set(&CharacterStats::finalSpawnRate, 4.0f);
  Set(&CharacterStats::finalUnitDmg, 20.0f);
  Set(&CharacterStats::finalUnitHP, 60.0f);
  Set(&CharacterStats::finalMoveRange, 6.0f);
  Unlock("Orb Shot");
  Set(&CharacterStats::finalOrbShotNum, 4.0f);
  Set(&CharacterStats::finalOrbShotDamage, 0.5f);
  Unlock("Split Minions");
  Unlock("Death Explosion");
  Set(&CharacterStats::finalSplitHPPercent, 0.5f);
  Set(&CharacterStats::finalSplitDmgPercent, 0.5f);
  Set(&CharacterStats::finalDeathExplosionDmg, 1.0f);
  Set(&CharacterStats::finalDeathExplosionRadius, 1.5f);
  objects.minions->EnableChainLightningMinions(0.3f, 0.5f, 3);

  // Thirty enemies of every type, fed in as the stage manager would.
  int spawned = 0;
  auto& random = engine.random();
  for (int frame = 0; frame < 60 * 60; ++frame) {
    // One enemy every 20 frames until 60 are out. The last comes at frame 1180, about 20 s in,
    // which leaves some 40 s of the minute for the fight to play out.
    if (frame % 20 == 0 && spawned < 60) {
      Spawn(static_cast<EnemyType>(spawned % 4), {random.Range(-6.0f, 6.0f), 13.0f}, {60.0f, 0.0f, 8.0f, 1.5f});
      ++spawned;
    }
    engine.Step();
  }
  // The number of deaths depends on random positions and rolls, so the checks compare totals with
  // each other instead of with fixed numbers. A life paid twice would push the coin calls above
  // the releases, and one released twice would do the reverse.
  const size_t dead = releases.size();
  EXPECT_GT(dead, 20u);
  EXPECT_EQ(coins.calls.size(), dead);
  EXPECT_EQ(killed.calls.size(), dead);
  // Every enemy taken is either still listed as spawned or has been released, so the two must add
  // up to the spawn count.
  EXPECT_EQ(Spawner().spawnedEnemies().size() + dead, static_cast<size_t>(taken));
  EXPECT_EQ(Spawner().enemyMobPool().CountActive(), static_cast<int>(Spawner().spawnedEnemies().size()));
}

}  // namespace
