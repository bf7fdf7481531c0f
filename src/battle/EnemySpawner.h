#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/Enemy.h"
#include "battle/ObjectTemplate.h"
#include "core/GameEvent.h"
#include "engine/core/GameObject.h"
#include "engine/event/Box.h"
#include "engine/event/Delegate.h"
#include "engine/pool/ObjectPool.h"

// The battle scene's one owner of enemy objects: the enemy pool, the live enemies and bosses, the
// queries minions, cards and weapons make about them, the black-hole switch and the decaying fog.
// It does not decide what to spawn; the stage manager and the factory war take enemies from the
// pool, place and activate them and call Enemy::SetEnemy.
class EnemySpawner : public engine::Component {
 public:
  struct Def {
    std::vector<std::string> enemySprites;  // hit-point state sprites: healthy, damaged, critical
    ObjectTemplate enemyPrefab;             // must carry an Enemy on its root
  };
  EnemySpawner() : EnemySpawner(Def{}) {}
  explicit EnemySpawner(Def def);
  ~EnemySpawner() override;

  static engine::Ref<EnemySpawner> instance;

  std::vector<std::string> enemySprites;
  ObjectTemplate enemyPrefab;
  engine::UseRef<engine::GameObject> blackholeObject;
  float decayingFogDamageCounter = 0.0f;
  bool isDecayingFogActive = false;
  float decayingFogDamage = 0.0f;
  bool isDecoyActive = false;                     // nothing in the battle reads this copy
  engine::Delegate<Enemy*> onEnemySpawn;          // each enemy taken from the pool
  engine::Delegate<Enemy*> onEnemyReleased;       // each enemy returned; may end the stage at once
  std::shared_ptr<GameEvent> onDamageAllEnemies;  // boxed float, each fog tick

  // Live enemies in the order they were taken from the pool, each in the life it was taken for.
  const std::vector<engine::UseRef<Enemy>>& spawnedEnemies() const { return spawnedEnemies_; }
  // Live enemies configured as Boss.
  const std::vector<engine::UseRef<Enemy>>& spawnedBosses() const { return spawnedBosses_; }
  engine::ObjectPool<Enemy>& enemyMobPool() { return *enemyMobPool_; }
  bool isBlackHoleActive() const { return isBlackHoleActive_; }

  // Pool steps.
  Enemy* CreatePooledMob();
  void OnMobGet(Enemy& enemy);
  void OnMobRelease(Enemy& enemy);

  // The lowest live enemy (smallest squared distance from (0, -100, 0)); earliest wins ties.
  Enemy* GetClosestEnemy() const;
  Enemy* GetRandomSpawnedEnemy() const;
  Enemy* GetRandomSpawnedBoss() const;
  // Used by Enemy::SetEnemy.
  void AddBoss(Enemy& enemy);

  void SetBlackHole(engine::GameObject* blackhole);
  void BlackHoleStopped() { isBlackHoleActive_ = false; }
  // Response to the fog weapon's onDecayingFogAction: a DecayingFogData payload switches the fog and
  // sets its damage from the unit damage at this moment; other payloads are ignored.
  void SetDecayingFog(const engine::Box& data);
  // Response: a boxed bool sets isDecoyActive.
  void SetDecoyMinion(const engine::Box& data);
  void AddSpecialEnemyToEnemyList(Enemy* enemy);

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  std::unique_ptr<engine::ObjectPool<Enemy>> enemyMobPool_;
  std::vector<engine::UseRef<Enemy>> spawnedEnemies_;
  std::vector<engine::UseRef<Enemy>> spawnedBosses_;
  bool isBlackHoleActive_ = false;
};
