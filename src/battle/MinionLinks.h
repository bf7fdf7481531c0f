#pragma once
#include "engine/core/GameObject.h"
#include "engine/math/Vec.h"

class Enemy;

// What a minion steers by in the side modes: the boss of a boss fight, the factory of a factory war
// and the factory's barriers (a run's stage manager is read through EnemyStageManager::instance).
// The factory and its barriers derive from the link types below; the boss and the factory publish
// themselves when they are created. The handles are weak, so a side mode that goes leaves nothing
// stale behind; minions test them and do without.

// The factory of a factory war.
class FactoryWarLink : public engine::Component {
 public:
  // The point minions walk to: the factory's closest enemy while it is switched on, else the
  // factory's spawn point.
  virtual engine::Vec2 MinionTarget() const = 0;
};

// A factory barrier: a minion touching one strikes the barrier's factory on each of its ticks.
class EnemyBarrierLink : public engine::Component {
 public:
  virtual void DamageFactory(float dmg) = 0;
};

struct MinionLinks {
  // The boss of a boss fight, in its current use.
  static inline engine::UseRef<Enemy> bossFightBoss;
  static inline engine::Ref<FactoryWarLink> factoryWar;
};
