/*
 * Carries a pooled fire through one use: SetBurn places it and starts the effect, contacts hand
 * its damage to enemies, and the effect's stop releases it.
 */
#include "battle/BurningField.h"

#include "battle/Enemy.h"
#include "engine/physics/Collider.h"

void BurningField::OnCreate() {
  if (!burnParticles) burnParticles = gameObject().GetComponentInChildren<engine::ParticleEffect>(true);
  // Subscribed at creation rather than in SetBurn, so reuse does not add the handler again.
  if (auto* effect = burnParticles.Get()) effect->onStopped.Add(this, &BurningField::OnBurnStopped);
}

void BurningField::SetBurn(float newBurnDmg, engine::Vec2 pos) {
  burnDmg = newBurnDmg;
  gameObject().SetPosition({pos.x, pos.y, 0.0f});
  if (auto* effect = burnParticles.Get()) effect->Play();
}

void BurningField::OnTriggerEnter(engine::Collider& other) {
  if (auto* enemy = other.gameObject().GetComponent<Enemy>()) enemy->AddBurnDebuff(burnDmg);
}

void BurningField::OnBurnStopped() {
  // The pool refuses a second release of the same use.
  if (manager) manager->Release(*this);
}
