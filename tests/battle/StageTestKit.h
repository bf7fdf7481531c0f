#pragma once
// Set-up of the stage-loop tests: a headless engine with fixed step and seed, run stats over the
// full test upgrade set plus the "Enemy Stat Skip" tier, an enemy spawner whose enemies stand still
// (no body: only the stage loop moves them in and out), and the run loop as the battle scene wires it.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/CharacterInventory.h"
#include "battle/CharacterStats.h"
#include "battle/Enemy.h"
#include "battle/EnemySpawner.h"
#include "battle/EnemyStageManager.h"
#include "battle/GameplayManager.h"
#include "battle/RunLoopScene.h"
#include "battle/SOStageData.h"
#include "battle/UnitHP.h"
#include "battle/UnitStats.h"
#include "core/EventWiring.h"
#include "core/GameEvent.h"
#include "engine/core/Engine.h"
#include "engine/save/MemorySaveBackend.h"
#include "engine/save/SaveStore.h"
#include "game/GameData.h"
#include "profile/PlayerManager.h"
#include "profile/PlayerTrackedStats.h"
#include "progression/UpgradeTestData.h"

namespace stage_test {

// Records every payload of the events it is wired to, with the scaled time it came at.
class Probe : public engine::Component {
 public:
  struct Call {
    engine::Box data;
    double time = 0;
  };
  std::vector<Call> calls;
  void OnEvent(const engine::Box& data) { calls.push_back({data, GetEngine().time().time()}); }
};

inline EnemyTypeListWrapper Bag(std::initializer_list<std::pair<EnemyType, int>> entries) {
  EnemyTypeListWrapper bag;
  for (const auto& [type, count] : entries) bag.enemyTypesToSpawn.emplace_back(type, count);
  return bag;
}

inline EnemyData Block(int maxStage, std::vector<EnemyTypeListWrapper> intervals, EnemyTypeListWrapper finalBag,
                       float baseHp = 10.0f) {
  EnemyData block;
  block.maxStage = maxStage;
  block.enemyTypesIntervals = std::move(intervals);
  block.finalStageSpawn = std::move(finalBag);
  block.baseHp = baseHp;
  block.baseDmg = 1.0f;
  block.baseRange = 1.0f;
  block.baseMoveSpd = 1.0f;
  block.baseHPAddition = 2.0f;
  block.hpLevelMultiplier = 2.0f;
  block.baseDmgAddition = 1.0f;
  block.dmgLevelMultiplier = 1.5f;
  return block;
}

inline std::shared_ptr<SOStageData> Table(std::vector<EnemyData> blocks, std::vector<float> tiers = {1.0f}) {
  auto table = std::make_shared<SOStageData>();
  table->id = table->stageID = "TestStages";
  table->allEnemyData = std::move(blocks);
  table->tierDifficultyMultipliers = std::move(tiers);
  return table;
}

// Stages 1-10 bring 10 Normals each (stage 10 a Boss); 11-20 bring 4 Bruisers each.
inline std::shared_ptr<SOStageData> TenNormalsTable() {
  return Table({Block(10, {Bag({{EnemyType::Normal, 10}})}, Bag({{EnemyType::Boss, 1}})),
                Block(20, {Bag({{EnemyType::Bruiser, 4}})}, Bag({{EnemyType::Boss, 2}}))});
}

class RunLoopFixture : public ::testing::Test {
 protected:
  RunLoopFixture() : engine(engine::EngineDef{1.0f / 60.0f, 777u, 4}) {
    RegisterGameModules(engine);
    engine.SetSaveStore(std::make_unique<engine::SaveStore>(std::make_unique<engine::MemorySaveBackend>()));
    database->allUtilityUpgradeTiers.push_back(upgrade_test::MakeTier("Enemy Stat Skip", 100, {}));
  }

  engine::MemorySaveBackend& Backend() { return dynamic_cast<engine::MemorySaveBackend&>(engine.save().Backend()); }

  // The profile root with its progress record, a run in progress unless told otherwise.
  PlayerManager& MakeProfile(bool midRun = true, bool loadingRun = false, int tier = 0) {
    auto& root = engine.ActiveScene().CreateObject("PlayerManager");
    auto& player = root.AddComponent<PlayerManager>();
    auto& tracked = root.AddComponent<PlayerTrackedStats>();
    tracked.stageData = table;
    player.playerTrackedStats = &tracked;
    tracked.currentTierSelected = tier;
    player.isMidRun = midRun;
    player.isLoadingRun = loadingRun;
    profile = &player;
    return player;
  }

