/*
 * Leads the player from the list of dungeons to a dungeon scene. The manager builds one tile per
 * dungeon, and a tile shows either its keys or what unlocks it. Its enter button passes the tile
 * to the shared info popup, where the player moves through the levels reached so far. Entering
 * spends a key, stores the level in the profile and loads the scene through the loading scene.
 * Tile, popup and key store are tied together by the dungeon's index in allDungeons.
 */
#include "modes/UIDungeonManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/text/Format.h"
#include "modes/DungeonData.h"
#include "modes/PlayerDungeonManager.h"
#include "profile/PlayerManager.h"
#include "profile/PlayerTrackedStats.h"
#include "rewards/UIPlayerRewardContainer.h"

namespace {

// Null without a profile; the result is handed straight to IsReached.
const PlayerTrackedStats* Tracked() {
  const PlayerManager* profile = PlayerManager::instance.Get();
  return profile ? profile->playerTrackedStats.Get() : nullptr;
}

PlayerDungeonManager* Keys() {
  const PlayerManager* profile = PlayerManager::instance.Get();
  return profile ? profile->playerDungeonManager.Get() : nullptr;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// Index 0 with one key left gives "<sprite name=key0> 1/2". The 2 is written out here, so it has
// to follow kDailyKeys if that changes.
std::string DungeonKeysText(int dungeonIndex, int keys) {
  return engine::Format("<sprite name=key{0}> {1}/2", dungeonIndex, keys);
}

// Tiers count from 0 in the data and from 1 on screen, while the stage is shown as it is: tier
// index 0 and stage 20 read as tier 1, stage 20.
std::string DungeonReqText(int tierIndex, int stage) { return engine::Format("Tier {0}<br>Stage {1}", tierIndex + 1, stage); }

void UIDungeonManager::InititalizeDungeons() {
  if (!dungeonContainerPrefab) return;
  for (size_t i = 0; i < allDungeons.size(); ++i) {
    engine::GameObject& root = GetEngine().Instantiate(dungeonContainerPrefab, dungeonsTransform.Get());
    root.SetName("Tile" + std::to_string(i));  // one name per tile, so a script can tell them apart
    // The position in allDungeons becomes the key slot and the key icon's number, so reordering
    // the list would give the dungeons each other's saved keys. Earlier tiles are not removed, and
    // a second call would add another set.
    if (auto* tile = root.GetComponent<UIDungeonContainer>()) tile->SetContainer(allDungeons[i], this, static_cast<int>(i));
  }
}

void UIDungeonManager::OpenDungeonInfoPopup(UIDungeonContainer* dungeonContainer) {
  if (UIDungeonInfoPopup* popup = dungeonInfoPopup.Get()) popup->SetPopup(dungeonContainer);
}

void UIDungeonContainer::SetContainer(std::shared_ptr<SODungeonDatabase> database, UIDungeonManager* manager, int index) {
  dungeonManager = manager;
  dungeonDatabase = std::move(database);
  dungeonIndex = index;
  if (!dungeonDatabase || dungeonDatabase->dungeonData.empty()) return;
  // The first level's requirement stands for the whole dungeon; later levels are checked in the
  // popup.
  const SODungeonData& first = *dungeonDatabase->dungeonData.front();
  if (first.IsReached(Tracked())) {
    Show(lockedOverlay, false);
    if (auto* icon = dungeonIconImage.Get()) icon->sprite = dungeonDatabase->dungeonSprite;
    if (auto* title = dungeonTitleText.Get()) title->text = dungeonDatabase->dungeonName;
    const PlayerDungeonManager* keys = Keys();
    // A copy taken when the tile is filled. It drives the labels and buttons, while the actual
    // spending asks the key store again. Without a profile it is 0 and the button stays off.
    keysLeft = keys ? keys->KeysOf(index) : 0;
    if (auto* text = dungeonKeysText.Get()) text->text = DungeonKeysText(index, keysLeft);
    if (auto* button = enterDungeonBtn.Get()) button->interactable = keysLeft > 0;
  } else {
    Show(lockedOverlay, true);
    if (auto* text = lockedReqText.Get()) text->text = DungeonReqText(first.unlockTierIndexReq, first.unlockStageReq);
  }
}

void UIDungeonContainer::OnEnterButtonClicked() {
  if (UIDungeonManager* manager = dungeonManager.Get()) manager->OpenDungeonInfoPopup(this);
}

// Looks the dungeon up through the tile reference on each call, so a tile that is gone gives null
// and the popup's methods stop.
const SODungeonDatabase* UIDungeonInfoPopup::Dungeon() const {
  const UIDungeonContainer* tile = currDungeonContainer.Get();
  return tile ? tile->dungeonDatabase.get() : nullptr;
}

void UIDungeonInfoPopup::SetPopup(UIDungeonContainer* selectedContainer) {
  currDungeonContainer = selectedContainer;
  const SODungeonDatabase* dungeon = Dungeon();
  // A null container also ends here, because Dungeon then returns null; that makes the uses of
  // selectedContainer below valid.
  if (!dungeon || dungeon->dungeonData.empty()) return;
  const int keys = selectedContainer->keysLeft;
  if (auto* button = enterDungeonBtn.Get()) button->interactable = keys > 0;
  const PlayerTrackedStats* tracked = Tracked();
  // Picks the highest level in the unbroken run of reached ones, stopping at the first gap. With
  // levels 0 to 2 reached and 3 not, the popup opens on 2.
  for (size_t i = 0; i < dungeon->dungeonData.size(); ++i) {
    if (!dungeon->dungeonData[i]->IsReached(tracked)) break;
    currLevelIndex = static_cast<int>(i);
  }
  // An index kept from a dungeon with more levels must still name a level of this one.
  currLevelIndex = std::clamp(currLevelIndex, 0, static_cast<int>(dungeon->dungeonData.size()) - 1);
  if (auto* text = keysText.Get()) text->text = DungeonKeysText(selectedContainer->dungeonIndex, keys);
  SetLevelSelected(currLevelIndex);
  OpenWindow();
}

// Only draws the given level; currLevelIndex is left to the callers. An index out of range changes
// nothing on screen.
void UIDungeonInfoPopup::SetLevelSelected(int levelIndex) {
  const SODungeonDatabase* dungeon = Dungeon();
  if (!dungeon || levelIndex < 0 || levelIndex >= static_cast<int>(dungeon->dungeonData.size())) return;
  const SODungeonData& level = *dungeon->dungeonData[static_cast<size_t>(levelIndex)];
  if (auto* text = levelNameText.Get()) text->text = level.dungeonName;
  if (auto* image = dungeonImage.Get()) image->sprite = level.dungeonSprite;
  if (auto* text = dungeonDesc.Get()) text->text = level.dungeonDesc;
  if (auto* container = rewardContainer.Get(); container && !level.dungeonRewards.empty())
    container->SetRewardContainer(level.dungeonRewards.front());
  const int count = static_cast<int>(dungeon->dungeonData.size());
  // Three cases for the next button: usable when the next level is reached, shown but greyed out
  // under the lock with its requirement when not, and hidden on the last level. With 5 levels,
  // index 3 still looks at level 4, while index 4 takes the other branch and never reads past the
  // end.
  if (levelIndex < count - 1) {
    const SODungeonData& next = *dungeon->dungeonData[static_cast<size_t>(levelIndex + 1)];
    const bool reached = next.IsReached(Tracked());
    Show(nextLevelButton, true);
    if (engine::GameObject* button = nextLevelButton.Get())
      if (auto* b = button->GetComponent<engine::ui::Button>()) b->interactable = reached;
    Show(lockOverlay, !reached);
    if (auto* text = stageReqText.Get()) {
      text->gameObject().SetActive(!reached);
      text->text = DungeonReqText(next.unlockTierIndexReq, next.unlockStageReq);
    }
  } else {
    Show(nextLevelButton, false);
    Show(lockOverlay, false);
    if (auto* text = stageReqText.Get()) text->gameObject().SetActive(false);
  }
  if (auto* text = tierLevelText.Get()) text->text = engine::Format("Level {0}", levelIndex + 1);
  if (auto* prev = prevLevelButton.Get()) prev->interactable = levelIndex > 0;
}

void UIDungeonInfoPopup::IncreaseTier() {
  const SODungeonDatabase* dungeon = Dungeon();
  if (!dungeon) return;
  const int count = static_cast<int>(dungeon->dungeonData.size());
  // Guards the read of the following level below.
  if (currLevelIndex >= count - 1) return;
  // The index moves only onto a reached level, so a call made despite a greyed-out button just
  // redraws the current one.
  if (dungeon->dungeonData[static_cast<size_t>(currLevelIndex + 1)]->IsReached(Tracked())) ++currLevelIndex;
  SetLevelSelected(currLevelIndex);
}

void UIDungeonInfoPopup::DecreaseTier() {
  if (currLevelIndex <= 0) return;
  --currLevelIndex;
  SetLevelSelected(currLevelIndex);
}

void UIDungeonInfoPopup::EnterDungeonClicked() {
  const UIDungeonContainer* tile = currDungeonContainer.Get();
  const SODungeonDatabase* dungeon = Dungeon();
  PlayerDungeonManager* keys = Keys();
  // Tested at the click: a popup left open must not spend a key that is not there.
  if (!tile || !dungeon || !keys || keys->KeysOf(tile->dungeonIndex) <= 0) return;
  // Lowers and saves the key count before the scene loads, so the key stays spent even if the game
  // stops on the way.
  keys->UseDungeonKey(tile->dungeonIndex);
  // Kept in the profile because this popup belongs to the scene being left; the dungeon scene's
  // popups read the level back through SelectedDungeonLevel.
  keys->SetDungeonTier(currLevelIndex);
  if (PlayerManager* profile = PlayerManager::instance.Get()) profile->SetSceneToLoad(dungeon->dungeonSceneID);
  GetEngine().LoadScene("LoadScene");
}
