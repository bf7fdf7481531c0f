/*
 * Turns a payout into a burst of pooled coins. DropCoins takes each coin from the pool, gives it a
 * random landing point and a shared target, and the coin's own tweens end in RemoveFromPool, which
 * makes it ready for the next burst.
 */
#include "battle/ItemSpawnerManager.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/fx/TweenSystem.h"
#include "engine/platform/Random.h"
#include "engine/ui/UIRect.h"

void ItemSpawnerManager::OnCreate() {
  if (!ClaimInstance()) return;  // a second manager in the scene leaves the first in charge
}

void ItemSpawnerManager::OnFirstFrame() {
  GetEngine().System<engine::TweenSystem>().SetCapacity(kTweenRoom);
  BuildPool();
}

void ItemSpawnerManager::BuildPool() {
  // Both OnFirstFrame and DropCoins come here, so a drop before the first frame still finds a pool
  // and later calls change nothing.
  if (_itemDropPool) return;
  const engine::Ref<ItemSpawnerManager> self = this;
  engine::PoolDef<ItemDropPrefab> def;
  def.create = [self]() -> ItemDropPrefab* {
    ItemSpawnerManager* owner = self.Get();
    if (!owner || !owner->coinPrefab) return nullptr;
    engine::GameObject& coin = owner->GetEngine().Instantiate(owner->coinPrefab, &owner->gameObject());
    auto* drop = coin.GetComponent<ItemDropPrefab>();
    if (drop) drop->manager = owner;
    return drop;
  };
  // There is no matching get step: SetDrop switches the coin on once it is in place.
  def.onRelease = [](ItemDropPrefab& drop) { drop.gameObject().SetActive(false); };
  def.collectionCheck = true;
  def.defaultCapacity = 10;
  def.maxSize = 10000;
  _itemDropPool.emplace(std::move(def));
}

engine::Vec2 ItemSpawnerManager::CoinTarget() {
  const engine::GameObject* counter = coinRectTransform.Get();
  // Without a counter the coins fly to the world origin.
  if (!counter) return {};
  if (const auto* rect = counter->GetComponent<engine::ui::UIRect>()) {
    if (const engine::Camera* camera = engine::Camera::Main(GetEngine())) {
      const engine::Vec2 centre = rect->ScreenRect().Center();
      const engine::Vec3 world = camera->ScreenToWorld({centre.x, centre.y, 0.0f});
      return {world.x, world.y};
    }
  }
  const engine::Vec3 p = counter->Position();
  return {p.x, p.y};
}

int ItemSpawnerManager::CoinsShownFor(float coins) {
  // Written as a negated test so that NaN also gives 0.
  if (!(coins > 0.0f)) return 0;
  // Capping before the cast keeps huge payouts out of the int conversion, which would be
  // undefined. So 0.4 shows 1 coin, 2.7 shows 2 and 80 shows 5.
  if (coins >= static_cast<float>(kMaxCoinsShown)) return kMaxCoinsShown;
  return std::max(1, static_cast<int>(std::floor(coins)));
}

void ItemSpawnerManager::DropCoins(int dropCount, engine::Vec2 originPos) {
  BuildPool();
  engine::Random& random = scatterRandom;
  const engine::Vec2 target = CoinTarget();
  for (int i = 0; i < dropCount; ++i) {
    const float dx = random.Range(-kScatter, kScatter);
    const float dy = random.Range(-kScatter, kScatter);
    ItemDropPrefab* drop = _itemDropPool->Get();
    // No coin means no template or no usable one, so the rest of the burst is dropped too.
    if (!drop) return;
    drop->SetDrop(originPos, {originPos.x + dx, originPos.y + dy}, target);
  }
}

void ItemSpawnerManager::RemoveFromPool(ItemDropPrefab& drop) {
  if (_itemDropPool) _itemDropPool->Release(drop);
}
