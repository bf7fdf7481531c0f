#include "battle/ChainLightningTrail.h"

uint32_t ChainLightningTrail::UseNow() const { return manager ? manager->Generation(*this) : 0; }

bool ChainLightningTrail::ReturnToPool(uint32_t use) {
  if (!manager) {
    gameObject().SetActive(false);
    return true;
  }
  if (!manager->IsCurrentUse(engine::Ref<ChainLightningTrail>(this), use)) return false;
  return manager->Release(*this);
}
