#pragma once
// Shared set-up of the battle tests: a headless engine with fixed step and seed, run stats over a
// small upgrade database that also has the named feature tiers, and a probe for events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/CharacterDefense.h"
#include "battle/CharacterMinionManager.h"
#include "battle/CharacterStats.h"
#include "battle/CharacterUnit.h"
#include "battle/Enemy.h"
#include "battle/EnemySpawner.h"
#include "battle/GameplayScene.h"
#include "battle/ParticlePool.h"
#include "battle/UnitHP.h"
#include "battle/UnitStats.h"
#include "core/EventWiring.h"
#include "core/GameEvent.h"
#include "engine/core/Engine.h"
#include "engine/event/Box.h"
#include "game/GameData.h"
#include "progression/UpgradeTestData.h"

namespace battle_test {

using Slot = CharacterStats::Record CharacterStats::*;

// Records every payload of the events it is wired to, with the scaled time it came at.
class EventProbe : public engine::Component {
 public:
  struct Call {
    engine::Box data;
    double time = 0;
  };
  std::vector<Call> calls;
  void OnEvent(const engine::Box& data) { calls.push_back({data, GetEngine().time().time()}); }
};

inline const char* const kFeatureTiers[] = {"Orb Shot",        "Split Minions",   "Death Explosion", "Movement Range",
                                            "Retaliation",     "Burn Field",      "Push Wave",       "Care Package",
                                            "Enemy Stat Skip", "Merchant's Favor"};

class BattleFixture : public ::testing::Test {
 protected:
  BattleFixture() : engine(engine::EngineDef{1.0f / 60.0f, 777u, 4}) {
    RegisterGameModules(engine);
    for (const char* name : kFeatureTiers)
      database->allDefenseUpgradeTiers.push_back(upgrade_test::MakeTier(name, 100, {}));
  }

  CharacterStats& MakeRunStats() {
    auto& object = engine.ActiveScene().CreateObject("CharacterStats");
    stats = &object.AddComponent<CharacterStats>(CharacterStats::Def{database});
    return *stats;
  }
  void Set(Slot slot, float value) { (stats->*slot)->finalStat = value; }
  void Unlock(const std::string& tier, bool unlocked = true) { database->GetTier(tier)->isUnlocked = unlocked; }

  EventProbe& Probe(const std::string& eventName) {
    auto& object = engine.ActiveScene().CreateObject("Probe " + eventName);
    auto& probe = object.AddComponent<EventProbe>();
    Wire(object, GameEvent::Get(engine, eventName), &probe, &EventProbe::OnEvent);
    return probe;
  }

  engine::Engine engine;
  std::shared_ptr<SOUpgradeDatabase> database = upgrade_test::MakeFullDatabase();
  CharacterStats* stats = nullptr;
};

// The battle scene as the game builds it, with run stats over the test database and every number
// the tests do not set at a plain value.
class BattleSceneFixture : public BattleFixture {
 protected:
  GameplaySceneObjects& BuildScene(GameplaySceneDef def = {}) {
    def.upgradeDatabase = database;
    engine.ActiveScene().Build([&](engine::Scene& scene) { objects = BuildGameplayScene(scene, def); });
    stats = objects.stats.Get();
    for (Slot slot :
         {&CharacterStats::finalBaseHPRegen, &CharacterStats::finalBaseArmor, &CharacterStats::finalBaseDamageReduction,
          &CharacterStats::finalRetaliateDamage, &CharacterStats::finalCritChance})
      Set(slot, 0.0f);
    Set(&CharacterStats::finalBaseHP, 1000.0f);
    Set(&CharacterStats::finalCoinGain, 1.0f);
    Set(&CharacterStats::finalRubyGain, 1.0f);
    Set(&CharacterStats::finalMaxSpawns, 0.0f);    // minions only where a test places them
    Set(&CharacterStats::finalMoveRange, -20.0f);  // and they hold where they stand
    engine.Step();                                 // the tower stands
    return objects;
  }
  CharacterDefense& Tower() { return *objects.tower; }
  EnemySpawner& Spawner() { return *objects.spawner; }
  ParticlePool& Pools() { return *objects.particles; }

  // As the stage manager spawns: take from the pool, place, switch on, set up.
  Enemy& Spawn(EnemyType type, engine::Vec2 at, FinalEnemyStats enemyStats = {100.0f, 0.0f, 10.0f, 0.0f}) {
    Enemy* enemy = Spawner().enemyMobPool().Get();
    EXPECT_NE(enemy, nullptr);
    enemy->gameObject().SetPosition(at);
    enemy->gameObject().SetActive(true);
    enemy->SetEnemy(type, enemyStats);
    return *enemy;
  }
  // A minion from the army's pool with explicit numbers, standing where it is put.
  CharacterUnit& PlaceMinion(engine::Vec2 at, float dmg, float hp) {
    CharacterUnit* unit = objects.minions->unitMobPool().Get();
    EXPECT_NE(unit, nullptr);
    unit->gameObject().SetLocalScale(1.0f);
    unit->gameObject().SetPosition(at);
    unit->SetUnit(dmg, hp, stats);
    return *unit;
  }
  // Counts the spawner's releases, by enemy.
  std::vector<Enemy*>& WatchReleases() {
    auto& host = engine.ActiveScene().CreateObject("ReleaseWatch");
    Spawner().onEnemyReleased.AddFn(&host, [this](Enemy* e) { released.push_back(e); });
    return released;
  }

  GameplaySceneObjects objects;
  std::vector<Enemy*> released;
};

}  // namespace battle_test
