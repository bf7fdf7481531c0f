#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/event/Delegate.h"
#include "engine/math/Vec.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/seq/Sequence.h"

class CharacterMinionManager;
class CharacterStats;
class ChainLightningTrail;
class Enemy;
class EnemyBarrierLink;
class UnitHP;
class UnitStats;

// One minion. Taken from the minion pool and set up from the run stats or from explicit numbers, it
// walks up the field, chases the lowest enemy within reach, and every 0.5 scaled seconds strikes
// every enemy it touches. It may start chain lightning, fires orbs, and when it dies it may leave
// two split minions and a death explosion before it goes back to the pool.
//
// Contact combat: on contact with an enemy this minion adds its TakeDamage to the enemy's
// onDamageEnemy, and the enemy adds its own TakeDamage to this minion's onDamageEnemy; both remove
// them when the contact ends (the physics layer also ends contacts when a unit is switched off).
class CharacterUnit : public engine::Component {
 public:
  struct Def {
    engine::Color splitColor{0.6f, 0.8f, 1.0f, 1.0f};
  };
  CharacterUnit() = default;
  explicit CharacterUnit(const Def& def) : splitColor(def.splitColor) {}

  // The owning army; null for minions that do not come from the pool (aura minions).
  engine::Ref<CharacterMinionManager> manager;
  engine::Ref<CharacterStats> statsManager;
  float damageCounter = 0.0f;   // kept across pool uses
  float orbShotCounter = 0.0f;  // kept across pool uses
  // Scaled seconds since this life's orb volley began (below 0: none under way).
  float orbVolleyTime = -1.0f;
  engine::Ref<engine::Rigidbody> _theRB;
  engine::Ref<engine::SpriteRenderer> _theRenderer;
  engine::Ref<engine::Collider> _theColl;
  engine::Ref<engine::ParticleEffect> _chainLightningParticles;  // on a child switched with the effect
  engine::Ref<engine::ParticleEffect> _goldenMinionParticles;
  engine::Ref<engine::ParticleEffect> _necromancyParticles;
  engine::Ref<engine::SpriteRenderer> _goldenMinionGlowOutline;
  engine::Ref<UnitHP> unitHP;
  engine::Ref<UnitStats> unitStats;
  // The TakeDamage of every enemy touching this minion; invoked with each hit.
  engine::Delegate<float> onDamageEnemy;
  // Bonuses of the damage-buff auras the minion stands in; compounding. Cleared at each set-up so a
  // pooled minion's next life does not inherit them.
  std::vector<float> damageMultipliers;
  bool isDead = false;
  bool canSplit = false;
  float xTargetPos = 0.0f;
  bool isGoldenMinion = false;
  float coinBonus = 0.0f;
  float rubyBonus = 0.0f;
  // The factory barrier being touched (factory war), or null.
  engine::UseRef<EnemyBarrierLink> enemyBarrier;
  engine::Color splitColor{0.6f, 0.8f, 1.0f, 1.0f};

  // Set-up of a normal (or aura) minion from the run stats (null: every stat reads 0).
  void SetUnit(CharacterStats* characterStats);
  // Set-up with explicit numbers: split, mega and necromancy minions. No split, no critical values.
  void SetUnit(float dmg, float hp, CharacterStats* characterStats);
  void SetAsGoldenUnit(float newCoinBonus, float newRubyBonus);
  void SetAsNormalUnit();
  void SetAsSplitMinion();
  void SetAsNecromancyMinion();
  void SetChainLightningIsEnabled(bool isEnabled);
  void ResetParticles();
  void SetUnitColor(engine::Color color);
  void SetManager(CharacterMinionManager* newManager) { manager = newManager; }

  // What enemies call through their contact list. Ignored while the army's decoy is active.
  void TakeDamage(float damage);
  void HealByPercent(float percent);
  void BuffDamage(float percent) { damageMultipliers.push_back(percent); }
  // Removes the first entry equal to `percent`.
  void RemoveBuffDamage(float percent);

  // Subscribed to the hit points' death notification; a minion starts dying once per life.
  virtual void Die();

  // The hit of this frame's tick before it is dealt: damage, multipliers, height and berserk
  // bonuses and the critical roll (which draws from the global generator).
  float ComputeHit();

  void DealDamage();
  void MoveUnit();
  void ShootOrbProjectile();
  void DeathExplosion();

  // Starts the hop routine, a sequence of this minion: it ends when the minion is switched off (back
  // to its pool) or destroyed, and the trail it took goes back to the trail pool however it ends.
  void ChainLightning(float damage);
  engine::Sequence DieEffect();

  void OnContactEnter(engine::Collider& other) override;
  void OnContactExit(engine::Collider& other) override;

 protected:
  // Fills the template references it was not given from its own object.
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisable() override;

  bool IsTierUnlocked(const char* tierName) const;
  // One orb step: charges the orb counter by the frame time and fires an orb once it reaches 5.
  void OrbStep();
  static constexpr float kOrbVolleyTimeCap = 1000.0f;  // long past every step's first frame

 private:
  engine::Sequence ChainLightningHops(float damage);
  // What every use of the unit starts from, before its numbers are set.
  void BeginUse(CharacterStats* characterStats);
};
