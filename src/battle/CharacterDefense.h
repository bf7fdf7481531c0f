#pragma once
#include <memory>

#include "core/GameEvent.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vec.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"

class CharacterStats;
class Enemy;

// The player's tower at the bottom of the field: regeneration, armour, flat damage reduction,
// invincibility after an extra life, the reactive shield, the care package and the fall that ends
// the run. Burning fields and push waves are sent through their BattleLinks while their tiers are open.
class CharacterDefense : public engine::Component {
 public:
  struct Def {
    engine::Color normalColor = engine::Color::White();
    engine::Color invincibleColor{1.0f, 0.85f, 0.2f, 1.0f};
    float extraLifeInvincibilityTime = 0.0f;
    bool isGodmodeTesting = false;
    bool endsMainRun = true;  // false in the side modes, which play no run of the main game
  };
  CharacterDefense() = default;
  explicit CharacterDefense(const Def& def)
      : normalColor(def.normalColor),
        invincibleColor(def.invincibleColor),
        extraLifeInvincibilityTime(def.extraLifeInvincibilityTime),
        isGodmodeTesting(def.isGodmodeTesting),
        endsMainRun(def.endsMainRun) {}

  static engine::Ref<CharacterDefense> instance;
  // From the tower's fall on the run is over: nothing more is earned or counted.
  static bool HasFallen() {
    const CharacterDefense* tower = instance.Get();
    return tower && tower->isDead;
  }

  // Scene references.
  engine::Ref<engine::GameObject> towerObject;  // switched off at the fall
  engine::Ref<engine::ParticleEffect> deathParticle;
  engine::Ref<engine::ParticleEffect> hitParticle;
  engine::Ref<engine::SpriteRenderer> factorySpriteRenderer;
  engine::Ref<engine::SpriteRenderer> shieldSpriteRenderer;
  engine::Ref<CharacterStats> characterStats;  // the run stats; CharacterStats::instance when unset

  float hpRegenCounter = 0.0f;
  float currHP = 0.0f;  // 0 until the first frame
  bool isDead = false;
  bool isInvincible = false;
  engine::Color normalColor = engine::Color::White();
  engine::Color invincibleColor{1.0f, 0.85f, 0.2f, 1.0f};
  int extraLives = 0;
  float extraLifeInvincibilityTime = 0.0f;
  float invincibilityTimer = 0.0f;
  bool hasReactiveShield = false;
  float reactiveShieldCooldown = 0.0f;  // 0: no reactive shield
  float reactiveShieldCounter = 0.0f;
  float pushWaveCounter = 0.0f;
  float burningFieldCounter = 0.0f;
  std::shared_ptr<GameEvent> onTowerHPChanged;  // TowerHPValues
  std::shared_ptr<GameEvent> onTowerDeath;      // no payload, 1.5 s after the fall
  bool isGodmodeTesting = false;
  bool endsMainRun = true;

  // An enemy touching the tower, once per contact tick. Under "Retaliation" the enemy is struck
  // back even when the hit was blocked or the tower has fallen.
  void DamageTower(float dmg, Enemy* enemy);
  void DamageTower(float dmg);
  void HealTower(float hpToHeal);
  void AddExtraLife(int num) { extraLives += num; }
  void SetExtraLifeInvincibilityTime(float time) { extraLifeInvincibilityTime = time; }
  // The shield rises on the next frame.
  void SetReactiveShield(float cooldown);
  // Response to the stage announcement: rolls the care package.
  void OnStageIncreased();
  // The remaining fraction of hit points (1 at full health), despite the name; 0 when the maximum
  // is 0.
  float GetPercentMissingHP() const;
  void PlayerDie();
  void ShowGameoverScreen();

  void CheckHPRegen();
  void CheckInvincibility();
  void CheckShield();
  void CheckPushWave();
  void CheckBurningField();
  void CheckCarePackage();
  void OnHPChanged();

  float MaxHP() const;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  CharacterStats* Stats() const;
  bool IsTierUnlocked(const char* tierName) const;
  void SetShieldColor(const engine::Color& color);
};
