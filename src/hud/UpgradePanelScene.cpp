/*
 * Assembles the upgrade panel in the run scene: the manager, the tab screens' scroll lists, the
 * info popup and the event wiring. PlaceUpgradePanel only prepares the manager; the rows come
 * later, when its first frame calls InitUpgrades, which runs MakeRow per upgrade and puts the
 * results in the lists made here. Presses then travel by event, a price to the wallet and an
 * upgrade to the popup.
 */
#include "hud/UpgradePanelScene.h"

#include <string>

#include "battle/CharacterInventory.h"
#include "core/EventWiring.h"
#include "core/SharedFrameScene.h"
#include "core/UITabBtn.h"
#include "core/UITabManager.h"
#include "core/UiPalette.h"
#include "engine/ui/UIBuild.h"
#include "hud/UIRunScreen.h"
#include "hud/UIUpgradeManager.h"
#include "hud/UpgradeRowLook.h"

namespace {

using namespace engine::ui;
using engine::Color;
using engine::GameObject;
using namespace ui_palette;

// Sizes both the row and the list's cell, which must agree.
constexpr float kRowHeight = 130;

// InitUpgradeByType looks for the component on the returned root and would not list a row that had
// it deeper down.
GameObject& MakeRow(engine::Scene& scene) {
  GameObject& row = Node(scene, "UpgradeRow", Sized(980, kRowHeight));
  auto& container = row.AddComponent<UIGameplayUpgradeContainer>();
  BuildUpgradeRowLook(row, container);
  engine::Engine& e = scene.GetEngine();
  container.onPlayerCoinRemove = GameEvent::Get(e, "onPlayerCoinRemove");
  container.onUpgradeLevel = GameEvent::Get(e, "onUpgradeLevel");
  container.onUpgradeInfoShow = GameEvent::Get(e, "onUpgradeInfoShow");
  return row;
}

// The tab screen's title and the scroll list that holds its rows.
GameObject& ListIn(GameObject& screen, const char* title) {
  Label(screen, "Title", title, TopStrip(80, 10), {.size = 48, .color = kMuted, .bold = true});
  ScrollRect& list = MakeScrollView(screen, "List", FillInsets(30, 30, 100, 30),
                                    {.sprite = "", .color = {0, 0, 0, 0},
                                     .layout = {.spacing = {0, 14}, .childSize = {0, kRowHeight}, .stretchCross = true}});
  return ContentOf(list);
}

UIUpgradeInfoPopup& PlaceInfoPopup(engine::Scene& scene) {
  GameObject& canvas = MakeCanvas(scene, "UpgradeInfoCanvas", {.sortOrder = 40});
  UIUpgradeInfoPopup& popup = PlaceUpgradeInfoPopup(canvas);
  // The cast picks the overload that takes a Box; the bare name could mean either one and would
  // not compile.
  Wire(popup.gameObject(), "onUpgradeInfoShow", &popup,
       static_cast<void (UIUpgradeInfoPopup::*)(const engine::Box&)>(&UIUpgradeInfoPopup::SetUpgradesToShow));
  return popup;
}

}  // namespace

UIUpgradeManager& PlaceUpgradePanel(engine::Scene& scene, const RunScreenObjects& runScreen, CharacterInventory& wallet) {
  // panelRoot and tabs are used without a null test, so the run screen must be built first.
  GameObject& panels = *runScreen.panelRoot.Get();
  auto& manager = panels.AddComponent<UIUpgradeManager>();
  manager.upgradeDatabase = SOUpgradeDatabase::Loaded();
  manager.gameplayUpgradeContainer = MakeRow;
  const char* titles[3] = {"Offense", "Defense", "Utility"};
  engine::Ref<GameObject>* contents[3] = {&manager.towerOffenseScrollContent, &manager.towerDefenseScrollContent,
                                          &manager.utilityScrollContent};
  const auto& tabs = runScreen.tabs->allTabBtns;
  // Paired by position: the first tab gets the offense rows, so the tab order must match titles
  // and contents.
  for (size_t i = 0; i < 3 && i < tabs.size(); ++i)
    if (GameObject* screen = tabs[i]->connectedScreen.Get()) *contents[i] = &ListIn(*screen, titles[i]);
  manager.onGameplayMessageShown = GameEvent::Get(scene.GetEngine(), kMessageShowEvent);

  Wire(panels, "onStageNumIncreased", &manager, &UIUpgradeManager::OnStageIncreased);
  // The event name is the one MakeRow gives its rows; a price of 40 arrives as -40.
  Wire(panels, "onPlayerCoinRemove", &wallet, &CharacterInventory::ChangeCoins);
  PlaceInfoPopup(scene);
  return manager;
}
