#pragma once
#include <memory>

#include "battle/BurningField.h"
#include "battle/ChainLightningTrail.h"
#include "battle/ObjectTemplate.h"
#include "battle/ParticleToPool.h"
#include "battle/UnitOrbShot.h"
#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPool.h"

// The battle's effect pools: hits, deaths, death explosions, chain-lightning trails, orbs and burning
// fields are reused instead of made and destroyed. Effects are children of this object. Every user
// of a ParticleToPool calls SetParticle right after taking it; the effect returns itself when it
// stops. The tower reaches the burning fields through BattleLinks::burningField.
class ParticlePool : public engine::Component {
 public:
  struct Def {
    ObjectTemplate enemyHitParticlePrefab;    // ParticleToPool on the root
    ObjectTemplate enemyDeathParticlePrefab;  // ParticleToPool
    ObjectTemplate unitDeathParticlePrefab;   // ParticleToPool
    ObjectTemplate unitDeathExplosionPrefab;  // ParticleToPool (with a UnitDeathExplosion)
    ObjectTemplate chainLightningParticle;    // ChainLightningTrail
    ObjectTemplate unitOrbShotPrefab;         // UnitOrbShot
    ObjectTemplate burningFieldPrefab;        // BurningField
  };
  ParticlePool() : ParticlePool(Def{}) {}
  explicit ParticlePool(Def def);
  ~ParticlePool() override;

  static engine::Ref<ParticlePool> instance;

  ObjectTemplate enemyHitParticlePrefab;
  ObjectTemplate enemyDeathParticlePrefab;
  ObjectTemplate unitDeathParticlePrefab;
  ObjectTemplate unitDeathExplosionPrefab;
  ObjectTemplate chainLightningParticle;
  ObjectTemplate unitOrbShotPrefab;
  ObjectTemplate burningFieldPrefab;

  engine::ObjectPool<ParticleToPool>& enemyHitParticlePool() { return enemyHitParticlePool_; }
  engine::ObjectPool<ParticleToPool>& enemyDeathParticlePool() { return enemyDeathParticlePool_; }
  engine::ObjectPool<ParticleToPool>& unitDeathParticlePool() { return unitDeathParticlePool_; }
  engine::ObjectPool<ParticleToPool>& unitDeathExplosionParticlePool() { return unitDeathExplosionParticlePool_; }
  engine::ObjectPool<ChainLightningTrail>& chainLightningParticlePool() { return chainLightningParticlePool_; }
  engine::ObjectPool<UnitOrbShot>& unitOrbShotPool() { return unitOrbShotPool_; }
  engine::ObjectPool<BurningField>& burningFieldPool() { return burningFieldPool_; }

  // Takes an effect from `pool` and plays it at `pos`; null when the pool has no template.
  static ParticleToPool* PlayAt(engine::ObjectPool<ParticleToPool>& pool, engine::Vec2 pos);

  // Creation steps.
  ParticleToPool* CreateEnemyHitParticle();
  ParticleToPool* CreateEnemyDeathParticle();
  ParticleToPool* CreateUnitDeathParticle();
  ParticleToPool* CreateDeathExplosionParticle();
  ChainLightningTrail* CreateChainLightningParticle();
  UnitOrbShot* CreateUnitOrbShot();
  BurningField* CreateBurningField();
  // Get and release steps.
  static void GetPooledParticle(ParticleToPool& p);
  static void ReleasePooledParticle(ParticleToPool& p);
  static void GetPooledChainLightning(ChainLightningTrail& trail);
  static void ReleasePooledChainLightning(ChainLightningTrail& trail);
  static void GetPooledOrbShot(UnitOrbShot& orb);
  static void ReleasePooledOrbShot(UnitOrbShot& orb);
  static void GetPooledBurningField(BurningField& field);
  static void ReleasePooledBurningField(BurningField& field);

 protected:
  void OnCreate() override;
  void OnDestroyed() override;

 private:
  ParticleToPool* CreateParticle(const ObjectTemplate& prefab, engine::ObjectPool<ParticleToPool>& pool);
  engine::PoolDef<ParticleToPool> ParticleDef(ParticleToPool* (ParticlePool::*create)());

  engine::ObjectPool<ParticleToPool> enemyHitParticlePool_;
  engine::ObjectPool<ParticleToPool> enemyDeathParticlePool_;
  engine::ObjectPool<ParticleToPool> unitDeathParticlePool_;
  engine::ObjectPool<ParticleToPool> unitDeathExplosionParticlePool_;
  engine::ObjectPool<ChainLightningTrail> chainLightningParticlePool_;
  engine::ObjectPool<UnitOrbShot> unitOrbShotPool_;
  engine::ObjectPool<BurningField> burningFieldPool_;
};
