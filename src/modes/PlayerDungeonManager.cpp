/*
 * Holds the dungeon keys in memory and writes each change to the save store. On creation it loads
 * the last refill time and the first two slots, then tests whether a refill is due.
 */
#include "modes/PlayerDungeonManager.h"

#include "engine/core/Engine.h"
#include "engine/platform/Clock.h"
#include "engine/save/SaveCodecs.h"
#include "engine/save/SaveStore.h"

void PlayerDungeonManager::OnCreate() {
  engine::SaveStore& store = GetEngine().save();
  dungeonKeys.fill(0);
  lastDailyKeyCheck = store.Load(kDailyCheckKey, engine::DateTime{});
  dungeonKeys[0] = store.Load(KeysKey(0), kDailyKeys);
  dungeonKeys[1] = store.Load(KeysKey(1), kDailyKeys);
  // Runs after the loads, since the test needs the saved refill time and a refill must replace the
  // loaded counts.
  DailyKeyResetCheck();
}

void PlayerDungeonManager::DailyKeyResetCheck() {
  const engine::DateTime now = GetEngine().clock().Now();
  // Less than 24 hours leaves the keys alone: a refill at 18:00 is not repeated at 17:00 the next
  // day. A clock set back gives a negative span and also returns.
  if ((now - lastDailyKeyCheck).TotalDays() < 1.0) return;
  // The counts are set, not added to, so unused keys do not pile up over several days away.
  dungeonKeys[0] = kDailyKeys;
  dungeonKeys[1] = kDailyKeys;
  lastDailyKeyCheck = now;
  engine::SaveStore& store = GetEngine().save();
  engine::SaveStore::Batch batch(store);
  store.Save(KeysKey(0), kDailyKeys);
  store.Save(KeysKey(1), kDailyKeys);
  store.Save(kDailyCheckKey, now);
}

void PlayerDungeonManager::UseDungeonKey(int dungeonIndex) {
  if (dungeonIndex < 0 || dungeonIndex >= kSlotCount) return;
  // A reference, so the decrement reaches the array and the same value is saved. There is no lower
  // limit here; the caller checks KeysOf first.
  int& keys = dungeonKeys[static_cast<size_t>(dungeonIndex)];
  --keys;
  GetEngine().save().Save(KeysKey(dungeonIndex), keys);
}

int PlayerDungeonManager::KeysOf(int dungeonIndex) const {
  if (dungeonIndex < 0 || dungeonIndex >= kSlotCount) return 0;
  return dungeonKeys[static_cast<size_t>(dungeonIndex)];
}
