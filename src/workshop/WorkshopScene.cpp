/*
 * Builds the workshop screen in code: three tabbed columns, the gift popup and the info popup, all
 * connected to one UIMainUpgradeManager. PlaceWorkshop creates the columns empty and gives the
 * manager MakeTierPanel as its prefab, so tier panels are made when that function is called. Rows
 * reach the manager through events looked up by name, while the tab and claim buttons call their
 * targets directly.
 */
#include "workshop/WorkshopScene.h"

#include <array>
#include <string>

#include "core/EventWiring.h"
#include "core/PopupFrame.h"
#include "core/SharedFrameScene.h"
#include "core/UITabBtn.h"
#include "core/UITabManager.h"
#include "core/UiClick.h"
#include "core/UiPalette.h"
#include "engine/ui/UIBuild.h"
#include "hud/UpgradeRowLook.h"
#include "workshop/UIMainUpgradeManager.h"

namespace {

using namespace engine::ui;
using engine::Color;
using engine::GameObject;
using namespace ui_palette;
using ui_click::Call;

constexpr float kRowHeight = 120;
constexpr float kRowGap = 10;
// Four rows with a gap above, between and below them: 4 * 120 + 5 * 10 = 530.
constexpr float kPanelHeight = 4 * kRowHeight + 5 * kRowGap;

// The events are found by name, so these strings must match the declared ones; onFactoryUpgrade is
// declared in RegisterWorkshopModule.
void MakeRow(GameObject& holder) {
  GameObject& row = Node(holder, "Row", Fill());
  auto& container = row.AddComponent<UIMainUpgradeContainer>();
  BuildUpgradeRowLook(row, container);
  engine::Engine& e = holder.GetEngine();
  container.onFactoryUpgrade = GameEvent::Get(e, "onFactoryUpgrade");
  container.onUpgradeInfoShow = GameEvent::Get(e, "onUpgradeInfoShow");
  container.onMessageShow = GameEvent::Get(e, kMessageShowEvent);
}

GameObject& MakeTierPanel(engine::Scene& scene) {
  GameObject& root = Node(scene, "TierPanel", Sized(1000, kPanelHeight));
  Panel(root, "Back", Fill(), kPanelShade, "panel_dark");
  auto& panel = root.AddComponent<UIMainUpgradeTierContainer>();
  for (int i = 0; i < 4; ++i) {
    // Row 1 starts at 10 + 130 = 140 and has a bottom inset of 530 - 140 - 120 = 270; row 3 starts
    // at 400 and leaves the final gap of 10.
    const float top = kRowGap + static_cast<float>(i) * (kRowHeight + kRowGap);
    GameObject& holder = Node(root, "Row" + std::to_string(i), FillInsets(20, 20, top, kPanelHeight - top - kRowHeight));
    MakeRow(holder);
    // Stores the holder, not the "Row" node inside it, in order from top to bottom.
    panel.contentContainer.emplace_back(&holder);
  }

  // Covers the whole panel, rows included. Its title and price start empty, and the panel
  // component gets pointers to both so that it can fill them.
  GameObject& locked = Node(root, "Locked", Fill());
  Panel(locked, "Shade", Fill(), kLockShade, "panel_dark");
  MakeImage(locked, "Lock", Centered(110, 110, 0, 150), "lock");
  panel.unlockTierTitleText = &Label(locked, "Title", "", Centered(900, 80, 0, 40), {.size = 52, .bold = true});
  Button& unlock = MakeButton(locked, "UnlockBtn", "", Centered(420, 120, 0, -110),
                              Call(panel, &UIMainUpgradeTierContainer::UnlockUpgradeTier), {.sprite = "button_yellow"});
  panel.rubyUnlockCostText = &Label(unlock.gameObject(), "Price", "", Fill(10), {.size = 48, .color = kDarkLabel, .bold = true});
  panel.unlockBtn = &unlock;
  panel.onMessageShow = GameEvent::Get(scene.GetEngine(), kMessageShowEvent);
  panel.lockedOverlay = &locked;
  return root;
}

GameObject& PlaceGiftPopup(GameObject& parent, UIMainUpgradeManager& manager) {
  auto [root, panel] = PlacePopupFrame(parent, {.panel = Centered(860, 700), .content = "FreeRubies"});
  Label(panel, "Title", "WELCOME TO THE WORKSHOP", Anchored(anchor::Top, 740, 100, 0, -50), {.size = 46, .bold = true});
  Label(panel, "Text", "Spend rubies here on lasting upgrades. Here are some to start with!",
        FillInsets(60, 60, 170, 330), {.size = 40, .color = kMuted});
  MakeImage(panel, "Ruby", Centered(140, 140, 0, -70), "ruby");
  // The 50 is fixed label text, not read from the manager, so a change to the gift has to be made
  // here as well.
  MakeButton(panel, "ClaimBtn", "<sprite=2> 50", Anchored(anchor::Bottom, 420, 130, 0, 60),
             Call(manager, &UIMainUpgradeManager::ClaimFreeRubies),
             {.sprite = "button_green", .label = {.size = 54, .color = kDarkLabel, .bold = true}});
  // The popup starts hidden; the manager holds the returned root as firstTimeWorkshopPopup.
  root.SetActive(false);
  return root;
}

}  // namespace

