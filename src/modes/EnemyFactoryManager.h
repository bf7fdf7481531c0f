#pragma once
#include <memory>
#include <vector>

#include "battle/FinalEnemyStats.h"
#include "battle/MinionLinks.h"
#include "core/GameEvent.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "modes/DungeonData.h"

class Enemy;
class EnemySpawner;

// The enemy factory of a factory war: sends a Normal enemy every `baseSpawnRate` scaled seconds and
// its level's timed sets at the timers' moments, keeps the minions' target (the lowest live enemy)
// and falls when its health reaches 0, which is the player's win. Once fallen its object is off,
// but hits that still land lower the health and announce the fall again.
class EnemyFactoryManager : public FactoryWarLink {
 public:
  static engine::Ref<EnemyFactoryManager> instance;

  float maxHealth = 0.0f;
  float currHealth = 0.0f;
  float baseSpawnRate = 1.0f;
  engine::Ref<engine::GameObject> spawnTransform;
  engine::Ref<EnemySpawner> enemySpawner;
  std::vector<std::shared_ptr<SOFactoryWarData>> allFactoryWarData;
  std::vector<SpawnTimer> spawnTimers;
  int spawnIndex = 0;
  FinalEnemyStats finalEnemyStats;
  engine::UseRef<Enemy> closestEnemy;
  float closestEnemyCounter = 0.0f;
  float spawnMinionSetCounter = 0.0f;  // never reset: the time since the scene began
  float spawnCounter = 0.0f;
  std::shared_ptr<SOFactoryWarData> currFactoryWarData;
  engine::Ref<engine::ParticleEffect> towerDamageParticle;
  engine::Ref<engine::ParticleEffect> towerDeathParticle;
  engine::Ref<engine::ui::Text> factoryHealth;
  engine::Ref<engine::ui::Slider> factoryHealthSlider;
  std::shared_ptr<GameEvent> onTowerDeath;  // the factory's fall, no payload

  // The level's data; an index past the table takes its last level.
  void SetLevel();
  void SpawnMinionSet();
  void CheckClosestEnemy();
  void SetHealthUI();
  void DamageFactory(float damage);
  void PlayerWin();
  void OnEnemyDeath(Enemy* enemy);

  engine::Vec2 MinionTarget() const override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void SpawnOne(EnemyType type);
};

// The factory's contact body: minions touching it strike the factory on each of their ticks.
class EnemyBarrier : public EnemyBarrierLink {
 public:
  engine::Ref<EnemyFactoryManager> factoryManager;

  void DamageFactory(float damage) override;
};
