#include "battle/CharacterUnit.h"

#include <algorithm>

#include "battle/BattleLayers.h"
#include "battle/ChainLightningTrail.h"
#include "battle/CharacterDefense.h"
#include "battle/CharacterMinionManager.h"
#include "battle/CharacterStats.h"
#include "battle/Enemy.h"
#include "battle/EnemySpawner.h"
#include "battle/EnemyStageManager.h"
#include "battle/MinionLinks.h"
#include "battle/ParticlePool.h"
#include "battle/ParticleToPool.h"
#include "battle/UnitDeathExplosion.h"
#include "battle/UnitHP.h"
#include "battle/UnitOrbShot.h"
#include "battle/UnitStats.h"
#include "engine/core/Engine.h"
#include "engine/platform/Random.h"
#include "progression/SOUpgradeDatabase.h"

namespace {
// Units of the field's sizes that can touch one unit at once (seven around a 0.35 m circle, twice
// that in a crowd packed by a pull).
constexpr size_t kContactRoom = 16;

using Slot = CharacterStats::Record CharacterStats::*;

float Stat(const CharacterStats* stats, Slot slot) {
  if (!stats) return 0.0f;
  const auto& record = stats->*slot;
  return record ? record->finalStat : 0.0f;
}

float DeltaTime() { return engine::Engine::Current().time().deltaTime(); }

// The run's stage manager and the enemy it names; false when the scene has none (side modes).
bool StageTarget(const Enemy*& closestEnemy) {
  if (const EnemyStageManager* stage = EnemyStageManager::instance.Get()) {
    closestEnemy = stage->closestEnemy().Get();
    return true;
  }
  closestEnemy = nullptr;
  return false;
}

// Gives the trail back when the hops end, however they end: after the last wait, or early, when the
// minion is switched off or goes and its sequence is dropped at a wait.
struct TrailReturn {
  explicit TrailReturn(engine::UseRef<ChainLightningTrail> taken) : trail(taken) {}
  TrailReturn(const TrailReturn&) = delete;
  TrailReturn& operator=(const TrailReturn&) = delete;
  ~TrailReturn() {
    if (ChainLightningTrail* t = trail.Get()) t->ReturnToPool(trail);
  }
  engine::UseRef<ChainLightningTrail> trail;
};

}  // namespace

// ---------------------------------------------------------------- lifecycle

void CharacterUnit::OnCreate() {
  if (!unitHP) unitHP = GetComponent<UnitHP>();
  if (!unitStats) unitStats = GetComponent<UnitStats>();
  if (!_theRB) _theRB = GetComponent<engine::Rigidbody>();
  if (!_theColl) _theColl = GetComponent<engine::Collider>();
  if (!_theRenderer) _theRenderer = GetComponent<engine::SpriteRenderer>();
  // Room for every unit that can touch this one at once: contacts come and go every frame, and the
  // list then never grows while the battle runs.
  onDamageEnemy.Reserve(kContactRoom);
  // And for the death subscription of its first frame: a minion made ahead of the fight has its
  // first frame on the field.
  if (UnitHP* hp = unitHP.Get()) hp->onUnitDeath.Reserve(1);
}

void CharacterUnit::OnFirstFrame() {
  // Once per object: the subscription outlives every pool use.
  if (UnitHP* hp = unitHP.Get()) hp->onUnitDeath.Add(this, &CharacterUnit::Die);
}

void CharacterUnit::OnFrame() {
  DealDamage();
  MoveUnit();
  ShootOrbProjectile();
}

bool CharacterUnit::IsTierUnlocked(const char* tierName) const {
  const CharacterStats* stats = statsManager ? statsManager.Get() : CharacterStats::instance.Get();
  if (const SOUpgradeDatabase* database = stats ? stats->upgradeDatabase.get() : nullptr)
    return database->IsTierUnlocked(tierName);  // asked every frame: no handle copied
  const std::shared_ptr<SOUpgradeDatabase> loaded = SOUpgradeDatabase::Loaded();
  return loaded && loaded->IsTierUnlocked(tierName);
}

// ---------------------------------------------------------------- set-up

void CharacterUnit::BeginUse(CharacterStats* characterStats) {
  // A reused minion starts without the aura bonuses and the contacts of its last life.
  damageMultipliers.clear();
  onDamageEnemy.Clear();
  isDead = false;
  if (engine::Collider* collider = _theColl.Get()) collider->SetEnabled(true);
  statsManager = characterStats;
  xTargetPos = engine::Random::Global().Range(-1.0f, 1.0f);
}