UIMainUpgradeManager& PlaceWorkshop(GameObject& parent) {
  GameObject& root = Node(parent, "Workshop", Fill());
  auto& manager = root.AddComponent<UIMainUpgradeManager>();
  manager.upgradeDatabase = SOUpgradeDatabase::Loaded();
  // This assigns the function itself, so no tier panel exists yet when PlaceWorkshop returns.
  manager.tierContainerPrefab = MakeTierPanel;

  GameObject& columns = Node(root, "Columns", FillInsets(0, 0, 140, 0));
  GameObject& tabBar = Node(root, "Tabs", TopStrip(120, 10));
  auto& tabs = tabBar.AddComponent<UITabManager>();
  const std::array<std::pair<const char*, const char*>, 3> names{
      {{"Offense", "<sprite name=offense> OFFENSE"}, {"Defense", "<sprite name=defense> DEFENSE"},
       {"Utility", "<sprite name=utility> UTILITY"}}};
  // Same order as names above, since both are read with index i; the Utility tab fills
  // miningUpgradeContent.
  engine::Ref<GameObject>* contents[3] = {&manager.offenseUpgradeContent, &manager.defenseUpgradeContent,
                                          &manager.miningUpgradeContent};
  // The tabs are centred at -345, 0 and 345; at 320 wide, that leaves 25 between neighbours.
  float x = -345;
  for (size_t i = 0; i < names.size(); ++i) {
    GameObject& column = Node(columns, names[i].first, Fill());
    *contents[i] = &ContentOf(MakeScrollView(
        column, "List", FillInsets(40, 40, 0, 20),
        {.sprite = "", .color = {0, 0, 0, 0}, .layout = {.spacing = {0, 24}, .stretchCross = true}}));
    // Created without a click handler because the handler needs the UITabBtn, which can only be
    // added once the button's object exists.
    Button& button = MakeButton(tabBar, std::string(names[i].first) + "Tab", names[i].second, Centered(320, 100, x, 0),
                                {}, {.sprite = "tab", .label = {.size = 36, .bold = true}});
    auto& tab = button.gameObject().AddComponent<UITabBtn>();
    button.onClick.AddFn(&button, Call(tab, &UITabBtn::OnClick));
    tab.tabManager = &tabs;
    tab._theBtn = &button;
    tab.connectedScreen = &column;
    tabs.allTabBtns.push_back(&tab);
    // Leaves the first column, Offense, as the one open at the start. HideScreen comes after
    // connectedScreen is set, so the tab already knows its column.
    if (i > 0) tab.HideScreen();
    x += 345;
  }

  manager.upgradeInfoPopup = &PlaceUpgradeInfoPopup(root);
  manager.firstTimeWorkshopPopup = &PlaceGiftPopup(root, manager);
  // Connects the event that MakeRow gives each row to the manager, so rows need no pointer to it.
  // The name must be the same in both places.
  Wire(root, "onUpgradeInfoShow", &manager, &UIMainUpgradeManager::ShowUpgradeInfo);
  return manager;
}
