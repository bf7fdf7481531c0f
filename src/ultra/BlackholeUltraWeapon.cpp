/*
 * Runs the black hole as a timed sequence beside a per-frame damage tick. The trigger callbacks
 * keep the list of enemies inside whether or not the hole is open, so those already there are hit
 * once it opens. While it is open OnFrame deals damage instead of running the base cooldown, which
 * resumes after the sequence closes the hole and re-arms the weapon.
 */
#include "ultra/BlackholeUltraWeapon.h"

#include <algorithm>

#include "battle/CharacterStats.h"
#include "battle/Enemy.h"
#include "battle/EnemySpawner.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"

namespace {

float UnitDamage() {
  const CharacterStats* stats = CharacterStats::instance.Get();
  return stats && stats->finalUnitDmg ? stats->finalUnitDmg->finalStat : 0.0f;
}

}  // namespace

void BlackholeUltraWeapon::UseAction() { StartSequence(StartBlackHole()); }

engine::Sequence BlackholeUltraWeapon::StartBlackHole() {
  if (auto* particles = blackholeParticles.Get()) particles->Play();
  if (auto* sprite = blackholeSprite.Get()) sprite->visible = true;
  isBlackholeActive = true;
  if (EnemySpawner* spawner = EnemySpawner::instance.Get()) spawner->SetBlackHole(&gameObject());
  co_await engine::WaitSeconds{upgradeTwoValue()};
  if (auto* particles = blackholeParticles.Get()) particles->Stop();
  if (auto* sprite = blackholeSprite.Get()) sprite->visible = false;
  isBlackholeActive = false;
  // The base class disarms the weapon right after UseAction returns, so arming it has to wait for
  // this side of the pause.
  canLowerCooldown = true;
  if (EnemySpawner* spawner = EnemySpawner::instance.Get()) spawner->BlackHoleStopped();
}

void BlackholeUltraWeapon::OnTriggerEnter(engine::Collider& other) {
  if (Enemy* enemy = other.gameObject().GetComponent<Enemy>()) affectedEnemies.emplace_back(enemy);
}

void BlackholeUltraWeapon::OnTriggerExit(engine::Collider& other) {
  Enemy* enemy = other.gameObject().GetComponent<Enemy>();
  if (!enemy) return;
  // Matches the enemy in its present life; an entry from an earlier life of a reused object is not
  // taken for it.
  const engine::UseRef<Enemy> life(enemy);
  if (auto it = std::find(affectedEnemies.begin(), affectedEnemies.end(), life); it != affectedEnemies.end())
    affectedEnemies.erase(it);
}

void BlackholeUltraWeapon::OnFrame() {
  if (!isBlackholeActive) {
    CooldownUltraWeapon::OnFrame();
    return;
  }
  damageCounter += GetEngine().time().deltaTime();
  if (damageCounter < 0.5f) return;
  // An enemy whose life ended inside the area (it died, went back to the pool) left no exit.
  std::erase_if(affectedEnemies, [](const engine::UseRef<Enemy>& e) { return !e; });
  // The 0.5 is the tick's length in seconds: a first value of 2 with unit damage 10 deals 10 per
  // tick, or 20 a second.
  const float damage = upgradeOneValue() * UnitDamage() * 0.5f;
  hitting_.assign(affectedEnemies.begin(), affectedEnemies.end());  // a hit may end an enemy's life
  for (auto it = hitting_.rbegin(); it != hitting_.rend(); ++it)
    if (Enemy* enemy = it->Get()) enemy->TakeDamage(damage);
  damageCounter = 0.0f;
}
