#pragma once
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UIRect.h"

class UIMainManager;
class UIMidRunPopup;
class UIStageScreenManager;

// "HomeScene": "HomeCanvas" with the hub (UIMainManager) on it and
//   "TopRow"                 the currency row: "Rubies/Amount", "Gems/Amount", "Cores/Amount"
//   "Sections/HomeScreen"    the home tab: the stage and tier panel "StagePanel" and "StartBtn"
//   "Sections/<X>Screen"     each registered section's screen (see HomeSections)
//   "TabBar/HomeTab", "TabBar/<X>Tab"   the tab bar; a locked section's tab is covered by "Lock"
//   "WorkshopTutorial", "CardsTutorial" the first-run panels ("Panel/NextBtn")
//   "MidRunPopup"            the resume-run popup (see PlaceMidRunPopup)
//   "ChallengeWindow", "ChallengeResult"  the damage challenge's windows (see DamageChallengeHomeScreens.h)
UIMainManager& BuildHomeScene(engine::Scene& scene);
void RegisterHomeScene(engine::Engine& engine);

// The resume-run popup under `parent`, hidden: "MidRunPopup/Panel" with "Tier", "Stage", "Coins",
// "Rubies", "Loads", and the rows "LoadsBtns" ("ContinueBtn", "AbandonBtn") and "NoLoadsBtns"
// ("AbandonBtn").
UIMidRunPopup& PlaceMidRunPopup(engine::GameObject& parent);
// The stage and tier panel under `parent`: "StagePanel" with "TierDownBtn", "Tier", "TierUpBtn",
// "HighestStage", "TierBonus", "TotalBonus" and the gem offer "GemOfferBtn".
UIStageScreenManager& PlaceStagePanel(engine::GameObject& parent, const engine::ui::RectDef& rect);
