/*
 * Ends one use of a lightning trail, through its pool or, without one, by switching it off.
 */
#include "battle/ChainLightningTrail.h"

bool ChainLightningTrail::ReturnToPool(const engine::UseRef<ChainLightningTrail>& life) {
  if (life.Get() != this) return false;
  if (!manager) {
    gameObject().SetActive(false);
    return true;
  }
  return manager->Release(life);
}
