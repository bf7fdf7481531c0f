#pragma once
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

class CharacterInventory;
class CharacterStats;
class EnemySpawner;
class EnemyStageManager;
class GameplayManager;
class SOResearch;
class SOStageData;

// Scene data of a run's stage loop.
struct RunLoopDef {
  std::shared_ptr<SOStageData> stageData;  // null: the main table
  float defaultEnemyTimer = 12.0f;         // scaled seconds a stage's bag is spread over
  // The research whose value is a new run's starting coins; null: looked up by kStartingCoinResearchID
  // (none yet: a run then starts with 0 coins).
  std::shared_ptr<SOResearch> extraStartingCoinResearch;
};

inline constexpr const char* kStartingCoinResearchID = "RES-UTIL-STARTING-COINS";

struct RunLoopObjects {
  engine::Ref<GameplayManager> gameplayManager;
  engine::Ref<EnemyStageManager> stageManager;
  engine::Ref<CharacterInventory> inventory;
  engine::Ref<engine::GameObject> stageTextHost;  // its listener's turn comes after the stage setup
};

// Places the run wallet, the run controller with its stage manager, and their wiring: the stage
// announcement's first listeners (stage manager, then run wallet), the cleared field to
// IncreaseStage, enemy payouts to the run wallet, and the save moment to SaveInventory and
// SaveUpgrades. Called by the battle scene builder after the run stats and the spawner and before
// the tower's stage listener, which must come after the run wallet's.
RunLoopObjects PlaceRunLoop(engine::Scene& scene, CharacterStats& stats, EnemySpawner& spawner,
                            const RunLoopDef& def = {});
