#pragma once
#include <memory>

#include "core/GameEvent.h"
#include "engine/core/Object.h"
#include "ultra/CooldownUltraWeapon.h"
#include "ultra/DecayingFogData.h"

// Lays a decaying fog over the field for the third value's scaled seconds (also the cooldown while
// the template sets none): the enemy spawner hears onDecayingFogAction and deals the first value x
// unit damage to every enemy each half second. The second value is read by nothing.
class DecayingFogUltraWeapon : public CooldownUltraWeapon {
 public:
  std::shared_ptr<GameEvent> onDecayingFogAction;  // DecayingFogData, at each start and end
  engine::Ref<engine::GameObject> fogLook;         // switched on while the fog lies

  void UseAction() override;
  void AfterDecayingFog();
};
