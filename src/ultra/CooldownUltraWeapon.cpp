#include "ultra/CooldownUltraWeapon.h"

#include "engine/core/Engine.h"

void CooldownUltraWeapon::OnFirstFrame() {
  if (cooldown == 0.0f) cooldown = upgradeThreeValue();
  cooldownCounter = cooldown;
}

void CooldownUltraWeapon::OnFrame() {
  if (!canLowerCooldown) return;
  cooldownCounter += GetEngine().time().deltaTime();
  if (cooldownCounter >= cooldown) {
    UseAction();
    // After the act, so an effect that ends within UseAction still leaves the weapon disarmed
    // until a later step re-arms it.
    cooldownCounter = 0.0f;
    canLowerCooldown = false;
  }
}
