#pragma once

// Payload of the tower's hit-point event: current and maximum hit points.
struct TowerHPValues {
  TowerHPValues() = default;
  TowerHPValues(float currHP, float maxHP) : currHP(currHP), maxHP(maxHP) {}
  float currHP = 0.0f;
  float maxHP = 0.0f;
  bool operator==(const TowerHPValues&) const = default;
};
