/*
 * Adds level-based health, timed growth and coin payouts to the base enemy. The first frame takes
 * health and damage from the level table; from then on each hit lowers currentHealth, which feeds
 * the slider and the text, while the frame update strengthens the boss on a timer. Coins and the
 * kill are announced through events.
 */
#include "modes/DamageChallengeBossEnemy.h"

#include <algorithm>

#include "battle/CharacterStats.h"
#include "battle/MinionLinks.h"
#include "battle/ParticlePool.h"
#include "battle/ParticleToPool.h"
#include "battle/UnitHP.h"
#include "battle/UnitStats.h"
#include "engine/core/Engine.h"
#include "engine/text/Format.h"
#include "modes/DungeonData.h"
#include "modes/PlayerDungeonManager.h"
#include "profile/PlayerManager.h"

engine::Ref<DamageChallengeBossEnemy> DamageChallengeBossEnemy::instance;

namespace {

// An empty record counts as 0, so the coin product in TakeDamage is 0 when either stat is missing.
float FinalStat(const CharacterStats::Record& slot) { return slot ? slot->finalStat : 0.0f; }

}  // namespace

void DamageChallengeBossEnemy::OnCreate() {
  Enemy::OnCreate();
  instance = this;
  MinionLinks::bossFightBoss = engine::UseRef<Enemy>(this);
}

void DamageChallengeBossEnemy::OnDestroyed() {
  // Cleared only while it still points here, so destroying an older boss cannot wipe the reference
  // of a newer one.
  if (instance == this) instance.Reset();
}

void DamageChallengeBossEnemy::OnFirstFrame() {
  Enemy::OnFirstFrame();
  const PlayerManager* profile = PlayerManager::instance.Get();
  const PlayerDungeonManager* dungeons = profile ? profile->playerDungeonManager.Get() : nullptr;
  // Without a profile or dungeon manager the boss takes tier 0, the table's first entry.
  SetStats(dungeons ? dungeons->dungeonTierSelected : 0);
}

void DamageChallengeBossEnemy::SetStats(int levelIndex) {
  const SOBossChallengeDatabase* table = bossChallengeDatabase.get();
  // The clamp below needs at least one entry, since an empty table would give a last index of -1.
  if (!table || table->allBossChallengeData.empty()) return;
  const int last = static_cast<int>(table->allBossChallengeData.size()) - 1;
  // With five entries, index 9 reads entry 4 and index -1 reads entry 0.
  const BossChallengeData& entry = table->allBossChallengeData[static_cast<size_t>(std::clamp(levelIndex, 0, last))];
  currentHealth = entry.bossHealth;
  if (auto* slider = healthSlider.Get()) {
    slider->SetMaxValue(static_cast<float>(currentHealth));
    slider->SetValue(static_cast<float>(currentHealth));
  }
  ShowHealth();
  // The record only gives percentage damage its base: the boss's own hits never lower it.
  if (auto* hp = unitHP.Get()) hp->SetStats(static_cast<float>(entry.bossHealth));
  if (auto* stats = unitStats.Get()) stats->SetStats(entry.bossDamage, kMoveSpeed);
}

void DamageChallengeBossEnemy::OnFrame() {
  Enemy::OnFrame();
  scalingCounter += GetEngine().time().deltaTime();
  if (scalingCounter < kGrowthInterval) return;
  // Growth compounds: damage 10 becomes 12, then 14.4.
  if (auto* stats = unitStats.Get()) stats->dmg *= kGrowthFactor;
  // Time beyond the interval is dropped, so a frame grows the boss at most once.
  scalingCounter = 0.0f;
  if (auto* body = _theRB.Get()) body->SetMass(body->Mass() * kGrowthFactor);
}

void DamageChallengeBossEnemy::TakeDamage(float damage) {
  const engine::Vec2 here = Position().XY();
  if (ParticlePool* pools = ParticlePool::instance.Get()) {
    if (ParticleToPool* hit = ParticlePool::PlayAt(pools->enemyHitParticlePool(), here))
      hit->gameObject().SetLocalScale(2.0f);
  }
  // Damage adds up across hits: two hits of 60 pay on the second.
  dmgCoinCounter += damage;
  if (dmgCoinCounter >= kDamagePerPayout) {
    if (ParticlePool* pools = ParticlePool::instance.Get()) ParticlePool::PlayAt(pools->enemyDeathParticlePool(), here);
    const CharacterStats* stats = CharacterStats::instance.Get();
    const float coins = stats ? FinalStat(stats->finalCoinPerStage) * FinalStat(stats->finalCoinGain) : 0.0f;
    if (!deathFloatingText && deathFeedback)
      deathFloatingText = deathFeedback->gameObject().GetComponentInChildren<engine::FloatingTextPlayer>(true);
    if (auto* floating = deathFloatingText.Get()) floating->SetText(engine::Format("<sprite=0>+{0}", coins));
    // The event carries the same amount as the floating text, which is set before the feedback
    // plays.
    FireEvent(onGameplayCoinGain, engine::Box(coins));
    if (auto* feedback = deathFeedback.Get()) feedback->Play();
    // One payout a hit: what passes 100 within the hit is dropped.
    dmgCoinCounter = 0.0f;
  }
  // There is no floor at 0: a hit of 80 on 50 health leaves -30, and damageTaken still gains the
  // full 80.
  currentHealth -= static_cast<double>(damage);
  damageTaken += static_cast<double>(damage);
  if (auto* slider = healthSlider.Get()) slider->SetValue(static_cast<float>(currentHealth));
  ShowHealth();
  // Fired last, so listeners find both totals already updated.
  if (currentHealth <= 0.0) FireEvent(onDamageChallengeBossKilled);
}

void DamageChallengeBossEnemy::ShowHealth() {
  if (auto* text = healthText.Get()) text->text = engine::FormatDouble(currentHealth);
}
