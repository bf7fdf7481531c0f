/*
 * Checks how many coins a payout shows, first through the static count alone and then in a built
 * battle scene. There each enemy is killed by one huge hit, and the coins are counted right after
 * it, before another frame runs, then again a second later.
 */
#include <gtest/gtest.h>

#include "battle/BattleTestKit.h"
#include "battle/Enemy.h"
#include "battle/ItemDropPrefab.h"
#include "battle/ItemSpawnerManager.h"
#include "battle/SideAssetsScene.h"

namespace {

using battle_test::BattleSceneFixture;

TEST(CoinDropOnKillTest, APayoutShowsOneCoinPerWholeCoinAtLeastOneAndAtMostFive) {
  struct Case {
    float coins;
    int shown;
  } cases[] = {{0.0f, 0}, {-3.0f, 0}, {0.2f, 1}, {1.0f, 1}, {1.99f, 1}, {2.0f, 2}, {4.5f, 4}, {5.0f, 5}, {7000.0f, 5}};
  for (const Case& c : cases) EXPECT_EQ(ItemSpawnerManager::CoinsShownFor(c.coins), c.shown) << c.coins;
}

class CoinDropSceneTest : public BattleSceneFixture {
 protected:
  void SetUp() override {
    BuildScene();
    engine.ActiveScene().Build([&](engine::Scene& scene) { spawner = &PlaceItemSpawner(scene, nullptr); });
    engine.Step();
  }
  // Counts the spawner's children that carry the coin component and are switched on, so a coin
  // that has flown home and been switched off drops out of the count.
  int FlyingCoins() {
    int n = 0;
    for (engine::GameObject* child : spawner->gameObject().Children())
      if (child->GetComponent<ItemDropPrefab>() && child->ActiveSelf()) ++n;
    return n;
  }
  engine::Ref<ItemSpawnerManager> spawner;
};

TEST_F(CoinDropSceneTest, AFallenEnemyDropsItsPayoutsCoinsWhereItFell) {
  // The factor scales the payout before coins are counted: a Bruiser shows 2 at factor 1 and 4 at
  // factor 2.
  struct Case {
    EnemyType type;
    float coinGain;  // the run's coin factor
    int shown;
  } cases[] = {{EnemyType::Normal, 1.0f, 1}, {EnemyType::Bruiser, 1.0f, 2}, {EnemyType::Boss, 1.0f, 5}, {EnemyType::Bruiser, 2.0f, 4}};
  const engine::Vec2 at{1.5f, 4.0f};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Set(&CharacterStats::finalCoinGain, c.coinGain);
    Enemy& enemy = Spawn(c.type, at);
    enemy.TakeDamage(1e9f);
    EXPECT_EQ(FlyingCoins(), c.shown);
    for (engine::GameObject* child : spawner->gameObject().Children())
      if (child->ActiveSelf()) {
        EXPECT_EQ(child->Position().XY(), at) << "the coins start where the enemy fell";
      }
    engine.StepSeconds(1.0f);  // every coin is home again
    EXPECT_EQ(FlyingCoins(), 0);
  }
}

}  // namespace
