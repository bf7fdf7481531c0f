#pragma once
#include "battle/GameplayScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "modes/UIDungeonManager.h"

class DamageChallengeBossEnemy;
class EnemyFactoryManager;
class UIBossChallengeDefeatPopup;
class UIBossChallengeVictoryPopup;

// What a dungeon scene placed, for tests.
struct DungeonSceneObjects {
  GameplaySceneObjects battle;
  engine::Ref<DamageChallengeBossEnemy> boss;       // the boss fight only
  engine::Ref<EnemyFactoryManager> factory;         // the factory war only
  engine::Ref<UIBossChallengeVictoryPopup> victory;
  engine::Ref<UIBossChallengeDefeatPopup> defeat;
};

// The end popups of a dungeon scene, under "DungeonCanvas": "VictoryPopup" and "DefeatPopup", each
// with "Content/Panel/Title", "Content/Panel/Text" and "Content/Panel/HomeBtn" (the victory popup
// also "Content/Panel/Reward").
//
// "BossFightScene": the battle with the boss at the top of the field and its bar "DungeonCanvas/BossBar"
// ("Name", "Health", "HealthText"). The boss's kill answers with the victory popup, the tower's
// fall with the defeat popup.
DungeonSceneObjects BuildBossFightScene(engine::Scene& scene, const GameplaySceneDef& def = {});
// "FactoryWarScene": the battle with the enemy factory "Factory" (its barrier) at the top and its
// bar "DungeonCanvas/FactoryBar". The factory's fall answers with the victory popup.
DungeonSceneObjects BuildFactoryWarScene(engine::Scene& scene, const GameplaySceneDef& def = {});
void RegisterDungeonScenes(engine::Engine& engine, GameplaySceneDef def = {});

// Pieces of the boss scenes, shared with the damage challenge's scene:
// the battle without stages, with a run wallet of its own ("CharacterInventory") that the foe's
// coin payouts fill;
GameplaySceneObjects PlaceSideModeBattle(engine::Scene& scene, const GameplaySceneDef& def);
// the boss "Boss" at the top of the field with its body, look and payout text. The caller sets its
// level table and its bar.
struct BossDef {
  bool payoutText = true;  // the coin text over each payout; off where no coin counter is shown
};
DamageChallengeBossEnemy& PlaceBoss(engine::Scene& scene, const BossDef& def = {});

// The dungeon screen of the home scene, under the home canvas and hidden: "DungeonScreen" with
// "Title", "BackBtn", the tiles "Tiles/Tile0", "Tiles/Tile1", ... ("Icon", "Title", "Keys", "EnterBtn", "Locked/Req") and
// the level popup "InfoPopup/Content/Panel" ("LevelName", "Image", "Desc", "Level", "Reward",
// "Keys", "PrevBtn", "NextBtn", "NextLock", "StageReq", "EnterBtn", "CloseBtn"). The home screen's
// "DungeonsBtn" opens it.
UIDungeonManager& PlaceDungeonScreen(engine::GameObject& homeCanvas, engine::GameObject& homeScreen);
