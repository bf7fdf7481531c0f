#pragma once
#include "battle/GameplayScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

class UIGameOverScreen;

// The game-over screen of a run scene: "GameOverCanvas/GameOver" (hidden until the tower-death
// event "onTowerDeath" shows it), with the texts "Panel/TierText", "Panel/StageText",
// "Panel/HighestText", "Panel/RubiesText" and the buttons "Panel/BonusBtn" (the ruby bonus offer,
// which pays at once), "Panel/RetryBtn" and "Panel/HomeBtn".
UIGameOverScreen& PlaceGameOverScreen(engine::Scene& scene);

// A run scene: the battle (BuildGameplayScene) with the game-over screen over it.
GameplaySceneObjects BuildRunScene(engine::Scene& scene, const GameplaySceneDef& def = {});

// Registers "GameplayScene", a run scene.
void RegisterGameplayScene(engine::Engine& engine, GameplaySceneDef def = {});

// "TutorialScene1": the battle scene with the first tutorial's guard on the tower. "TutorialScene2":
// the battle scene, where the home start button sends a player after exactly one finished run.
void RegisterTutorialScenes(engine::Engine& engine, GameplaySceneDef def = {});