void CharacterUnit::SetUnit(CharacterStats* characterStats) {
  BeginUse(characterStats);
  if (UnitHP* hp = unitHP.Get()) hp->SetStats(Stat(characterStats, &CharacterStats::finalUnitHP));
  if (UnitStats* stats = unitStats.Get()) stats->SetStats(Stat(characterStats, &CharacterStats::finalUnitDmg), 1.0f);
  canSplit = IsTierUnlocked("Split Minions");
}

void CharacterUnit::SetUnit(float dmg, float hp, CharacterStats* characterStats) {
  BeginUse(characterStats);
  if (UnitHP* unitHp = unitHP.Get()) unitHp->SetStats(hp);
  if (UnitStats* stats = unitStats.Get()) {
    stats->SetStats(dmg, 1.0f);
    stats->SetCrit(0.0f, 0.0f);
  }
  canSplit = false;
}

void CharacterUnit::SetAsGoldenUnit(float newCoinBonus, float newRubyBonus) {
  isGoldenMinion = true;
  if (auto* particles = _goldenMinionParticles.Get()) particles->Play();
  if (auto* glow = _goldenMinionGlowOutline.Get()) glow->SetEnabled(true);
  coinBonus = newCoinBonus;
  rubyBonus = newRubyBonus;
}

void CharacterUnit::SetAsNormalUnit() {
  SetUnitColor(engine::Color::White());
  isGoldenMinion = false;
  if (auto* particles = _goldenMinionParticles.Get()) particles->Stop();
  if (auto* glow = _goldenMinionGlowOutline.Get()) glow->SetEnabled(false);
}

void CharacterUnit::SetAsSplitMinion() {
  isGoldenMinion = false;
  SetUnitColor(splitColor);
}

void CharacterUnit::SetAsNecromancyMinion() {
  SetUnitColor(engine::Color{0.0f, 1.0f, 0.0f, 1.0f});
  if (auto* particles = _necromancyParticles.Get()) particles->Play();
}

void CharacterUnit::SetChainLightningIsEnabled(bool isEnabled) {
  engine::ParticleEffect* particles = _chainLightningParticles.Get();
  if (!particles) return;
  particles->gameObject().SetActive(isEnabled);
  particles->Play();
}

void CharacterUnit::ResetParticles() {
  if (auto* particles = _goldenMinionParticles.Get()) particles->Stop();
  if (auto* glow = _goldenMinionGlowOutline.Get()) glow->SetEnabled(false);
  if (auto* particles = _necromancyParticles.Get()) particles->Stop();
}

void CharacterUnit::SetUnitColor(engine::Color color) {
  if (auto* renderer = _theRenderer.Get()) renderer->color = color;
}

// ---------------------------------------------------------------- damage taken

void CharacterUnit::TakeDamage(float damage) {
  if (const CharacterMinionManager* army = manager.Get(); army && army->isDecoyActive) return;
  UnitHP* hp = unitHP.Get();
  if (!hp) return;
  if (damage < hp->GetCurrHP())
    if (ParticlePool* pools = ParticlePool::instance.Get())
      ParticlePool::PlayAt(pools->enemyHitParticlePool(), Position().XY());
  hp->TakeDamage(damage);
}

void CharacterUnit::HealByPercent(float percent) {
  if (UnitHP* hp = unitHP.Get()) hp->HealHP(hp->maxHP * percent);
}

void CharacterUnit::RemoveBuffDamage(float percent) {
  if (auto it = std::find(damageMultipliers.begin(), damageMultipliers.end(), percent); it != damageMultipliers.end())
    damageMultipliers.erase(it);
}

// ---------------------------------------------------------------- hit

float CharacterUnit::ComputeHit() {
  float d = unitStats ? unitStats->dmg : 0.0f;
  for (float m : damageMultipliers) d = d + d * m;  // the bonuses compound
  CharacterStats* stats = statsManager.Get();
  if (!stats) return d;
  if (IsTierUnlocked("Movement Range")) {
    const float y = Position().y;
    d = d + d * (std::max(y + 5.0f, 0.0f) * Stat(stats, &CharacterStats::finalDmgPerMeter)) * 0.5f;
  }
  if (IsTierUnlocked("Retaliation")) {
    // Without a tower in the scene there is nothing to be berserk about: no bonus.
    if (const CharacterDefense* tower = CharacterDefense::instance.Get()) {
      // The tower's remaining fraction of hit points, so the bonus is largest at full health.
      const float r = tower->GetPercentMissingHP();
      d = d + d * (Stat(stats, &CharacterStats::finalBerserkDamage) * r / 5.0f * 100.0f);
    }
  }
  const float critChance = Stat(stats, &CharacterStats::finalCritChance);
  if (critChance > 0.0f) {
    const int roll = engine::Random::Global().Range(0, 100);
    if (critChance >= static_cast<float>(roll)) d = d * Stat(stats, &CharacterStats::finalCritDamage);
  }
  return d;
}

