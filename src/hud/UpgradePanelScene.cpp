#include "hud/UpgradePanelScene.h"

#include <string>

#include "battle/CharacterInventory.h"
#include "core/EventWiring.h"
#include "core/SharedFrameScene.h"
#include "core/UITabBtn.h"
#include "core/UITabManager.h"
#include "engine/ui/UIBuild.h"
#include "hud/UIRunScreen.h"
#include "hud/UIUpgradeManager.h"

namespace {

using namespace engine::ui;
using engine::Color;
using engine::GameObject;

constexpr Color kRowShade{0.16f, 0.19f, 0.32f, 1.0f};
constexpr Color kMuted{0.72f, 0.77f, 0.92f, 1.0f};
constexpr Color kDarkLabel{0.08f, 0.09f, 0.16f, 1.0f};
constexpr float kRowHeight = 130;

GameObject& MakeRow(engine::Scene& scene) {
  GameObject& row = Node(scene, "UpgradeRow", Sized(980, kRowHeight));
  Panel(row, "Back", Fill(), kRowShade, "panel_dark");
  auto& container = row.AddComponent<UIGameplayUpgradeContainer>();
  container.titleText = &Label(row, "Title", "", Anchored(anchor::TopLeft, 520, 64, 30, -8),
                               {.size = 40, .hAlign = HAlign::Left, .bold = true});
  container.valueText = &Label(row, "Value", "", Anchored(anchor::BottomLeft, 520, 52, 30, 10),
                               {.size = 38, .color = {0.55f, 0.95f, 0.6f, 1.0f}, .hAlign = HAlign::Left});
  const engine::Ref<UIGameplayUpgradeContainer> self = &container;
  Button& buy = MakeButton(row, "BuyBtn", "", Anchored(anchor::Right, 300, 100, -20, 0),
                           [self] {
                             if (auto* r = self.Get()) {
                               PlayUISound("Click");
                               r->UpgradeClicked();
                             }
                           },
                           {.sprite = "button_green"});
  container.upgradeBtn = &buy;
  container.costText = &Label(buy.gameObject(), "Label", "", Fill(10), {.size = 42, .color = kDarkLabel, .bold = true});
  MakeButton(row, "InfoBtn", "i", Anchored(anchor::Right, 70, 70, -340, 0),
             [self] {
               if (auto* r = self.Get()) r->InfoButtonClicked();
             },
             {.sprite = "button_blue", .label = {.size = 40, .color = kDarkLabel, .bold = true}});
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
  GameObject& root = Node(canvas, "UpgradeInfo", Fill());
  auto& popup = root.AddComponent<UIUpgradeInfoPopup>();
  GameObject& content = Node(root, "Content", Fill());
  Panel(content, "Shade", Fill(), {0, 0, 0, 0.6f}, "white");
  GameObject& panel = Panel(content, "Panel", Centered(860, 620), Color::White(), "panel");
  popup.upgradeName = &Label(panel, "Name", "", TopStrip(110, 40), {.size = 56, .bold = true});
  popup.upgradeDesc = &Label(panel, "Desc", "", FillInsets(50, 50, 170, 200), {.size = 40, .color = kMuted});
  const engine::Ref<UIUpgradeInfoPopup> self = &popup;
  MakeButton(panel, "CloseBtn", "OK", Anchored(anchor::Bottom, 360, 120, 0, 50),
             [self] {
               PlayUISound("Click");
               if (auto* p = self.Get()) p->CloseWindow();
             },
             {.sprite = "button_blue", .label = {.size = 50, .color = kDarkLabel, .bold = true}});
  popup.contentContainer = &content;
  popup.BindAnimator(AddWindowAnimator(panel));
  content.SetActive(false);
  Wire(root, "onUpgradeInfoShow", &popup,
       static_cast<void (UIUpgradeInfoPopup::*)(const engine::Box&)>(&UIUpgradeInfoPopup::SetUpgradesToShow));
  return popup;
}

}  // namespace

UIUpgradeManager& PlaceUpgradePanel(engine::Scene& scene, const RunScreenObjects& runScreen, CharacterInventory& wallet) {
  GameObject& panels = *runScreen.panelRoot.Get();
  auto& manager = panels.AddComponent<UIUpgradeManager>();
  manager.upgradeDatabase = SOUpgradeDatabase::Loaded();
  manager.gameplayUpgradeContainer = MakeRow;
  const char* titles[3] = {"Offense", "Defense", "Utility"};
  engine::Ref<GameObject>* contents[3] = {&manager.towerOffenseScrollContent, &manager.towerDefenseScrollContent,
                                          &manager.utilityScrollContent};
  const auto& tabs = runScreen.tabs->allTabBtns;
  for (size_t i = 0; i < 3 && i < tabs.size(); ++i)
    if (GameObject* screen = tabs[i]->connectedScreen.Get()) *contents[i] = &ListIn(*screen, titles[i]);
  manager.onGameplayMessageShown = GameEvent::Get(scene.GetEngine(), kMessageShowEvent);

  Wire(panels, "onStageNumIncreased", &manager, &UIUpgradeManager::OnStageIncreased);
  Wire(panels, "onPlayerCoinRemove", &wallet, &CharacterInventory::ChangeCoins);
  PlaceInfoPopup(scene);
  return manager;
}
