/*
 * Runs the tower's health through a battle. While the tower stands, OnFrame advances regeneration,
 * invincibility, the reactive shield, push waves and burning fields from frame-time counters, then
 * announces the hit points. Hits come in through DamageTower, which applies the protections and,
 * at zero health, either spends an extra life or calls PlayerDie. Stats are looked up again at
 * each use, so a stat that changes mid-run counts from the next calculation on. After the fall
 * isDead stops the frame work, and a delayed call announces the tower's death.
 */
#include "battle/CharacterDefense.h"

#include <algorithm>

#include "battle/BattleLinks.h"
#include "battle/CharacterStats.h"
#include "battle/Enemy.h"
#include "battle/TowerHPValues.h"
#include "engine/core/Engine.h"
#include "engine/platform/Random.h"
#include "battle/RunEndRecord.h"
#include "profile/PlayerManager.h"

engine::Ref<CharacterDefense> CharacterDefense::instance;

namespace {

// The slot is a member pointer, so one helper reads whichever record the caller names. Missing
// stats or an empty record give 0, which spares the callers their own null checks.
float Value(const CharacterStats* stats, CharacterStats::Record CharacterStats::*slot) {
  if (!stats) return 0.0f;
  const auto& record = stats->*slot;
  return record ? record->finalStat : 0.0f;
}

}  // namespace

CharacterStats* CharacterDefense::Stats() const {
  if (CharacterStats* stats = characterStats.Get()) return stats;
  return CharacterStats::instance.Get();
}

bool CharacterDefense::IsTierUnlocked(const char* tierName) const {
  const CharacterStats* stats = Stats();
  return stats && stats->upgradeDatabase && stats->upgradeDatabase->IsTierUnlocked(tierName);
}

float CharacterDefense::MaxHP() const { return Value(Stats(), &CharacterStats::finalBaseHP); }

void CharacterDefense::OnCreate() { instance = this; }

void CharacterDefense::OnDestroyed() {
  // Cleared only if it still points here, so a tower that registered later is not unregistered by
  // the old one's destruction.
  if (instance == this) instance.Reset();
}

void CharacterDefense::OnFirstFrame() {
  currHP = MaxHP();
  if (const EquippedSkinLink* skin = BattleLinks::equippedSkin.Get())
    if (auto* renderer = factorySpriteRenderer.Get()) renderer->sprite = skin->FactorySkinSprite();
}

void CharacterDefense::OnFrame() {
  if (isDead) return;
  CheckHPRegen();
  CheckInvincibility();
  CheckShield();
  CheckPushWave();
  CheckBurningField();
  OnHPChanged();
}

void CharacterDefense::CheckHPRegen() {
  // The stat is spread over half-second steps: a regeneration of 4 heals 2 per step, about 4 per
  // second.
  hpRegenCounter += GetEngine().time().deltaTime();
  // At full health the counter keeps running, so the first regeneration after a hit is immediate.
  if (hpRegenCounter >= 0.5f && currHP < MaxHP()) {
    HealTower(Value(Stats(), &CharacterStats::finalBaseHPRegen) * 0.5f);
    hpRegenCounter = 0.0f;
  }
}

void CharacterDefense::CheckInvincibility() {
  // The timer is tested before it is reduced, so the frame in which it runs out still counts as
  // invincible and the flag drops one frame later. This must run before CheckShield, which reads
  // the flag and repaints the colour set here when a reactive shield is up.
  if (invincibilityTimer > 0.0f) {
    isInvincible = true;
    invincibilityTimer -= GetEngine().time().deltaTime();
    SetShieldColor(invincibleColor);
  } else {
    isInvincible = false;
    SetShieldColor(normalColor);
  }
}

void CharacterDefense::CheckShield() {
  // Recharging stands still during invincibility, and the colour is then left to
  // CheckInvincibility.
  if (reactiveShieldCooldown <= 0.0f || isInvincible) return;
  if (hasReactiveShield) {
    SetShieldColor(invincibleColor);
    return;
  }
  SetShieldColor(normalColor);
  reactiveShieldCounter += GetEngine().time().deltaTime();
  if (reactiveShieldCounter >= reactiveShieldCooldown) {
    reactiveShieldCounter = 0.0f;
    hasReactiveShield = true;
  }
}

void CharacterDefense::CheckPushWave() {
  if (!IsTierUnlocked("Push Wave")) return;
  pushWaveCounter += GetEngine().time().deltaTime();
  const CharacterStats* stats = Stats();
  // The stat shortens the interval: a frequency of 3 sends a wave every 5 seconds. At 0 the
  // division gives infinity, so the counter never reaches it.
  if (pushWaveCounter >= 15.0f / Value(stats, &CharacterStats::finalPushFrequency)) {
    if (PushWaveLink* wave = BattleLinks::pushWave.Get())
      wave->SendPushWave(Value(stats, &CharacterStats::finalPushStrength));
    pushWaveCounter = 0.0f;
  }
}

void CharacterDefense::CheckBurningField() {
  if (!IsTierUnlocked("Burn Field")) return;
  burningFieldCounter += GetEngine().time().deltaTime();
  if (burningFieldCounter >= 5.0f) {
    if (BurningFieldLink* fields = BattleLinks::burningField.Get()) {
      const CharacterStats* stats = Stats();
      // Burn damage is a factor of the unit damage, fixed at the moment of the drop: 40 unit
      // damage with a factor of 0.5 drops a field of 20.
      const float burnDmg =
          Value(stats, &CharacterStats::finalUnitDmg) * Value(stats, &CharacterStats::finalBurningFieldDmg);
      auto& random = engine::Random::Global();
      const float x = random.Range(-3.0f, 3.0f);  // x first, then y
      const float y = random.Range(-4.0f, 10.0f);
      fields->DropBurningField(burnDmg, {x, y});
    }
    burningFieldCounter = 0.0f;
  }
}

