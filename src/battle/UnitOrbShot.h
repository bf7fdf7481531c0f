#pragma once
#include "engine/core/GameObject.h"
#include "engine/math/Vec.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/TrailRenderer.h"

class Enemy;

// An orb fired by a minion: it picks a random live enemy, flies to it on a sideways arc and strikes
// it, then returns to its pool (once per use).
class UnitOrbShot : public engine::Component {
 public:
  struct Def {
    float arcHeight = 1.5f;
  };
  UnitOrbShot() = default;
  explicit UnitOrbShot(const Def& def) : arcHeight(def.arcHeight) {}

  // The target in the life it had when the orb was fired: an enemy that died and came back out of
  // the pool is no longer this orb's target.
  engine::UseRef<Enemy> targetedEnemy;
  float dmg = 0.0f;
  // The pool this orb belongs to, owned by the effect pools (this object's parent).
  engine::ObjectPool<UnitOrbShot>* manager = nullptr;
  engine::Vec2 startPos;
  engine::Ref<engine::TrailRenderer> _trailRenderer;
  float arcHeight = 1.5f;
  int direction = 1;
  bool hasReleased = false;

  void SetOrb(float newDmg, engine::Vec2 newStartPos);
  void SetManager(engine::ObjectPool<UnitOrbShot>* pool) { manager = pool; }
  // Hit effect where the orb is, then back to the pool; nothing when already returned.
  void DestroyOrb();
  // Rotation about z (degrees) by the angle of `forward`.
  static float LookAt2D(engine::Vec2 forward);

 protected:
  void OnFrame() override;
};
