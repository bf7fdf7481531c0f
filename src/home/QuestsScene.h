#pragma once
#include "engine/core/GameObject.h"

class UIBattleGoalManager;
class UIQuestManager;

// The quest panel inside the home screen's "DailyQuests" node: "Num", "Quest", "Reward", "ClaimBtn".
// Its updates are heard on `listenerHost`, an object active whenever the home scene is.
UIQuestManager& PlaceDailyQuestPanel(engine::GameObject& panel, engine::GameObject& listenerHost);
// The battle-goal window under the home canvas, closed: "BattleGoalWindow/Content/Panel" with
// "Tier", "PrevBtn", "NextBtn", "CloseBtn" and "Pages/Page<t>/List/Content/Stage<s>/Free|Premium".
UIBattleGoalManager& PlaceBattleGoalWindow(engine::GameObject& canvas);
// The goal button inside the home screen's "BattleGoalBtn" node: "Btn" opens the window, "Dot"
// shows while a reward waits.
void PlaceBattleGoalButton(engine::GameObject& node, UIBattleGoalManager& window);
