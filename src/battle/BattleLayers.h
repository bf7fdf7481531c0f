#pragma once
#include "engine/core/Engine.h"
#include "engine/physics/Layers.h"

// The battle's collision layers. Which pairs collide: SetBattleCollisionMatrix (GameplayScene.h).
namespace BattleLayers {
inline constexpr int Default = engine::Layers::Default;
inline constexpr int Minion = 1;
inline constexpr int Enemy = 2;
inline constexpr int Tower = 3;
inline constexpr int Barrier = 4;
inline constexpr int Wall = 5;
inline constexpr int EnemyDetectTrigger = 6;
inline constexpr int MinionDetectTrigger = 7;

// Names them in the engine's layer table.
void Register(engine::Engine& engine);
}  // namespace BattleLayers
