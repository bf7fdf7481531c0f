/*
 * Keeps three balances in memory and in the save store and announces their changes through one
 * event per currency. Responses and debug buttons go through Reward, which adds; the cheat setters
 * go through Set, which replaces. Both update the balance and save it before firing, so a listener
 * that reads the wallet during the event finds the new total. Loading at creation fires nothing.
 */
#include "profile/PlayerCurrencyManager.h"

#include <limits>

#include "engine/core/Engine.h"
#include "engine/math/Numeric.h"
#include "engine/save/SaveStore.h"

namespace {

// Typed int32_t because the boxed amount has to pass the exact-type test in Reward.
constexpr int32_t kDebugGems = 1000;
constexpr int32_t kDebugRubiesOrCores = 5467895;

// One currency response: exact-type test, add, save, then fire the total.
void Reward(const engine::Box& data, int32_t& balance, const char* key, const std::shared_ptr<GameEvent>& event) {
  const int32_t* amount = data.As<int32_t>();
  if (!amount) return;
  // A balance of 100 with an amount of -30 becomes 70, while 2147483600 with 100 stops at
  // 2147483647. Nothing here refuses a spend larger than the balance, so that check has to come
  // before the call.
  balance = engine::SaturatingAdd(balance, *amount);
  engine::Engine::Current().save().Save(key, balance);
  FireEvent(event, engine::Box(balance));
}

// A debug balance: replaced, then saved and fired as a reward would.
void Set(int32_t value, int32_t& balance, const char* key, const std::shared_ptr<GameEvent>& event) {
  balance = value;
  engine::Engine::Current().save().Save(key, balance);
  FireEvent(event, engine::Box(balance));
}

}  // namespace

void PlayerCurrencyManager::OnCreate() {
  engine::SaveStore& store = GetEngine().save();
  // The wallet never goes below 0 (callers test affordability), so a stored debt is a broken save.
  constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
  gems = store.LoadInRange(kPlayerGemsKey, 0, 0, kMost);
  rubies = store.LoadInRange(kPlayerRubiesKey, 0, 0, kMost);
  // The 5 starting cores also replace a refused value, but a stored 0 is in range, so a player who
  // spent every core stays at 0.
  cores = store.LoadInRange(kPlayerCoresKey, kStartingCores, 0, kMost);
}

void PlayerCurrencyManager::OnRubiesRewarded(const engine::Box& data) {
  Reward(data, rubies, kPlayerRubiesKey, onRubiesRewarded);
}

void PlayerCurrencyManager::OnGemsRewarded(const engine::Box& data) { Reward(data, gems, kPlayerGemsKey, onGemsRewarded); }

void PlayerCurrencyManager::OnCoresRewarded(const engine::Box& data) {
  Reward(data, cores, kPlayerCoresKey, onCoresRewarded);
}

void PlayerCurrencyManager::SetRubiesCheat(int32_t value) { Set(value, rubies, kPlayerRubiesKey, onRubiesRewarded); }

void PlayerCurrencyManager::SetGemsCheat(int32_t value) { Set(value, gems, kPlayerGemsKey, onGemsRewarded); }

void PlayerCurrencyManager::SetCoresCheat(int32_t value) { Set(value, cores, kPlayerCoresKey, onCoresRewarded); }

void PlayerCurrencyManager::Rewarded1000Gems() { OnGemsRewarded(engine::Box(kDebugGems)); }

void PlayerCurrencyManager::Rewarded1000Rubies() { OnRubiesRewarded(engine::Box(kDebugRubiesOrCores)); }

void PlayerCurrencyManager::Rewarded1000Cores() { OnCoresRewarded(engine::Box(kDebugRubiesOrCores)); }
