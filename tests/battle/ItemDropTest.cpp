/*
 * Follows dropped coins through their whole flight in a small scene: out to a scattered point near
 * the origin, on to the counter, then back to the spawner for reuse. Time is counted in frames at
 * 60 per second, so the return can be checked to the exact frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>
#include <set>
#include <utility>

#include "battle/ItemDropPrefab.h"
#include "battle/ItemSpawnerManager.h"
#include "battle/SideAssetsScene.h"
#include "engine/core/Engine.h"

namespace {

// The smallest scene with a coin-drop manager whose counter stands at a known world point.
struct DropScene {
  DropScene() : engine(engine::EngineDef{1.0f / 60.0f, 3, 4}) {
    engine.RegisterScene("Drops", [this](engine::Scene& scene) {
      auto& counter = scene.CreateObject("Counter");
      counter.SetPosition({4.0f, 9.0f, 0.0f});
      spawner = &PlaceItemSpawner(scene, &counter);
    });
    // The function above runs only when its scene is loaded, so spawner is empty until then.
    engine.LoadSceneNow("Drops");
    engine.StepFrames(1);
  }
  // Returned coins remain children of the spawner and are listed too, active or not; children
  // without a drop component are skipped.
  std::vector<ItemDropPrefab*> Coins() {
    std::vector<ItemDropPrefab*> out;
    for (engine::GameObject* child : spawner->gameObject().Children())
      if (auto* drop = child->GetComponent<ItemDropPrefab>()) out.push_back(drop);
    return out;
  }
  engine::Engine engine;
  engine::Ref<ItemSpawnerManager> spawner;
};

TEST(ItemDropTest, ADropOfNoCoinsMakesNothing) {
  DropScene s;
  s.spawner->DropCoins(0, {1.0f, 1.0f});
  s.engine.StepFrames(2);
  EXPECT_TRUE(s.Coins().empty());
}

TEST(ItemDropTest, EachCoinLandsNearTheOriginThenReachesTheCounterAndReturnsAfterExactlyPointNineFiveSeconds) {
  DropScene s;
  const engine::Vec2 origin{1.0f, -2.0f};
  s.spawner->DropCoins(4, origin);
  const std::vector<ItemDropPrefab*> coins = s.Coins();
  ASSERT_EQ(coins.size(), 4u);
  for (ItemDropPrefab* coin : coins) {
    EXPECT_TRUE(coin->gameObject().ActiveSelf());
    EXPECT_EQ(coin->manager.Get(), s.spawner.Get());
  }

  // 0.8 s out to the landing points: 48 frames at 60 per second.
  s.engine.StepFrames(48);
  std::set<std::pair<float, float>> landings;
  for (ItemDropPrefab* coin : coins) {
    const engine::Vec3 p = coin->gameObject().Position();
    EXPECT_LE(std::fabs(p.x - origin.x), ItemSpawnerManager::kScatter + 1e-5f);
    EXPECT_LE(std::fabs(p.y - origin.y), ItemSpawnerManager::kScatter + 1e-5f);
    landings.insert({p.x, p.y});
  }
  EXPECT_EQ(landings.size(), coins.size()) << "every coin draws its own landing point";

  // Then 0.15 s to the counter: 9 more frames, 57 in all.
  s.engine.StepFrames(8);
  // This is frame 56, about 0.933 s, one frame short of the 0.95 s at which the coins return.
  EXPECT_EQ(s.spawner->CountInactive(), 0);
  s.engine.StepFrames(1);
  EXPECT_EQ(s.spawner->CountInactive(), 4);
  for (ItemDropPrefab* coin : coins) {
    EXPECT_FALSE(coin->gameObject().ActiveSelf());
    const engine::Vec3 p = coin->gameObject().Position();
    EXPECT_NEAR(p.x, 4.0f, 1e-4f);
    EXPECT_NEAR(p.y, 9.0f, 1e-4f);
  }

  // The next drop reuses the returned coins.
  s.spawner->DropCoins(4, origin);
  // Four children in all and none inactive means that no new coin was created beside the old ones.
  EXPECT_EQ(s.Coins().size(), 4u);
  EXPECT_EQ(s.spawner->CountInactive(), 0);
}

TEST(ItemDropTest, TheScatterLeavesTheGameRandomAlone) {
  DropScene s;
  // This is a copy of the generator, so it still yields the number that was due before the drop.
  // The engine's own must yield the same one after ten coins have been scattered.
  engine::Random before = s.engine.random();
  s.spawner->DropCoins(10, {});
  EXPECT_EQ(s.engine.random().NextUInt(), before.NextUInt());
}

}  // namespace
