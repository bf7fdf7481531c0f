#pragma once
#include <functional>

#include "engine/math/Vec.h"

namespace engine {
class GameObject;
}
class Enemy;

// What a minion steers by in the side modes: the boss of a boss fight, the factory of a factory war
// and the factory's barriers (a run's stage manager is read through EnemyStageManager::instance).
// Each of those parts sets its entry when it is created and resets it when it goes; minions test
// the entry and do without.
struct MinionLinks {
  // A stand-in for a run's stage manager in scenes built without one (its closestEnemy, or null);
  // read only while there is no EnemyStageManager.
  static inline std::function<Enemy*()> stageClosestEnemy;
  // The boss of a boss fight, or null.
  static inline std::function<Enemy*()> bossFightBoss;
  // Set while the scene has a factory: the point minions walk to (the factory's closest enemy while
  // it is switched on, else the factory's spawn point).
  static inline std::function<engine::Vec2()> factoryWarTarget;
  // Whether an object carries a factory barrier.
  static inline std::function<bool(const engine::GameObject&)> isEnemyBarrier;
  // The barrier's factory takes this damage.
  static inline std::function<void(engine::GameObject& barrier, float dmg)> damageFactory;

  static void ResetAll() {
    stageClosestEnemy = nullptr;
    bossFightBoss = nullptr;
    factoryWarTarget = nullptr;
    isEnemyBarrier = nullptr;
    damageFactory = nullptr;
  }
};
