#pragma once
#include <memory>

#include "battle/EnemyData.h"
#include "battle/EnemyType.h"
#include "battle/EnemyTypeListWrapper.h"
#include "battle/FinalEnemyStats.h"
#include "core/GameEvent.h"
#include "engine/core/GameObject.h"
#include "engine/event/Box.h"
#include "engine/math/Vec.h"

class Enemy;
class EnemySpawner;
class TimerData;
class GameplayManager;

// Runs the stages of a run. Each announced stage rolls the enemy-stat skips, adds the stage's
// enemies to the spawn bag and, 2 scaled seconds later (the named call "StartNextStage"), restarts
// the stage timer. While the timer runs the bag is spawned at an even pace over defaultEnemyTimer,
// each enemy with the current stage's stats. A stage ends the moment an enemy's return to the pool
// leaves the field empty (inside that release), whatever the timer or the bag; the bag's leftovers
// are spawned with the next stage's enemies. Once a second it publishes the lowest live enemy,
// which the minions chase.
//
// Lives on a child of the run controller's object.
class EnemyStageManager : public engine::Component {
 public:
  struct Def {
    engine::Ref<EnemySpawner> enemySpawner;
    float defaultEnemyTimer = 20.0f;  // scaled seconds over which a stage's bag is spread
  };
  EnemyStageManager() = default;
  explicit EnemyStageManager(const Def& def)
      : enemySpawner(def.enemySpawner), defaultEnemyTimer(def.defaultEnemyTimer) {}

  static engine::Ref<EnemyStageManager> instance;

  engine::Ref<GameplayManager> gameplayManager;  // found on this object or a parent at creation
  engine::Ref<EnemySpawner> enemySpawner;
  EnemyTypeListWrapper currentEnemyTypeSpawns;  // the spawn bag; a new stage adds to it
  int initialEnemyNum = 0;                      // enemies in the bag when the stage was set up
  float spawnTimer = 0.0f;                      // not reset by a new stage
  float closestUnitCounter = 0.0f;
  float closestEnemyCounter = 0.0f;  // nothing reads it
  bool isStageInProgress = false;    // nothing reads it
  float stageTimer = 0.0f;           // remaining scaled seconds
  int enemyNum = 0;                  // spawns so far
  int dmgLevelsToSkip = 0;           // in memory only: 0 in every battle scene
  int hpLevelsToSkip = 0;
  float defaultEnemyTimer = 20.0f;
  std::shared_ptr<GameEvent> onStageBannerShow;   // never fired
  std::shared_ptr<GameEvent> onStageNumIncrease;  // no payload: the field was cleared
  std::shared_ptr<GameEvent> onTimerChange;       // TimerData, every frame the timer runs

  // The block of the current stage, and the one before it (null for the first block or before the
  // first stage). Past the table both keep the last values they had.
  const EnemyData* currentEnemyData() const;
  const EnemyData* previousEnemyData() const;
  // The live enemy nearest the bottom, refreshed every second: between refreshes it may name an
  // enemy that is dying (readers test that it is active); once that enemy's life is over it reads
  // absent, also when the pool has handed the same object out again.
  const engine::UseRef<Enemy>& closestEnemy() const { return closestEnemy_; }

  // Response to the run controller's stage announcement (a boxed int stage; anything else is ignored).
  void SetCurrStageEnemyData(const engine::Box& data);
  // Called by name 2 scaled seconds after each stage setup: the stage timer starts again.
  void StartNextStage();
  // Subscribed to the spawner's releases: an empty field ends the stage.
  void OnEnemyReleased(Enemy* enemy);
  // The current stage's stats with the skip counts and the selected tier's factor.
  FinalEnemyStats GetCurrEnemyStats() const;
  // One draw from the bag, or Normal when it is empty.
  EnemyType GetSpawnedEnemyType();
  // (x, 13, 0) with x from -6 to 6, both included.
  engine::Vec3 GetRandomPosOffScreen() const;

  static constexpr float kFirstStageTimer = 15.0f;
  static constexpr float kStartNextStageDelay = 2.0f;
  static constexpr float kClosestEnemyRefresh = 1.0f;
  static constexpr float kSpawnHalfWidth = 6.0f;
  static constexpr float kSpawnY = 13.0f;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  std::shared_ptr<TimerData> timerPayload_;  // the last timer record fired

  void RollStatSkips();
  void SpawnEnemy();
  bool FieldIsEmpty() const;
  float TierMultiplier() const;

  int currentBlock_ = -1;
  int previousBlock_ = -1;
  engine::UseRef<Enemy> closestEnemy_;
};
