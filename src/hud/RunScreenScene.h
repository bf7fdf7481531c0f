#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class UITopRowManager;
class UIBottomRowManager;
class UITowerStats;
class UIGameplayTabManager;
class UIBuffCooldownIcon;

struct RunScreenObjects {
  engine::Ref<UITopRowManager> topRow;
  engine::Ref<UIBottomRowManager> bottomRow;
  engine::Ref<UITowerStats> towerStats;
  engine::Ref<UIGameplayTabManager> tabs;
  engine::Ref<UIBuffCooldownIcon> rubyBoostIcon;
  engine::Ref<UIBuffCooldownIcon> speedBoostIcon;
  engine::Ref<engine::GameObject> panelRoot;  // the tab screens' parent, for the in-run panels
};

// The run screen, "RunCanvas/RunScreen": "TopRow/CoinText" and "TopRow/RubyText", "TowerStats"
// (hit-point bar "HPBar", "HPText", "OffenseText", "DefenseText"), "BottomRow" ("StageText",
// "PhaseTimer", "KillEnemiesOverlay"), the boost icons "Boosts/RubyBoost" and "Boosts/SpeedBoost",
// and the tab bar "TabBar" ("OffenseTab", "DefenseTab", "UtilityTab") over the in-run panels under
// "Panels". `stageTextHost` is the object whose listener answers the stage announcement: the run
// loop creates it where the stage text's turn comes.
RunScreenObjects PlaceRunScreen(engine::Scene& scene, engine::GameObject& stageTextHost);
