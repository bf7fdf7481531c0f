/*
 * Picks a dungeon by looking at the tiles' buttons, enters it through the popup and steps the
 * fight until an end popup shows. The tile's index links the screen to the data: the same number
 * names the tile and selects the entry in the dungeon list, which gives the scene to wait for.
 * Damage comes from the foe's health, read while the dungeon scene is still up.
 */
#include "AutoplayDungeons.h"

#include "AutoplayHome.h"

#include <utility>
#include "modes/DamageChallengeBossEnemy.h"
#include "modes/DungeonData.h"
#include "modes/EnemyFactoryManager.h"
#include "modes/PlayerDungeonManager.h"
#include "modes/UIDungeonManager.h"
#include "profile/PlayerManager.h"

namespace {

constexpr const char* kDungeonsButton = "HomeCanvas/Sections/HomeScreen/DungeonsBtn";
constexpr const char* kTiles = "HomeCanvas/DungeonScreen/Tiles/Tile";
constexpr const char* kBackButton = "HomeCanvas/DungeonScreen/BackBtn";
constexpr const char* kPopupEnter = "HomeCanvas/DungeonScreen/InfoPopup/Content/Panel/EnterBtn";
constexpr const char* kVictoryHome = "DungeonCanvas/VictoryPopup/Content/Panel/HomeBtn";
constexpr const char* kDefeatHome = "DungeonCanvas/DefeatPopup/Content/Panel/HomeBtn";
constexpr float kScreenTimeout = 10.0f;

}  // namespace

AutoplayDungeons::Visit AutoplayDungeons::VisitDungeons() {
  Visit visit;
  const PlayerManager* profile = PlayerManager::instance.Get();
  const auto list = engine_.assets().Find<SODungeonList>(SODungeonList::kAssetId);
  if (!profile || !profile->playerDungeonManager || !list) return visit;
  if (!ui_.IsShown(kDungeonsButton) && !autoplay_home::OpenHomeTab(ui_, "Home", error_)) return visit;
  if (!ui_.IsShown(kDungeonsButton)) return visit;
  if (!Press(kDungeonsButton)) return visit;
  // An enter button that takes clicks on a tile without its lock is an open dungeon with a key left
  // (a locked tile's button stays interactable under the lock).
  std::string tile;
  // Stays -1 until a tile qualifies; the loop condition then stops at that first one.
  int chosen = -1;
  for (size_t i = 0; i < list->allDungeons.size() && chosen < 0; ++i) {
    // Tile names count from 0, so the third dungeon in the list is the one ending in Tile2.
    const std::string at = kTiles + std::to_string(i);
    if (ui_.IsInteractable(at + "/EnterBtn") && !ui_.IsShown(at + "/Locked")) chosen = static_cast<int>(i);
  }
  if (chosen < 0) {
    // Nothing to enter: the dungeon screen is already open and has to be closed again.
    Press(kBackButton);
    return visit;
  }
  tile = kTiles + std::to_string(chosen);
  // A press that fails leaves the screen closed behind it, so the visits after it find the hub.
  if (!Press(tile + "/EnterBtn")) {
    Press(kBackButton);
    return visit;
  }
  if (!ui_.WaitUntilShown(kPopupEnter, kScreenTimeout) || !Press(kPopupEnter)) return visit;
  const std::string scene = list->allDungeons[static_cast<size_t>(chosen)]->dungeonSceneID;
  if (!ui_.WaitUntil([&] { return engine_.ActiveScene().Name() == scene; }, kScreenTimeout)) return visit;
  engine_.StepFrames(2);  // the foe's first frame has set its level
  visit.entered = true;
  visit.dungeonId = list->allDungeons[static_cast<size_t>(chosen)]->id;
  const DamageChallengeBossEnemy* boss = DamageChallengeBossEnemy::instance.Get();
  // Full health before the fight, kept because the boss's own field falls: 1000 here and 250 at
  // the end give 750 damage.
  const double bossStart = boss ? boss->currentHealth : 0.0;

  engine_.StepUntil([&] { return ui_.IsShown(kVictoryHome) || ui_.IsShown(kDefeatHome); }, kMaxFightFrames);
  visit.victory = ui_.IsShown(kVictoryHome);
  if (const DamageChallengeBossEnemy* b = DamageChallengeBossEnemy::instance.Get()) visit.damage = bossStart - b->currentHealth;
  // A factory dungeon has its own health pair; when a factory exists, its figure replaces the
  // boss's.
  if (const EnemyFactoryManager* f = EnemyFactoryManager::instance.Get()) visit.damage = f->maxHealth - f->currHealth;
  if (!Press(visit.victory ? kVictoryHome : kDefeatHome)) return visit;
  ui_.WaitUntilShown(autoplay_home::kHomeTab, kScreenTimeout);
  return visit;
}