// Besides the calls after damage and healing, OnFrame fires this in every frame the tower stands,
// so a changed maximum or a health change made without the event still reaches the listeners.
void CharacterDefense::OnHPChanged() { FireEvent(onTowerHPChanged, engine::Box(TowerHPValues(currHP, MaxHP()))); }

void CharacterDefense::DamageTower(float dmg, Enemy* enemy) {
  DamageTower(dmg);
  if (enemy && IsTierUnlocked("Retaliation")) {
    const CharacterStats* stats = Stats();
    enemy->TakeDamage(Value(stats, &CharacterStats::finalUnitDmg) *
                      Value(stats, &CharacterStats::finalRetaliateDamage));
  }
}

void CharacterDefense::DamageTower(float dmg) {
  if (!isDead && !isInvincible && !hasReactiveShield && !isGodmodeTesting) {
    const CharacterStats* stats = Stats();
    // Armour takes a fraction of the hit, then the flat reduction comes off: a hit of 20 with
    // armour 0.25 and reduction 3 costs 20 - 5 - 3 = 12.
    const float reduced = dmg - Value(stats, &CharacterStats::finalBaseArmor) * dmg -
                          Value(stats, &CharacterStats::finalBaseDamageReduction);
    if (reduced > 0.0f) currHP -= reduced;  // armour never heals
    OnHPChanged();
    if (auto* particle = hitParticle.Get()) particle->Play();
    if (currHP <= 0.0f) {
      // The heal is added to the health left after the hit, so overkill carries over: with a
      // maximum of 100, a tower at -10 returns with 40, not 50.
      if (extraLives >= 1) {
        // Invincibility starts next frame, so later hits in this frame may use further lives.
        HealTower(MaxHP() * 0.5f);
        extraLives -= 1;
        invincibilityTimer = extraLifeInvincibilityTime;
      } else {
        PlayerDie();
      }
    }
  }
  // Kept outside the block above because the shield makes that block be skipped: the hit it
  // absorbs is also the one that uses it up. Recharging then starts from zero.
  if (hasReactiveShield) {
    hasReactiveShield = false;
    reactiveShieldCounter = 0.0f;
  }
}

// The result is held between 0 and the maximum. A negative amount lowers health but cannot make
// the tower fall, since only DamageTower tests for that.
void CharacterDefense::HealTower(float hpToHeal) {
  float hp = currHP + hpToHeal;
  const float maxHP = MaxHP();
  if (hp > maxHP) hp = maxHP;
  if (hp < 0.0f) hp = 0.0f;
  currHP = hp;
  OnHPChanged();
}

void CharacterDefense::SetReactiveShield(float cooldown) {
  reactiveShieldCooldown = cooldown;
  // A full counter lets the first shield pass the test in CheckShield without waiting; later ones
  // need the whole cooldown.
  reactiveShieldCounter = cooldown;
}

void CharacterDefense::OnStageIncreased() {
  if (IsTierUnlocked("Care Package")) CheckCarePackage();
}

void CharacterDefense::CheckCarePackage() {
  const int draw = engine::Random::Global().Range(0, 100);
  const CharacterStats* stats = Stats();
  // A chance of 0 still wins on a draw of 0.
  if (Value(stats, &CharacterStats::carePackageChance) >= static_cast<float>(draw)) {
    // The smallest of three values wins: at 40 health, a heal of 30, a factor of 1.5 and a maximum
    // of 100 give min(70, 60, 100) = 60. No event is fired here; the next OnFrame reports the new
    // value.
    const float healed = currHP + Value(stats, &CharacterStats::carePackageHealAmt);
    const float capped = currHP * Value(stats, &CharacterStats::carePackageMaxHP);
    // Never past the maximum: an overfilled tower outlasts every enemy and the run cannot end.
    currHP = std::min({healed, capped, MaxHP()});
  }
}

float CharacterDefense::GetPercentMissingHP() const {
  const float maxHP = MaxHP();
  return maxHP > 0.0f ? currHP / maxHP : 0.0f;
}

void CharacterDefense::PlayerDie() {
  // Set before anything else: it blocks further damage, so the fall is handled once, and it makes
  // HasFallen true, after which the run wallet refuses gains.
  isDead = true;
  if (auto* tower = towerObject.Get()) tower->SetActive(false);
  if (auto* particle = deathParticle.Get()) particle->Play();
  // Clears the run in progress, saving its result in the same batch for the game-over screen. A
  // side mode's fall is no end of the main game's run, which stays to be resumed.
  if (auto* profile = PlayerManager::instance.Get(); profile && endsMainRun) EndRunAtTowerFall(*profile);
  Invoke("ShowGameoverScreen", 1.5f, [this] { ShowGameoverScreen(); });
}

void CharacterDefense::ShowGameoverScreen() { FireEvent(onTowerDeath); }

void CharacterDefense::SetShieldColor(const engine::Color& color) {
  if (auto* renderer = shieldSpriteRenderer.Get()) renderer->color = color;
}
