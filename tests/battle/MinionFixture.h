#pragma once
// The battle scene with the minion army, for the minion and minion-army tests: plain minion numbers,
// no spawning unless a test asks, and helpers to place minions and name the stage's target.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "battle/BattleTestKit.h"
#include "battle/CharacterMinionManager.h"
#include "battle/CharacterUnit.h"
#include "battle/Enemy.h"
#include "battle/EnemySpawner.h"
#include "battle/EnemyStageManager.h"
#include "battle/MinionArmyScene.h"
#include "battle/ParticlePool.h"
#include "battle/UnitHP.h"
#include "battle/UnitStats.h"
#include "engine/platform/Log.h"

namespace minion_test {

class MinionFixture : public battle_test::BattleSceneFixture {
 protected:
  using Slot = battle_test::Slot;
  // The battle scene with the army, numbers set before the army's first frame (the first Step).
  CharacterMinionManager& BuildField(float spawnRate = 0.0f, float maxSpawns = 0.0f) {
    GameplaySceneDef def;
    def.upgradeDatabase = database;
    engine.ActiveScene().Build([&](engine::Scene& scene) {
      if (beforeField) beforeField(scene);
      objects = BuildGameplayScene(scene, def);
      if (!objects.minions) objects.minions = &PlaceMinionArmy(scene, *objects.stats.Get());
    });
    stats = objects.stats.Get();
    for (Slot slot :
         {&CharacterStats::finalBaseHPRegen, &CharacterStats::finalBaseArmor, &CharacterStats::finalBaseDamageReduction,
          &CharacterStats::finalRetaliateDamage, &CharacterStats::finalCritChance, &CharacterStats::finalDmgPerMeter,
          &CharacterStats::finalBerserkDamage, &CharacterStats::finalOrbShotNum})
      Set(slot, 0.0f);
    Set(&CharacterStats::finalBaseHP, 1000.0f);
    Set(&CharacterStats::finalCoinGain, 1.0f);
    Set(&CharacterStats::finalRubyGain, 1.0f);
    Set(&CharacterStats::finalSpawnRate, spawnRate);
    Set(&CharacterStats::finalMaxSpawns, maxSpawns);
    Set(&CharacterStats::finalUnitDmg, 10.0f);
    Set(&CharacterStats::finalUnitHP, 100.0f);
    Set(&CharacterStats::finalMoveRange, -20.0f);  // minions hold where they are put
    Set(&CharacterStats::finalCritDamage, 2.0f);
    engine.Step();  // the tower stands, the army has its first frame
    return Army();
  }
  CharacterMinionManager& Army() { return *objects.minions; }
  // Objects a test puts into the scene ahead of the battle's own.
  std::function<void(engine::Scene&)> beforeField;

  // A normal spawn moved to `at`, after its first frame (so it can die).
  CharacterUnit& Minion(engine::Vec2 at) {
    Army().SpawnUnit();
    CharacterUnit& unit = *Army().spawnedCharacterUnits.back();
    unit.gameObject().SetPosition(at);
    engine.Step();
    unit.gameObject().SetPosition(at);
    return unit;
  }

  // The run's stage manager: the scene's, or one made here with an empty bag (it spawns nothing).
  EnemyStageManager& Stage() {
    if (!EnemyStageManager::instance) {
      auto& object = engine.ActiveScene().CreateObject("EnemyStageManager");
      object.AddComponent<EnemyStageManager>(EnemyStageManager::Def{objects.spawner, 20.0f});
    }
    return *EnemyStageManager::instance;
  }
  // Steps until the stage manager names `enemy` (the lowest live enemy, picked once a second).
  void StageNames(Enemy* enemy) {
    Stage();
    ASSERT_TRUE(engine.StepUntil([&] { return Stage().closestEnemy().Get() == enemy; }, 120));
  }
  // Gets so far from the pool of every object `pool` has made under the effect pools.
  template <class T>
  int TotalGets(engine::ObjectPool<T>& pool) {
    int total = 0;
    for (T* object : Pools().gameObject().GetComponentsInChildren<T>(true))
      total += static_cast<int>(pool.Generation(*object));
    return total;
  }

  bool LoggedDoubleRelease() {
    for (const auto& line : engine.log().Lines())
      if (line.text.find("already in the pool") != std::string::npos) return true;
    return false;
  }
};

}  // namespace minion_test
