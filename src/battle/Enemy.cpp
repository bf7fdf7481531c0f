#include "battle/Enemy.h"

#include <string>

#include "battle/BattleLayers.h"
#include "battle/CharacterDefense.h"
#include "battle/CharacterInventory.h"
#include "battle/CharacterMinionManager.h"
#include "battle/CharacterStats.h"
#include "battle/CharacterUnit.h"
#include "battle/EnemySpawner.h"
#include "battle/EnemyStageManager.h"
#include "battle/ItemSpawnerManager.h"
#include "battle/ParticlePool.h"
#include "battle/UnitHP.h"
#include "battle/UnitStats.h"
#include "engine/core/Engine.h"
#include "engine/math/Numeric.h"
#include "engine/platform/Random.h"
#include "engine/text/Format.h"
#include "profile/PlayerManager.h"

namespace {
// Units of the field's sizes that can touch one unit at once (seven around a 0.35 m circle, twice
// that in a crowd packed by a pull).
constexpr size_t kContactRoom = 16;

// Enemies with nowhere better to go walk below the tower.
constexpr engine::Vec2 kBelowTower{0.0f, -15.0f};

float StatValue(CharacterStats::Record CharacterStats::*slot, float absent) {
  const CharacterStats* stats = CharacterStats::instance.Get();
  if (!stats || !(stats->*slot)) return absent;
  return (stats->*slot)->finalStat;
}

}  // namespace

const Enemy::TypeRow& Enemy::TypeRowOf(EnemyType type) {
  static const TypeRow kRows[] = {
      // colour, scale, rubies, coins, mass, hp, move speed, damage
      {{1.0f, 0.0f, 0.0f, 1.0f}, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},                        // Normal
      {{0.0f, 0.0f, 1.0f, 1.0f}, 1.4f, 3.0f, 2.0f, 20.0f, 2.0f, 0.7f, 1.0f},                       // Bruiser
      {{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}, 0.7f, 1.0f, 2.0f, 0.75f, 0.25f, 1.5f, 0.1f},  // Speeder
      {{1.0f, 0.0f, 1.0f, 1.0f}, 1.8f, 5.0f, 7.0f, 100.0f, 20.0f, 0.3f, 1.0f},                     // Boss
  };
  const auto index = static_cast<size_t>(type);
  return index < std::size(kRows) ? kRows[index] : kRows[0];
}

void Enemy::OnCreate() {
  // Template references left unset are taken from the enemy's own object.
  if (!unitHP) unitHP = GetComponent<UnitHP>();
  if (!unitStats) unitStats = GetComponent<UnitStats>();
  if (!_theRB) _theRB = GetComponent<engine::Rigidbody>();
  if (!_theColl) _theColl = GetComponent<engine::Collider>();
  // Room for every unit that can touch this one at once: contacts come and go every frame, and the
  // list then never grows while the battle runs.
  onDamageEnemy.Reserve(kContactRoom);
  // Subscribed at creation rather than on the first frame: an enemy spawned and killed within one
  // frame (a chain lightning or an orb picks any live enemy) must still die.
  if (auto* hp = unitHP.Get()) hp->onUnitDeath.Add(this, &Enemy::Die);
}

void Enemy::OnFirstFrame() {
  if (auto* feedback = deathFeedback.Get())
    deathFloatingText = feedback->gameObject().GetComponentInChildren<engine::FloatingTextPlayer>(true);
  if (auto* feedback = damagedFeedback.Get())
    damagedFloatingText = feedback->gameObject().GetComponentInChildren<engine::FloatingTextPlayer>(true);
  slowAmt = 0.0f;
}

void Enemy::OnFrame() {
  Steer();
  ContactTick();
  BurnTick();
}

void Enemy::Steer() {
  engine::Rigidbody* body = _theRB.Get();
  const UnitStats* stats = unitStats.Get();
  if (!body || !stats) return;
  const engine::Vec2 here = Position().XY();
  auto toward = [&](engine::Vec2 target) { return (target - here).Normalized(); };

  if (const EnemySpawner* owner = spawner.Get(); owner && owner->isBlackHoleActive()) {
    // The pull wins over everything, knockback included.
    if (const engine::GameObject* hole = owner->blackholeObject.Get()) {
      body->SetVelocity(toward(hole->Position().XY()) * 2.0f);
      return;
    }
  }
  // A push ends at the spawn line: above it no minion reaches the enemy and it never comes back.
  if (isKnockedBack && here.y >= EnemyStageManager::kSpawnY) isKnockedBack = false;
  const float speed = stats->GetFinalMoveSpd() * (1.0f - slowAmt);
  const CharacterMinionManager* army = CharacterMinionManager::instance.Get();
  CharacterUnit* front = army ? army->closestUnit.Get() : nullptr;
  if (front && front->gameObject().ActiveInHierarchy() &&
      (enemyType == EnemyType::Normal || enemyType == EnemyType::Bruiser)) {
    if (!isKnockedBack) {
      targetedUnit = front;
      body->SetVelocity(toward(front->Position().XY()) * speed);
    }
  } else if (!isKnockedBack) {
    body->SetVelocity(toward(kBelowTower) * speed);
  }
}

