/*
 * Keeps seven pools of battle effects, one for each template. The constructor gives each pool its
 * create, get and release steps; the create steps copy a template under this object and store the
 * pool's address in the copy, which is how an effect finds its way back. Users reach the pools
 * through the shared instance, and PlayAt covers the common case of taking a particle and starting
 * it.
 */
#include "battle/ParticlePool.h"

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

engine::Ref<ParticlePool> ParticlePool::instance;

namespace {

// The settings all seven pools share; the caller adds the create, get and release steps.
template <class T>
engine::PoolDef<T> BaseDef() {
  engine::PoolDef<T> def;
  def.collectionCheck = true;
  def.defaultCapacity = 10;
  def.maxSize = 10000;
  // Destroys the whole object, not just the pooled component, so its children go with it.
  def.onDestroy = [](T& object) { object.GetEngine().Destroy(object.gameObject()); };
  return def;
}

// Makes one copy of `prefab` under `parent` and returns its T, or null (with a log line) when the
// template is missing or lacks a T.
template <class T>
T* MakeCopy(engine::GameObject& parent, const ObjectTemplate& prefab, const char* what) {
  // A missing template is logged and yields null rather than stopping the battle, so callers of
  // the create steps must test the result.
  if (!prefab) {
    engine::Log::PrintError(std::string("ParticlePool: no template for ") + what);
    return nullptr;
  }
  engine::GameObject& root = parent.GetEngine().Instantiate(prefab, &parent);
  T* component = root.GetComponent<T>();
  if (!component) {
    engine::Log::PrintError(std::string("ParticlePool: the template for ") + what + " lacks its component");
    // Without this the useless copy would stay behind as a child of the pool's object. The
    // component is null here, so the return below reports the failure.
    parent.GetEngine().Destroy(root);
  }
  return component;
}

}  // namespace

// The pools' create steps capture `this`, and effects hold the addresses of the pool members, so
// this object must stay where it was built. The create steps read the template members when they
// run, not now, so a template assigned after construction is used for copies made from then on.
// The four particle pools are set up in the initialiser list, the other three in the body.
ParticlePool::ParticlePool(Def def)
    : enemyHitParticlePrefab(std::move(def.enemyHitParticlePrefab)),
      enemyDeathParticlePrefab(std::move(def.enemyDeathParticlePrefab)),
      unitDeathParticlePrefab(std::move(def.unitDeathParticlePrefab)),
      unitDeathExplosionPrefab(std::move(def.unitDeathExplosionPrefab)),
      chainLightningParticle(std::move(def.chainLightningParticle)),
      unitOrbShotPrefab(std::move(def.unitOrbShotPrefab)),
      burningFieldPrefab(std::move(def.burningFieldPrefab)),
      enemyHitParticlePool_(ParticleDef(&ParticlePool::CreateEnemyHitParticle)),
      enemyDeathParticlePool_(ParticleDef(&ParticlePool::CreateEnemyDeathParticle)),
      unitDeathParticlePool_(ParticleDef(&ParticlePool::CreateUnitDeathParticle)),
      unitDeathExplosionParticlePool_(ParticleDef(&ParticlePool::CreateDeathExplosionParticle)) {
  auto trails = BaseDef<ChainLightningTrail>();
  trails.create = [this] { return CreateChainLightningParticle(); };
  trails.onGet = &ParticlePool::GetPooledChainLightning;
  trails.onRelease = &ParticlePool::ReleasePooledChainLightning;
  // The assignment fills the existing member, so the address that the create step hands to trails
  // stays valid.
  chainLightningParticlePool_ = engine::ObjectPool<ChainLightningTrail>(std::move(trails));

  auto orbs = BaseDef<UnitOrbShot>();
  orbs.create = [this] { return CreateUnitOrbShot(); };
  orbs.onGet = &ParticlePool::GetPooledOrbShot;
  orbs.onRelease = &ParticlePool::ReleasePooledOrbShot;
  unitOrbShotPool_ = engine::ObjectPool<UnitOrbShot>(std::move(orbs));

  auto fields = BaseDef<BurningField>();
  fields.create = [this] { return CreateBurningField(); };
  fields.onGet = &ParticlePool::GetPooledBurningField;
  fields.onRelease = &ParticlePool::ReleasePooledBurningField;
  burningFieldPool_ = engine::ObjectPool<BurningField>(std::move(fields));
}

