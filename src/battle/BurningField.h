#pragma once
#include "engine/core/GameObject.h"
#include "engine/math/Vec.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/ParticleEffect.h"

// A pooled patch of fire the tower drops on the field. Every enemy walking into it burns with the
// field's damage (replacing an earlier burn); when its fire stops the field goes back to its pool.
class BurningField : public engine::Component {
 public:
  engine::Ref<engine::ParticleEffect> burnParticles;
  engine::ObjectPool<BurningField>* manager = nullptr;  // set by the effect pools
  float burnDmg = 0.0f;

  void SetBurn(float newBurnDmg, engine::Vec2 pos);
  void SetManager(engine::ObjectPool<BurningField>* pool) { manager = pool; }

  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnCreate() override;

 private:
  void OnBurnStopped();
};
