#pragma once
#include "battle/GameplayScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

class DamageChallengeBossEnemy;
class DamageChallengeDamageTracker;
class UIDamageChallengeGameOverManager;

// What the challenge scene placed, for tests.
struct DamageChallengeSceneObjects {
  GameplaySceneObjects battle;
  engine::Ref<DamageChallengeBossEnemy> boss;
  engine::Ref<DamageChallengeDamageTracker> tracker;
  engine::Ref<UIDamageChallengeGameOverManager> gameOver;
};

inline constexpr const char* kDamageChallengeScene = "DamageChallengeScene";

// "DamageChallengeScene": the battle against the boss of the boss fight with health that never runs
// out, growing stronger as in the boss fight, so the attempt ends when the tower falls. Under
// "ChallengeCanvas": the live score "DamageBar/Damage" and the end panel "GameOver/Panel/Box" ("Damage",
// "PreviousBest", "HomeBtn"), which the tower's fall opens.
DamageChallengeSceneObjects BuildDamageChallengeScene(engine::Scene& scene, const GameplaySceneDef& def = {});
void RegisterDamageChallengeScene(engine::Engine& engine, GameplaySceneDef def = {});
