#pragma once
#include <memory>

#include "core/UIWindow.h"
#include "engine/ui/Text.h"

class SODungeonDatabase;
class SODungeonData;
class UIPlayerRewardContainer;
class UIBossChallengeDefeatPopup;

// The victory popup of a dungeon scene. The level's first reward is granted here, once, in one save
// batch, the moment the fight is won: the key is already spent, so a game that stopped on the popup
// must not lose the prize. Home only leaves. Later kill announcements leave an open popup alone.
class UIBossChallengeVictoryPopup : public UIWindow {
 public:
  std::shared_ptr<SODungeonDatabase> dungeonDatabase;
  std::shared_ptr<SODungeonData> dungeonData;
  engine::Ref<engine::ui::Text> bossDefeatedText;
  engine::Ref<UIPlayerRewardContainer> rewardContainer;
  engine::Ref<UIBossChallengeDefeatPopup> defeatPopup;  // a lost fight stays lost
  bool isRewardGranted = false;

  void SetPopup();
  void OnHomeButtonClicked();
};

// The defeat popup: opened by the tower's fall, unless the fight was already won.
class UIBossChallengeDefeatPopup : public UIWindow {
 public:
  std::shared_ptr<SODungeonDatabase> dungeonDatabase;
  std::shared_ptr<SODungeonData> dungeonData;
  engine::Ref<engine::ui::Text> bossDefeatedText;
  engine::Ref<UIBossChallengeVictoryPopup> victoryPopup;
  bool hasOpened = false;

  void SetPopup();
  void OnHomeButtonClicked();
};

// The level a dungeon scene plays: the chosen level index, clamped to the dungeon's levels.
std::shared_ptr<SODungeonData> SelectedDungeonLevel(const SODungeonDatabase* dungeon);
