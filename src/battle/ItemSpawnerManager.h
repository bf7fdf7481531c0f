#pragma once
#include <functional>
#include <optional>

#include "battle/ItemDropPrefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/SingleInstance.h"
#include "engine/math/Vec.h"
#include "engine/platform/Random.h"
#include "engine/pool/ObjectPool.h"

// The coin-drop visual of a scene: coins burst from a point of the field and fly to the run
// screen's coin counter. Purely a show: the run wallet pays the coins itself.
class ItemSpawnerManager : public engine::Component, public engine::SingleInstance<ItemSpawnerManager> {
 public:
  std::function<engine::GameObject&(engine::Scene&)> coinPrefab;  // the coin template
  engine::Ref<engine::GameObject> coinRectTransform;              // the coin counter the coins fly to
  // The scatter's own generator: a show must not move the battle's draws.
  engine::Random scatterRandom{20241};

  // Each coin lands at its own random point within half a unit of the origin, then flies home.
  void DropCoins(int dropCount, engine::Vec2 originPos);
  void RemoveFromPool(ItemDropPrefab& drop);

  // Where the coins fly to: the counter's centre on screen seen through the main camera (a canvas
  // element), else the object's own position.
  engine::Vec2 CoinTarget();
  int CountInactive() const { return _itemDropPool ? _itemDropPool->CountInactive() : 0; }

  static constexpr float kScatter = 0.5f;
  // Coins a payout shows flying home: one per whole coin, at least one for any payout, at most
  // kMaxCoinsShown so a rich kill does not flood the field.
  static int CoinsShownFor(float coins);
  static constexpr int kMaxCoinsShown = 5;
  static constexpr size_t kTweenRoom = 500000;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void BuildPool();
  std::optional<engine::ObjectPool<ItemDropPrefab>> _itemDropPool;
};