void CharacterUnit::DealDamage() {
  damageCounter += DeltaTime();
  if (damageCounter < 0.5f) return;
  const float d = ComputeHit();
  if (onDamageEnemy.HasSubscribers()) {
    onDamageEnemy.Invoke(d);
    const CharacterMinionManager* army = manager.Get();
    if (onDamageEnemy.HasSubscribers() && army && army->hasChainLightningMinion &&
        engine::Random::Global().Range(0.0f, 100.0f) <= army->chainLightningMinionChance)
      ChainLightning(d);
  }
  if (EnemyBarrierLink* barrier = enemyBarrier.Get()) barrier->DamageFactory(d);
  damageCounter = 0.0f;
}

// ---------------------------------------------------------------- movement

void CharacterUnit::MoveUnit() {
  engine::Rigidbody* body = _theRB.Get();
  if (!body) return;
  const engine::Vec2 pos = Position().XY();
  engine::Vec2 target;
  const Enemy* enemy = nullptr;
  if (StageTarget(enemy)) {
    const float moveRange = Stat(statsManager.Get(), &CharacterStats::finalMoveRange);
    if (enemy && enemy->gameObject().ActiveInHierarchy() && enemy->Position().y <= std::min(moveRange + 1.0f, 8.0f)) {
      target = enemy->Position().XY();
    } else if (pos.y >= std::min(moveRange, 8.0f)) {
      body->SetVelocity({});
      return;
    } else {
      target = {xTargetPos, moveRange};
    }
  } else if (const Enemy* boss = MinionLinks::bossFightBoss.Get()) {
    target = boss->Position().XY();
  } else if (const FactoryWarLink* factory = MinionLinks::factoryWar.Get()) {
    target = factory->MinionTarget();
  } else {
    return;  // nothing to walk to: the velocity stays as it is
  }
  const engine::Vec2 offset = target - pos;
  const float length = offset.Length();
  const engine::Vec2 direction = length > 0.00001f ? offset / length : engine::Vec2{};
  const float speed = unitStats ? unitStats->GetFinalMoveSpd() : 0.0f;
  body->SetVelocity(direction * 2.0f * speed);
}

// ---------------------------------------------------------------- orbs

void CharacterUnit::ShootOrbProjectile() {
  // Each frame of "Orb Shot" begins a run of steps 0.15 scaled seconds apart, for as long as
  // i < finalOrbShotNum. Run f takes step i in the frame 0.15 x i after it began, so this frame takes
  // every step i whose wait has passed since the volley began: one timer in place of the runs.
  if (!IsTierUnlocked("Orb Shot")) {
    orbVolleyTime = -1.0f;
    return;
  }
  orbVolleyTime = orbVolleyTime < 0.0f ? 0.0f : std::min(orbVolleyTime + DeltaTime(), kOrbVolleyTimeCap);
  constexpr float kStepGap = 0.15f;
  constexpr float kWaitEpsilon = 1e-5f;  // as a sequence's timed wait
  for (int i = 0; static_cast<float>(i) < Stat(statsManager.Get(), &CharacterStats::finalOrbShotNum) &&
                  static_cast<float>(i) * kStepGap <= orbVolleyTime + kWaitEpsilon;
       ++i)
    OrbStep();
}

void CharacterUnit::OrbStep() {
  // Only a run's stage manager names a target; boss fights and factory wars count nothing.
  const Enemy* named = nullptr;
  if (!StageTarget(named) || !named) return;
  orbShotCounter += DeltaTime();
  if (orbShotCounter < 5.0f) return;
  if (ParticlePool* pools = ParticlePool::instance.Get())
    if (UnitOrbShot* orb = pools->unitOrbShotPool().Get()) {
      const float dmg = unitStats ? unitStats->dmg : 0.0f;
      orb->SetOrb(dmg * Stat(statsManager.Get(), &CharacterStats::finalOrbShotDamage), Position().XY());
    }
  orbShotCounter = 0.0f;
}

void CharacterUnit::OnDisable() {
  orbVolleyTime = -1.0f;  // a volley's runs end with the minion's time on the field
}

// ---------------------------------------------------------------- chain lightning

void CharacterUnit::ChainLightning(float damage) { StartSequence(ChainLightningHops(damage)); }

