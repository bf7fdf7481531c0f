#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/EnemyType.h"
#include "battle/FinalEnemyStats.h"
#include "core/GameEvent.h"
#include "engine/core/GameObject.h"
#include "engine/event/Box.h"
#include "engine/event/Delegate.h"
#include "engine/fx/Feedback.h"
#include "engine/fx/FloatingText.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/seq/Sequence.h"

class CharacterDefense;
class CharacterUnit;
class EnemySpawner;
class UnitHP;
class UnitStats;

// One pooled enemy. Each spawn resets it with a type and the stage's stats; it walks toward the
// front-most minion or below the tower, strikes everything it touches every 0.5 s at half its
// damage, burns, can be knocked back, and pays coins and rubies once when it dies.
//
// Contact combat: on contact with a minion this enemy adds its TakeDamage to the minion's
// onDamageEnemy, and the minion adds its own TakeDamage to this enemy's onDamageEnemy; both remove
// them when the contact ends.
class Enemy : public engine::Component {
 public:
  // Per-type modifiers applied at every spawn.
  struct TypeRow {
    engine::Color color;
    float scale;
    float rubyGain;
    float coinGain;
    float mass;
    float hpFactor;
    float moveSpeedFactor;
    float damageFactor;
  };
  static const TypeRow& TypeRowOf(EnemyType type);

  engine::Ref<EnemySpawner> spawner;  // none for an enemy placed in a scene
  engine::Ref<UnitHP> unitHP;
  engine::Ref<UnitStats> unitStats;
  engine::Ref<engine::Rigidbody> _theRB;
  engine::Ref<engine::Collider> _theColl;
  engine::Ref<engine::SpriteRenderer> _theRenderer;
  engine::Ref<engine::ParticleEffect> _burningParticleSystem;
  EnemyType enemyType = EnemyType::Normal;
  float slowAmt = 0.0f;
  engine::UseRef<CharacterUnit> targetedUnit;
  bool isDead = false;
  bool isKnockedBack = false;
  float hitCounter = 0.0f;
  float rubyGain = 0.0f;
  float coinGain = 0.0f;
  std::vector<engine::UseRef<UnitHP>> collidedUnits;  // nothing fills it
  engine::UseRef<CharacterDefense> characterDefense;  // the tower while touching it
  float burnAmt = 0.0f;
  float burnCounter = 0.0f;
  engine::Ref<engine::ParticleEffect> _goldenedParticle;
  engine::Ref<engine::SpriteRenderer> _goldenedGlowSprite;
  engine::Ref<engine::ParticleEffect> _decayingFogParticles;
  engine::Ref<engine::Feedback> deathFeedback;  // shows the floating payout text
  engine::Ref<engine::Feedback> damagedFeedback;
  engine::Ref<engine::FloatingTextPlayer> deathFloatingText;    // found on the first frame
  engine::Ref<engine::FloatingTextPlayer> damagedFloatingText;  // found on the first frame
  std::shared_ptr<GameEvent> onGameplayRubyGain;                // float rubies, only when above 0
  std::shared_ptr<GameEvent> onGameplayCoinGain;                // float coins, every death
  std::shared_ptr<GameEvent> onEnemyKilled;                     // no payload, after the return to the pool
  bool isGoldenBuffed = false;
  float goldenCoinBonus = 0.0f;
  float goldenRubyBonus = 0.0f;
  bool isDecayingFog = false;
  float decayingFogDamage = 0.0f;
  // The TakeDamage of every minion touching this enemy.
  engine::Delegate<float> onDamageEnemy;

  // A killing blow shows no hit effect.
  virtual void TakeDamage(float damage);
  // The spawn reset; called by the taker right after the pool's get.
  void SetEnemy(EnemyType type, const FinalEnemyStats& enemyStats);
  // Subscribed to the hit points' death notification; starts dying once per life.
  void Die();
  // Upward impulse; ignored while the object is switched off, at or above the spawn line, and until
  // the enemy has walked back below where its last push met it, so pushes can never hold it off
  // for good.
  void ApplyKnockback(float knockbackStrength);
  void SetSlowDebuff(float slowPercent) { slowAmt = slowPercent; }
  void AddBurnDebuff(float burnDmg) { burnAmt = burnDmg; }
  void SetGoldenMinionBuff(float coinBonus, float rubyBonus);
  void SetDecayingFog(float damage);
  // Response to the spawner's fog tick: a boxed float is taken as damage.
  void OnDamageAllEnemies(const engine::Box& data);
  void TakeDamageByMaxHP(float percent);
  float GetFinalDamage() const;
  void SetManager(EnemySpawner* newSpawner);

  void OnContactEnter(engine::Collider& other) override;
  void OnContactExit(engine::Collider& other) override;

  // Death payouts of this life, for tests and the HUD.
  float lastCoinPayout = 0.0f;
  float lastRubyPayout = 0.0f;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void Steer();
  void ContactTick();
  void BurnTick();
  engine::Sequence DieSequence();
  engine::Sequence KnockbackSequence(float knockbackStrength);

 private:
  // The frame of the last set-up. A reused enemy set up during a frame may still run its own
  // per-frame step in that frame; its first contact tick waits for the next one.
  uint64_t setUpFrame_ = 0;
  // Height at which the last push of this life met the enemy; the spawn line before the first.
  float lastPushHeight_ = 0.0f;
};
