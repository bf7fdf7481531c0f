#pragma once
#include "engine/core/GameObject.h"
#include "engine/math/Vec.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/ParticleEffect.h"

// A pooled particle effect: placed and played by its user, it returns itself to its pool when its
// particle effect reports that it has stopped.
class ParticleToPool : public engine::Component {
 public:
  // The pool this effect belongs to, owned by the effect pools (this object's parent).
  engine::ObjectPool<ParticleToPool>* manager = nullptr;
  engine::Ref<engine::ParticleEffect> _theParticleSystem;  // this object's own effect when unset

  // Moves the effect to (x, y, 0) and plays it.
  void SetParticle(engine::Vec2 spawnPos);
  void SetManager(engine::ObjectPool<ParticleToPool>* pool) { manager = pool; }

 protected:
  void OnCreate() override;

 private:
  void OnParticleSystemStopped();
};
