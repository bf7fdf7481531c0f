/*
 * Plays a pooled effect at a spawn point and releases the object from the effect's stopped event,
 * so the user only has to call SetParticle.
 */
#include "battle/ParticleToPool.h"

void ParticleToPool::OnCreate() {
  if (!_theParticleSystem) _theParticleSystem = gameObject().GetComponentInChildren<engine::ParticleEffect>(true);
  // Subscribing here rather than in SetParticle keeps repeated plays from stacking up handlers.
  if (auto* effect = _theParticleSystem.Get()) effect->onStopped.Add(this, &ParticleToPool::OnParticleSystemStopped);
}

void ParticleToPool::SetParticle(engine::Vec2 spawnPos) {
  gameObject().SetPosition({spawnPos.x, spawnPos.y, 0.0f});
  if (auto* effect = _theParticleSystem.Get()) effect->Play();
}

void ParticleToPool::OnParticleSystemStopped() {
  // The pool refuses a second release of the same use.
  if (manager) manager->Release(*this);
}
