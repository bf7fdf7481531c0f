#pragma once
#include <memory>
#include <vector>

#include "battle/ObjectTemplate.h"
#include "core/UIWindow.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class SODungeonDatabase;
class UIDungeonInfoPopup;
class UIPlayerRewardContainer;

// The dungeon screen of the home scene: one tile per dungeon, built once per home start.
class UIDungeonManager : public engine::Component {
 public:
  std::vector<std::shared_ptr<SODungeonDatabase>> allDungeons;  // tile order = dungeon index
  ObjectTemplate dungeonContainerPrefab;                         // a UIDungeonContainer on its root
  engine::Ref<engine::GameObject> dungeonsTransform;
  engine::Ref<UIDungeonInfoPopup> dungeonInfoPopup;

  void InititalizeDungeons();
  void OpenDungeonInfoPopup(class UIDungeonContainer* dungeonContainer);
};

// One dungeon's tile: its keys and its button while its first level is reached, else its lock.
class UIDungeonContainer : public engine::Component {
 public:
  engine::Ref<UIDungeonManager> dungeonManager;
  std::shared_ptr<SODungeonDatabase> dungeonDatabase;
  int dungeonIndex = 0;
  int keysLeft = 0;  // stays 0 on a locked tile
  engine::Ref<engine::ui::Image> dungeonIconImage;
  engine::Ref<engine::ui::Text> dungeonKeysText;
  engine::Ref<engine::ui::Text> dungeonTitleText;
  engine::Ref<engine::ui::Button> enterDungeonBtn;
  engine::Ref<engine::GameObject> lockedOverlay;
  engine::Ref<engine::ui::Text> lockedReqText;

  void SetContainer(std::shared_ptr<SODungeonDatabase> database, UIDungeonManager* manager, int index);
  void OnEnterButtonClicked();
};

// The level popup of a dungeon: shows a level, steps to the next reached one and enters.
class UIDungeonInfoPopup : public UIWindow {
 public:
  engine::Ref<UIDungeonContainer> currDungeonContainer;
  int currLevelIndex = 0;  // kept between openings
  engine::Ref<engine::ui::Text> levelNameText;
  engine::Ref<engine::ui::Image> dungeonImage;
  engine::Ref<engine::ui::Text> dungeonDesc;
  engine::Ref<engine::ui::Text> tierLevelText;
  engine::Ref<UIPlayerRewardContainer> rewardContainer;
  engine::Ref<engine::ui::Text> keysText;
  engine::Ref<engine::ui::Button> enterDungeonBtn;
  engine::Ref<engine::GameObject> lockOverlay;
  engine::Ref<engine::GameObject> nextLevelButton;
  engine::Ref<engine::ui::Button> prevLevelButton;  // not interactable at the first level
  engine::Ref<engine::ui::Text> stageReqText;

  void SetPopup(UIDungeonContainer* selectedContainer);
  void SetLevelSelected(int levelIndex);
  void IncreaseTier();
  void DecreaseTier();
  void EnterDungeonClicked();

 private:
  const SODungeonDatabase* Dungeon() const;
};

// "<sprite name=key{0}> {1}/2": the keys of a dungeon with its inline key picture.
std::string DungeonKeysText(int dungeonIndex, int keys);
// "Tier {0}<br>Stage {1}": a level's requirement, the tier counted from 1.
std::string DungeonReqText(int tierIndex, int stage);
