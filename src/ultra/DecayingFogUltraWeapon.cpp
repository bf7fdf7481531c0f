/*
 * Switches the fog and its look on, then schedules the step that switches both off and re-arms the
 * weapon, so the cooldown waits for the fog to lift.
 */
#include "ultra/DecayingFogUltraWeapon.h"

#include "engine/event/Box.h"

void DecayingFogUltraWeapon::UseAction() {
  FireEvent(onDecayingFogAction, engine::Box(DecayingFogData{true, upgradeOneValue()}));
  if (auto* look = fogLook.Get()) look->SetActive(true);
  Invoke("AfterDecayingFog", upgradeThreeValue(), [this] { AfterDecayingFog(); });
}

void DecayingFogUltraWeapon::AfterDecayingFog() {
  FireEvent(onDecayingFogAction, engine::Box(DecayingFogData{false, upgradeOneValue()}));
  if (auto* look = fogLook.Get()) look->SetActive(false);
  canLowerCooldown = true;
}
