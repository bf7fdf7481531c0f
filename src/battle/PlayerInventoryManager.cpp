/*
 * Adjusts a whole-number coin total by boxed amounts and fires the new total after each accepted
 * change.
 */
#include "battle/PlayerInventoryManager.h"

#include "engine/math/Numeric.h"

engine::Ref<PlayerInventoryManager> PlayerInventoryManager::instance;

void PlayerInventoryManager::AddCoins(const engine::Box& data) {
  const int32_t* amount = data.As<int32_t>();
  // A box of another type, such as a float, changes nothing and fires nothing.
  if (!amount) return;
  playerCoins = engine::SaturatingAdd(playerCoins, *amount);
  FireEvent(onPlayerCoinsChanged, engine::Box(playerCoins));
}

void PlayerInventoryManager::RemoveCoins(const engine::Box& data) {
  const int32_t* amount = data.As<int32_t>();
  if (!amount) return;
  // The clamp is at the 32-bit limit, not at zero: 5 coins less 8 gives -3.
  playerCoins = engine::SaturatingSub(playerCoins, *amount);
  FireEvent(onPlayerCoinsChanged, engine::Box(playerCoins));
}