void Enemy::ContactTick() {
  if (GetEngine().FrameCount() == setUpFrame_) return;  // the spawn frame: contacts come next frame
  hitCounter += GetEngine().time().deltaTime();
  if (hitCounter < 0.5f) return;
  const float dmg = unitStats ? unitStats->dmg * 0.5f : 0.0f;
  onDamageEnemy.Invoke(dmg);
  if (auto* tower = characterDefense.Get()) tower->DamageTower(dmg, this);
  hitCounter = 0.0f;
}

void Enemy::BurnTick() {
  if (burnAmt <= 0.0f) return;
  if (auto* particles = _burningParticleSystem.Get(); particles && !particles->IsPlaying()) {
    particles->gameObject().SetRotationZ(0.0f);
    particles->Play();
  }
  burnCounter += GetEngine().time().deltaTime();
  if (burnCounter >= 1.0f) {
    TakeDamage(burnAmt);
    burnCounter = 0.0f;
  }
}

void Enemy::TakeDamage(float damage) {
  UnitHP* hp = unitHP ? unitHP.Get() : GetComponent<UnitHP>();
  if (!hp) return;
  if (damage < hp->GetCurrHP())
    if (ParticlePool* pools = ParticlePool::instance.Get())
      ParticlePool::PlayAt(pools->enemyHitParticlePool(), Position().XY());
  hp->TakeDamage(damage);
}

void Enemy::SetEnemy(EnemyType type, const FinalEnemyStats& enemyStats) {
  if (!unitHP) unitHP = GetComponent<UnitHP>();
  if (!unitStats) unitStats = GetComponent<UnitStats>();
  if (!_theRB) _theRB = GetComponent<engine::Rigidbody>();
  if (!_theColl) _theColl = GetComponent<engine::Collider>();

  onDamageEnemy.Clear();
  isDead = false;
  isGoldenBuffed = false;
  isDecayingFog = false;
  // A knockback cut short by the previous life's return to the pool must not carry over.
  isKnockedBack = false;
  lastPushHeight_ = EnemyStageManager::kSpawnY;
  if (auto* glow = _goldenedGlowSprite.Get()) glow->visible = false;
  if (auto* golden = _goldenedParticle.Get()) golden->Stop();
  if (auto* fog = _decayingFogParticles.Get()) fog->Stop();
  burnAmt = 0.0f;
  if (auto* burning = _burningParticleSystem.Get()) burning->Pause();

  enemyType = type;

  if (auto* collider = _theColl.Get()) collider->SetEnabled(true);
  hitCounter = 0.5f;  // the first contact tick comes on the first frame after this one
  setUpFrame_ = GetEngine().FrameCount();
  slowAmt = 0.0f;
  const TypeRow& row = TypeRowOf(type);
  if (auto* renderer = _theRenderer.Get()) renderer->color = row.color;
  gameObject().SetLocalScale(row.scale);
  rubyGain = row.rubyGain;
  coinGain = row.coinGain;
  if (auto* body = _theRB.Get()) {
    body->SetMass(row.mass);
    body->SetVelocity({});
  }
  if (auto* stats = unitStats.Get())
    stats->SetStats(enemyStats.dmg * row.damageFactor, enemyStats.moveSpd * row.moveSpeedFactor);
  if (auto* hp = unitHP.Get()) hp->SetStats(enemyStats.hp * row.hpFactor);

  if (EnemySpawner* owner = spawner.Get()) {
    if (type == EnemyType::Boss) owner->AddBoss(*this);
    if (owner->isDecayingFogActive) SetDecayingFog(owner->decayingFogDamage);
  }
}

void Enemy::Die() {
  if (isDead) return;
  StartSequence(DieSequence());
}

