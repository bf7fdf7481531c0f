/*
 * Flies one pooled coin in two chained tweens, first to its scatter point and then to the counter,
 * and hands it back to its manager's pool when the second one ends.
 */
#include "battle/ItemDropPrefab.h"

#include "battle/ItemSpawnerManager.h"
#include "engine/fx/TweenSystem.h"

void ItemDropPrefab::OnFirstFrame() { Manager(); }

ItemSpawnerManager* ItemDropPrefab::Manager() {
  // A coin taken from the pool moves before its own first frame, so the lookup runs on demand too.
  if (!manager) manager = gameObject().GetComponentInParent<ItemSpawnerManager>(true);
  return manager.Get();
}

void ItemDropPrefab::SetDrop(engine::Vec2 startingPos, engine::Vec2 droppedPos, engine::Vec2 endingPos) {
  engine::GameObject& coin = gameObject();
  // Placed before it is switched on, so a reused coin does not show at the spot where its last
  // flight ended.
  coin.SetPosition({startingPos.x, startingPos.y, 0.0f});
  coin.SetActive(true);
  engine::TweenSystem& tweens = GetEngine().System<engine::TweenSystem>();
  // The callbacks hold a weak handle, since the coin can be destroyed while a tween runs; each
  // tests it before use.
  const engine::Ref<ItemDropPrefab> self = this;
  tweens.Move(coin, {droppedPos.x, droppedPos.y, 0.0f}, kDropTime).OnComplete([self, endingPos] {
    ItemDropPrefab* drop = self.Get();
    if (!drop) return;
    drop->GetEngine()
        .System<engine::TweenSystem>()
        .Move(drop->gameObject(), {endingPos.x, endingPos.y, 0.0f}, kFlyTime)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
          ItemDropPrefab* landed = self.Get();
          if (!landed) return;
          if (ItemSpawnerManager* owner = landed->Manager()) owner->RemoveFromPool(*landed);
        });
  });
}