  // Run stats, spawner and run loop, created in one build as the battle scene is.
  void BuildRun(float defaultEnemyTimer = 20.0f) {
    engine.ActiveScene().Build([&](engine::Scene& scene) {
      stats = &scene.CreateObject("CharacterStats").AddComponent<CharacterStats>(CharacterStats::Def{database});
      EnemySpawner::Def spawnerDef;
      spawnerDef.enemyPrefab = [](engine::Scene& s) -> engine::GameObject& {
        auto& root = s.CreateObject("Enemy");
        root.AddComponent<UnitHP>(UnitHP::Def{false});
        root.AddComponent<UnitStats>();
        auto& enemy = root.AddComponent<Enemy>();
        enemy.onGameplayCoinGain = GameEvent::Get(s.GetEngine(), "onGameplayCoinGain");
        enemy.onGameplayRubyGain = GameEvent::Get(s.GetEngine(), "onGameplayRubyGain");
        return root;
      };
      spawner = &scene.CreateObject("EnemySpawner").AddComponent<EnemySpawner>(std::move(spawnerDef));
      RunLoopDef def;
      def.stageData = table;
      def.defaultEnemyTimer = defaultEnemyTimer;
      def.extraStartingCoinResearch = startingCoins;
      const RunLoopObjects objects = PlaceRunLoop(scene, *stats, *spawner, def);
      controller = objects.gameplayManager.Get();
      stages = objects.stageManager.Get();
      wallet = objects.inventory.Get();
    });
    // Plain payouts unless a test sets them: 1 coin per Normal, no stage income.
    SetStat(&CharacterStats::finalCoinGain, 1.0f);
    SetStat(&CharacterStats::finalRubyGain, 1.0f);
    SetStat(&CharacterStats::finalCoinPerStage, 0.0f);
    SetStat(&CharacterStats::finalRubyPerStage, 0.0f);
  }

  Probe& ProbeOf(const std::string& eventName) {
    auto& object = engine.ActiveScene().CreateObject("Probe " + eventName);
    auto& probe = object.AddComponent<Probe>();
    Wire(object, GameEvent::Get(engine, eventName), &probe, &Probe::OnEvent);
    return probe;
  }

  // Scaled times of every enemy taken from the pool.
  std::vector<double>& RecordSpawns() {
    spawner->onEnemySpawn.AddFn(spawner, [this](Enemy*) { spawnTimes.push_back(engine.time().time()); });
    return spawnTimes;
  }

  std::vector<Enemy*> Live() const {
    std::vector<Enemy*> out;
    for (const auto& ref : spawner->spawnedEnemies())
      if (Enemy* e = ref.Get()) out.push_back(e);
    return out;
  }
  // Kills `count` live enemies (all when negative); they leave the field at the end of the frame.
  void Kill(int count = -1) {
    for (Enemy* enemy : Live()) {
      if (count-- == 0) break;
      enemy->TakeDamage(1e30f);
    }
    engine.Step();
  }
  void StepUntilLive(size_t count) {
    ASSERT_TRUE(engine.StepUntil([&] { return Live().size() >= count; }, 60 * 120)) << count << " live enemies";
  }
  void SetStat(CharacterStats::Record CharacterStats::*slot, float value) { (stats->*slot)->finalStat = value; }
  void Unlock(const std::string& tier, bool unlocked = true) { database->GetTier(tier)->isUnlocked = unlocked; }

  engine::Engine engine;
  std::shared_ptr<SOUpgradeDatabase> database = upgrade_test::MakeFullDatabase();
  std::shared_ptr<SOStageData> table = TenNormalsTable();
  std::shared_ptr<SOResearch> startingCoins;
  PlayerManager* profile = nullptr;
  CharacterStats* stats = nullptr;
  EnemySpawner* spawner = nullptr;
  GameplayManager* controller = nullptr;
  EnemyStageManager* stages = nullptr;
  CharacterInventory* wallet = nullptr;
  std::vector<double> spawnTimes;
};

}  // namespace stage_test
