/*
 * Carries a death explosion's damage from SetExplosion to the trigger callback, which passes over
 * colliders whose object has no Enemy.
 */
#include "battle/UnitDeathExplosion.h"

#include "battle/Enemy.h"

void UnitDeathExplosion::SetExplosion(float newDmg, float radius) {
  dmg = newDmg;
  gameObject().SetLocalScale(radius);
}

void UnitDeathExplosion::OnTriggerEnter(engine::Collider& other) {
  if (auto* enemy = other.gameObject().GetComponent<Enemy>()) enemy->TakeDamage(dmg);
}
