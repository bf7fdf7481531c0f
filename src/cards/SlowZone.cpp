/*
 * On entry writes the zone's actionValue into an Enemy's slowAmt, and on exit zeroes it; other
 * colliders are ignored.
 */
#include "cards/SlowZone.h"

#include "battle/Enemy.h"
#include "engine/physics/Collider.h"

void SlowZone::OnTriggerEnter(engine::Collider& other) {
  if (auto* enemy = other.gameObject().GetComponent<Enemy>()) enemy->slowAmt = actionValue;
}

void SlowZone::OnTriggerExit(engine::Collider& other) {
  if (auto* enemy = other.gameObject().GetComponent<Enemy>()) enemy->slowAmt = 0.0f;
}
