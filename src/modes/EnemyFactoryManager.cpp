/*
 * Runs the factory's side of the factory war. The selected dungeon tier picks a level on the first
 * frame, and that level gives the factory its health and the stats handed to each spawned enemy.
 * Each frame then advances three counters, which drive the timed sets, the steady spawns and the
 * search for the minions' target. Hits arrive through the barrier, lower the health and, at 0,
 * switch the manager off and fire the event that reports the win.
 */
#include "modes/EnemyFactoryManager.h"

#include <algorithm>
#include <cmath>

#include "battle/Enemy.h"
#include "battle/EnemySpawner.h"
#include "engine/core/Engine.h"
#include "modes/PlayerDungeonManager.h"
#include "profile/PlayerManager.h"

engine::Ref<EnemyFactoryManager> EnemyFactoryManager::instance;

void EnemyFactoryManager::OnCreate() {
  instance = this;
  MinionLinks::factoryWar = this;
  // The spawner is read only once, here, so one assigned later would not report its releases.
  if (EnemySpawner* spawner = enemySpawner.Get()) spawner->onEnemyReleased.Add(this, &EnemyFactoryManager::OnEnemyDeath);
}

void EnemyFactoryManager::OnDestroyed() {
  // Clears the reference only if it still points here, so a newer manager that has taken the place
  // is kept.
  if (instance == this) instance.Reset();
}

void EnemyFactoryManager::OnFirstFrame() { SetLevel(); }

void EnemyFactoryManager::SetLevel() {
  if (allFactoryWarData.empty()) return;
  const PlayerManager* profile = PlayerManager::instance.Get();
  const PlayerDungeonManager* dungeons = profile ? profile->playerDungeonManager.Get() : nullptr;
  const int last = static_cast<int>(allFactoryWarData.size()) - 1;
  // With 5 levels, tier 7 gives index 4; without a profile or dungeon manager the first level is
  // used.
  const int index = std::clamp(dungeons ? dungeons->dungeonTierSelected : 0, 0, last);
  currFactoryWarData = allFactoryWarData[static_cast<size_t>(index)];
  maxHealth = currHealth = currFactoryWarData->startingTowerHealth;
  baseSpawnRate = currFactoryWarData->baseSpawnRate;
  finalEnemyStats = FinalEnemyStats(currFactoryWarData->baseMinionHealth, 0.0f, currFactoryWarData->baseMinionDmg, 1.0f);
  SetHealthUI();
}

void EnemyFactoryManager::OnFrame() {
  const float dt = GetEngine().time().deltaTime();
  spawnMinionSetCounter += dt;
  spawnCounter += dt;
  closestEnemyCounter += dt;
  // Only the timer at spawnIndex is looked at, so timers must be in ascending order, and at most
  // one set goes out per frame. With times 30 and 10, the second set waits until just after 30.
  const size_t next = static_cast<size_t>(spawnIndex);
  if (next < spawnTimers.size() && spawnMinionSetCounter >= spawnTimers[next].timeToSpawn && !spawnTimers[next].hasSpawned)
    SpawnMinionSet();
  if (spawnCounter >= baseSpawnRate) {
    SpawnOne(EnemyType::Normal);
    spawnCounter = 0.0f;  // the overshoot of this frame is dropped
  }
  if (closestEnemyCounter >= 1.0f) CheckClosestEnemy();
}

void EnemyFactoryManager::SpawnOne(EnemyType type) {
  EnemySpawner* spawner = enemySpawner.Get();
  if (!spawner) return;
  Enemy* enemy = spawner->enemyMobPool().Get();
  if (!enemy) return;
  const engine::GameObject* at = spawnTransform.Get();
  enemy->gameObject().SetPosition(at ? at->Position() : Position());
  enemy->gameObject().SetActive(true);
  enemy->SetEnemy(type, finalEnemyStats);
}

void EnemyFactoryManager::SpawnMinionSet() {
  const size_t index = static_cast<size_t>(spawnIndex);
  spawnTimers[index].hasSpawned = true;
  if (currFactoryWarData && index < currFactoryWarData->enemySpawnsList.size()) {
    // Copied: a spawn may end in a release that reads the level again.
    const std::vector<EnemyTypeNum> set = currFactoryWarData->enemySpawnsList[index].enemyTypesToSpawn;
    for (const EnemyTypeNum& entry : set)
      for (int i = 0; i < entry.numLeft; ++i) SpawnOne(entry.enemyType);
  }
  // Moves on even when the level has no set for this timer, so later timers still get their turn.
  ++spawnIndex;
}

void EnemyFactoryManager::CheckClosestEnemy() {
  const EnemySpawner* spawner = enemySpawner.Get();
  closestEnemy = spawner ? engine::UseRef<Enemy>(spawner->GetClosestEnemy()) : engine::UseRef<Enemy>();
  // Releases also come through here, so the next timed search is a full second after the latest
  // search of either kind.
  closestEnemyCounter = 0.0f;
}

void EnemyFactoryManager::OnEnemyDeath(Enemy*) { CheckClosestEnemy(); }

void EnemyFactoryManager::SetHealthUI() {
  // Cuts the fraction off: at 0.5 health the text shows 0 while the factory still stands.
  if (auto* text = factoryHealth.Get()) text->text = std::to_string(static_cast<long long>(std::trunc(currHealth)));
  if (auto* slider = factoryHealthSlider.Get()) {
    slider->SetMaxValue(maxHealth);
    slider->SetValue(currHealth);
  }
}

void EnemyFactoryManager::DamageFactory(float damage) {
  currHealth -= damage;
  if (auto* particle = towerDamageParticle.Get()) particle->Play();
  SetHealthUI();
  if (currHealth <= 0.0f) PlayerWin();
}

void EnemyFactoryManager::PlayerWin() {
  if (auto* particle = towerDeathParticle.Get()) particle->Play();
  gameObject().SetActive(false);
  FireEvent(onTowerDeath);
}

engine::Vec2 EnemyFactoryManager::MinionTarget() const {
  // A released enemy can still exist while switched off, so the reference alone is not enough;
  // until the next search finds another, minions head for the spawn point.
  if (const Enemy* enemy = closestEnemy.Get(); enemy && enemy->gameObject().ActiveInHierarchy()) return enemy->Position().XY();
  const engine::GameObject* at = spawnTransform.Get();
  return at ? at->Position().XY() : Position().XY();
}

void EnemyBarrier::DamageFactory(float damage) {
  if (EnemyFactoryManager* factory = factoryManager.Get()) factory->DamageFactory(damage);
}