ParticlePool::~ParticlePool() = default;

// Runs while the constructor is still initialising members, so it only stores `this` and the
// method pointer; the method itself is called when the pool needs a new copy.
engine::PoolDef<ParticleToPool> ParticlePool::ParticleDef(ParticleToPool* (ParticlePool::*create)()) {
  auto def = BaseDef<ParticleToPool>();
  def.create = [this, create] { return (this->*create)(); };
  def.onGet = &ParticlePool::GetPooledParticle;
  def.onRelease = &ParticlePool::ReleasePooledParticle;
  return def;
}

// The pool created last becomes the shared one.
void ParticlePool::OnCreate() { instance = this; }

void ParticlePool::OnDestroyed() {
  // Clears the handle only if it still points here, so an old pool going away does not unhook a
  // newer one that has taken over.
  if (instance == this) instance.Reset();
}

// The template and pool must belong together: the copy remembers `pool` as its manager, and a
// mismatched pair would send a finished effect back into the wrong pool.
ParticleToPool* ParticlePool::CreateParticle(const ObjectTemplate& prefab, engine::ObjectPool<ParticleToPool>& pool) {
  ParticleToPool* particle = MakeCopy<ParticleToPool>(gameObject(), prefab, "a particle effect");
  if (particle) particle->manager = &pool;
  return particle;
}

ParticleToPool* ParticlePool::CreateEnemyHitParticle() {
  return CreateParticle(enemyHitParticlePrefab, enemyHitParticlePool_);
}
ParticleToPool* ParticlePool::CreateEnemyDeathParticle() {
  return CreateParticle(enemyDeathParticlePrefab, enemyDeathParticlePool_);
}
ParticleToPool* ParticlePool::CreateUnitDeathParticle() {
  return CreateParticle(unitDeathParticlePrefab, unitDeathParticlePool_);
}
ParticleToPool* ParticlePool::CreateDeathExplosionParticle() {
  return CreateParticle(unitDeathExplosionPrefab, unitDeathExplosionParticlePool_);
}

ChainLightningTrail* ParticlePool::CreateChainLightningParticle() {
  auto* trail = MakeCopy<ChainLightningTrail>(gameObject(), chainLightningParticle, "chain lightning");
  // Set only on creation; the link holds through every later reuse, because a trail stays with the
  // same pool.
  if (trail) trail->manager = &chainLightningParticlePool_;
  return trail;
}

UnitOrbShot* ParticlePool::CreateUnitOrbShot() {
  auto* orb = MakeCopy<UnitOrbShot>(gameObject(), unitOrbShotPrefab, "orb shots");
  if (orb) orb->manager = &unitOrbShotPool_;
  return orb;
}

BurningField* ParticlePool::CreateBurningField() {
  auto* field = MakeCopy<BurningField>(gameObject(), burningFieldPrefab, "burning fields");
  if (field) field->manager = &burningFieldPool_;
  return field;
}

void ParticlePool::GetPooledParticle(ParticleToPool& p) { p.gameObject().SetActive(true); }
void ParticlePool::ReleasePooledParticle(ParticleToPool& p) { p.gameObject().SetActive(false); }
// The hop routine places and switches the trail on itself.
void ParticlePool::GetPooledChainLightning(ChainLightningTrail&) {}
// Switching off happens here even though the get step does not switch on, so a released trail
// cannot linger on the field.
void ParticlePool::ReleasePooledChainLightning(ChainLightningTrail& trail) { trail.gameObject().SetActive(false); }
// The orb is already active when the caller receives it, before the caller has placed it.
void ParticlePool::GetPooledOrbShot(UnitOrbShot& orb) { orb.gameObject().SetActive(true); }
void ParticlePool::ReleasePooledOrbShot(UnitOrbShot& orb) { orb.gameObject().SetActive(false); }
void ParticlePool::GetPooledBurningField(BurningField& field) { field.gameObject().SetActive(true); }
void ParticlePool::ReleasePooledBurningField(BurningField& field) { field.gameObject().SetActive(false); }

// The pool's get step switches the effect on first, then SetParticle places it. The caller does
// not release the effect, but must test for null before using it.
ParticleToPool* ParticlePool::PlayAt(engine::ObjectPool<ParticleToPool>& pool, engine::Vec2 pos) {
  ParticleToPool* particle = pool.Get();
  if (particle) particle->SetParticle(pos);
  return particle;
}