engine::Sequence Enemy::DieSequence() {
  isDead = true;
  const engine::Vec2 here = Position().XY();
  if (ParticlePool* pools = ParticlePool::instance.Get()) ParticlePool::PlayAt(pools->enemyDeathParticlePool(), here);

  if (CharacterMinionManager* army = CharacterMinionManager::instance.Get(); army && army->hasNecromancyMinion)
    army->CheckNecromancyMinion(here, unitHP ? unitHP->maxHP : 0.0f, unitStats ? unitStats->dmg : 0.0f);

  // Parts that are absent count as a factor of 1.
  const CharacterInventory* wallet = CharacterInventory::instance.Get();
  const float rubyBoost = wallet ? wallet->tempRubyBoost : 1.0f;
  const PlayerManager* profile = PlayerManager::instance.Get();
  const float rubyBonus = profile ? profile->GetTotalRubyBonus() : 1.0f;
  float rubies = rubyGain * StatValue(&CharacterStats::finalRubyGain, 1.0f) * rubyBoost * rubyBonus;
  float coins = coinGain * StatValue(&CharacterStats::finalCoinGain, 1.0f);
  if (isGoldenBuffed) {
    coins *= goldenCoinBonus;
    rubies *= goldenRubyBonus;
  }
  lastCoinPayout = coins;
  if (ItemSpawnerManager* drops = ItemSpawnerManager::instance.Get()) drops->DropCoins(ItemSpawnerManager::CoinsShownFor(coins), here);
  lastRubyPayout = rubies;

  // The counters show whole numbers, so the text shows what this kill adds to them: the whole
  // part of the new balance less that of the old (the fractions add up over kills).
  const auto added = [](float held, float gain) {
    return engine::TruncToInt(held + gain) - engine::TruncToInt(held);
  };
  const int coinsAdded = added(wallet ? wallet->playerCoins : 0.0f, coins);
  const int rubiesAdded = added(wallet ? wallet->playerRubies : 0.0f, rubies);
  // Built in memory kept from kill to kill: enemies die every frame.
  static std::string text;
  text.assign("<sprite=0>+").append(std::to_string(coinsAdded));
  if (rubies > 0.0f) {
    if (rubiesAdded > 0) text.append("<br><sprite=2>+").append(std::to_string(rubiesAdded));
    FireEvent(onGameplayRubyGain, engine::Box(rubies));
  }
  if (!deathFloatingText && deathFeedback)
    deathFloatingText = deathFeedback->gameObject().GetComponentInChildren<engine::FloatingTextPlayer>(true);
  if (auto* floating = deathFloatingText.Get()) floating->SetText(text);
  FireEvent(onGameplayCoinGain, engine::Box(coins));
  if (auto* feedback = deathFeedback.Get()) feedback->Play();

  // Far outside the field for the rest of the frame.
  auto& random = engine::Random::Global();
  const int x = random.Range(-100, 100);
  const int y = random.Range(20, 150);
  gameObject().SetPosition({static_cast<float>(x), static_cast<float>(y), 0.0f});

  const engine::UseRef<Enemy> life(this);
  co_await engine::WaitEndOfFrame{};

  if (EnemySpawner* owner = spawner.Get()) {
    owner->enemyMobPool().Release(life);  // once per life
  } else {
    gameObject().SetActive(false);
  }
  FireEvent(onEnemyKilled);
}

void Enemy::ApplyKnockback(float knockbackStrength) {
  if (!gameObject().ActiveInHierarchy()) return;
  // Frequent strong waves would otherwise pin the enemy out of every minion's reach.
  const float height = Position().y;
  if (height >= lastPushHeight_) return;
  lastPushHeight_ = height;
  StartSequence(KnockbackSequence(knockbackStrength));
}

engine::Sequence Enemy::KnockbackSequence(float knockbackStrength) {
  isKnockedBack = true;
  if (auto* body = _theRB.Get()) body->AddImpulse({0.0f, knockbackStrength});
  const engine::UseRef<Enemy> life(this);
  co_await engine::WaitSeconds{0.1f};
  if (life) isKnockedBack = false;  // a later life starts its own
}

void Enemy::SetGoldenMinionBuff(float coinBonus, float rubyBonus) {
  isGoldenBuffed = true;
  goldenCoinBonus = coinBonus;
  goldenRubyBonus = rubyBonus;
  if (auto* glow = _goldenedGlowSprite.Get()) glow->visible = true;
  if (auto* golden = _goldenedParticle.Get()) golden->Play();
}

void Enemy::SetDecayingFog(float damage) {
  decayingFogDamage = damage;
  if (auto* fog = _decayingFogParticles.Get()) fog->Play();
  isDecayingFog = true;
}

void Enemy::OnDamageAllEnemies(const engine::Box& data) {
  if (const float* damage = data.As<float>()) TakeDamage(*damage);
}

void Enemy::TakeDamageByMaxHP(float percent) {
  if (const UnitHP* hp = unitHP.Get()) TakeDamage(percent * hp->GetCurrHP());
}

float Enemy::GetFinalDamage() const { return unitStats ? unitStats->dmg : 0.0f; }

void Enemy::SetManager(EnemySpawner* newSpawner) { spawner = newSpawner; }

void Enemy::OnContactEnter(engine::Collider& other) {
  // Most contacts in a crowd are between enemies, which are neither minions nor the tower.
  if (other.Layer() == BattleLayers::Enemy) return;
  engine::GameObject& object = other.gameObject();
  // The entry lapses with this life, should the contact's end never be reported.
  if (auto* unit = object.GetComponent<CharacterUnit>())
    unit->onDamageEnemy.Add(engine::UseRef<Enemy>(this), &Enemy::TakeDamage);
  if (auto* tower = object.GetComponentInParent<CharacterDefense>(true)) characterDefense = tower;
}

void Enemy::OnContactExit(engine::Collider& other) {
  if (other.Layer() == BattleLayers::Enemy) return;
  engine::GameObject& object = other.gameObject();
  if (auto* unit = object.GetComponent<CharacterUnit>()) unit->onDamageEnemy.Remove(this, &Enemy::TakeDamage);
  if (auto* tower = object.GetComponentInParent<CharacterDefense>(true); tower && characterDefense == tower)
    characterDefense.Reset();
}