engine::Sequence CharacterUnit::ChainLightningHops(float damage) {
  ParticlePool* pools = ParticlePool::instance.Get();
  if (!pools) co_return;
  ChainLightningTrail* taken = pools->chainLightningParticlePool().Get();
  if (!taken) co_return;
  const TrailReturn back{engine::UseRef<ChainLightningTrail>(taken)};
  taken->gameObject().SetPosition(Position());
  taken->gameObject().SetActive(true);
  co_await engine::WaitSeconds{0.1f};
  for (int hop = 0;; ++hop) {
    const CharacterMinionManager* army = manager.Get();
    if (!army || hop >= army->chainLightningNum) break;
    Enemy* target = army->damageChallengeBoss.Get();
    if (!target)
      if (const EnemySpawner* spawner = EnemySpawner::instance.Get()) target = spawner->GetRandomSpawnedEnemy();
    if (!target) break;
    if (ChainLightningTrail* trail = back.trail.Get()) trail->gameObject().SetPosition(target->Position());
    target->TakeDamage(damage * army->chainLightningMinionDamage);
    co_await engine::WaitSeconds{0.1f};
  }
  co_await engine::WaitSeconds{0.25f};
}

// ---------------------------------------------------------------- death

void CharacterUnit::Die() {
  if (isDead) return;
  isDead = true;
  CharacterMinionManager* army = manager.Get();
  if (!army) {
    // Not from a pool (and not an aura minion, which has its own Die): nothing to go back to.
    gameObject().SetActive(false);
    return;
  }
  army->RemoveUnit(*this);
  StartSequence(DieEffect());
}

engine::Sequence CharacterUnit::DieEffect() {
  const engine::UseRef<CharacterUnit> life(this);
  co_await engine::WaitEndOfFrame{};

  const engine::Vec2 pos = Position().XY();
  if (ParticlePool* pools = ParticlePool::instance.Get()) ParticlePool::PlayAt(pools->unitDeathParticlePool(), pos);
  const CharacterStats* stats = statsManager.Get();
  if (canSplit)
    if (CharacterMinionManager* owner = manager.Get())
      owner->SpawnSplitMinions(
          Stat(stats, &CharacterStats::finalUnitHP) * Stat(stats, &CharacterStats::finalSplitHPPercent),
          Stat(stats, &CharacterStats::finalUnitDmg) * Stat(stats, &CharacterStats::finalSplitDmgPercent), pos);
  if (IsTierUnlocked("Death Explosion") && canSplit) DeathExplosion();

  // Off the field for the rest of this frame and the next: x first, then y.
  auto& random = engine::Random::Global();
  const int x = random.Range(-100, 100);
  const int y = random.Range(20, 100);
  gameObject().SetPosition({static_cast<float>(x), static_cast<float>(y), 0.0f});

  co_await engine::WaitEndOfFrame{};  // the end of the next frame
  ResetParticles();
  if (CharacterMinionManager* owner = manager.Get()) owner->ReleaseUnit(life);
}

void CharacterUnit::DeathExplosion() {
  ParticlePool* pools = ParticlePool::instance.Get();
  if (!pools) return;
  auto& pool = pools->unitDeathExplosionParticlePool();
  ParticleToPool* effect = pool.Get();
  if (!effect) return;
  auto* explosion = effect->GetComponent<UnitDeathExplosion>();
  if (!explosion) {
    // Never played, it would never stop and come back by itself.
    pool.Release(*effect);
    return;
  }
  effect->SetParticle(Position().XY());
  const CharacterStats* stats = statsManager.Get();
  explosion->SetExplosion(
      Stat(stats, &CharacterStats::finalUnitDmg) * Stat(stats, &CharacterStats::finalDeathExplosionDmg),
      Stat(stats, &CharacterStats::finalDeathExplosionRadius));
}

// ---------------------------------------------------------------- contact

void CharacterUnit::OnContactEnter(engine::Collider& other) {
  // Most contacts in a crowd are between minions, which are neither enemies nor barriers.
  if (other.Layer() == BattleLayers::Minion) return;
  engine::GameObject& object = other.gameObject();
  if (Enemy* enemy = object.GetComponent<Enemy>()) {
    // The entry lapses with this life, should the contact's end never be reported.
    enemy->onDamageEnemy.Add(engine::UseRef<CharacterUnit>(this), &CharacterUnit::TakeDamage);
    if (isGoldenMinion) enemy->SetGoldenMinionBuff(coinBonus, rubyBonus);
  }
  if (EnemyBarrierLink* barrier = object.GetComponent<EnemyBarrierLink>()) enemyBarrier = barrier;
}

void CharacterUnit::OnContactExit(engine::Collider& other) {
  if (other.Layer() == BattleLayers::Minion) return;
  engine::GameObject& object = other.gameObject();
  if (Enemy* enemy = object.GetComponent<Enemy>()) enemy->onDamageEnemy.Remove(this, &CharacterUnit::TakeDamage);
  if (object.GetComponent<EnemyBarrierLink>()) enemyBarrier.Reset();
}
