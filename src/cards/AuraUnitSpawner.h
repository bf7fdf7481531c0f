#pragma once
#include "battle/AuraCharacterUnit.h"
#include "cards/CardPrefabSpawn.h"

// Keeps one aura minion on the field: spawns it at once, and again whenever it is down and 15
// scaled seconds have passed since its last spawn. The card amount is the minion's aura strength.
class AuraUnitSpawner : public CardPrefabSpawn {
 public:
  static constexpr float kRespawnTime = 15.0f;
  static constexpr engine::Vec3 kSpawnPos{0.0f, -7.0f, 0.0f};

  engine::Ref<AuraCharacterUnit> auraMinion;  // part of the template, hidden until spawned
  float spawnCounter = 0.0f;

  void SpawnUnit();

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
};
