#pragma once
#include "battle/EnemyType.h"

// One bag entry: a type and how many of it are still to spawn.
struct EnemyTypeNum {
  EnemyType enemyType = EnemyType::Normal;
  int numLeft = 0;

  EnemyTypeNum() = default;
  EnemyTypeNum(EnemyType type, int count) : enemyType(type), numLeft(count) {}
  EnemyTypeNum(const EnemyTypeNum& other) = default;
  EnemyTypeNum& operator=(const EnemyTypeNum& other) = default;

  bool HasNumLeft() const { return numLeft > 0; }
};
