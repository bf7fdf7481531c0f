/*
 * Builds the ultra weapon screen in code: the unlock button, the scrolling list, the choice window
 * and the templates for their rows and cards. Texts that depend on a weapon start empty and are
 * filled later by the components, which get references to them here. PlaceUltraScreen is the way
 * in; it connects the manager with the window, the templates and the events, and MakeWeaponRow and
 * MakePick are handed over as functions to be called when a row or card is wanted.
 */
#include "ultra/UltraScreen.h"

#include <string>

#include "core/EventWiring.h"
#include "core/PopupFrame.h"
#include "core/SharedFrameScene.h"
#include "core/UiClick.h"
#include "core/UiPalette.h"
#include "engine/ui/UIBuild.h"
#include "ultra/UIChooseUltraUpgradeWindow.h"
#include "ultra/UIUltraUpgradeContainer.h"
#include "ultra/UIUltraUpgradeManager.h"

namespace {

using namespace engine::ui;
using engine::Color;
using engine::GameObject;
using namespace ui_palette;
using ui_click::Call;

constexpr float kRowWidth = 1000;
constexpr float kHeaderHeight = 200;
constexpr float kStatHeight = 100;
constexpr float kStatGap = 12;
// Header, three stat rows each with a gap below, and 8 at the foot: 200 + 3 * 112 + 8 = 544. The 3
// must match the number of rows that MakeWeaponRow makes.
constexpr float kRowHeight = kHeaderHeight + 3 * (kStatHeight + kStatGap) + 8;
constexpr float kPickHeight = 250;

// An image that takes no clicks, so they reach the control underneath.
Image& Picture(GameObject& parent, std::string name, const RectDef& rect, std::string sprite, bool keepShape = true) {
  Image& image = MakeImage(parent, std::move(name), rect, std::move(sprite));
  image.raycastTarget = false;
  image.preserveAspect = keepShape;
  return image;
}

void MakeStatRow(GameObject& parent, int index, UIUltraUpgradeContainer& row) {
  // Row 1 starts at 200 + 112 = 312 and has a bottom inset of 544 - 312 - 100 = 132, which leaves
  // it exactly 100 high. Row 2 starts at 424 and ends 20 above the foot.
  const float top = kHeaderHeight + static_cast<float>(index) * (kStatHeight + kStatGap);
  GameObject& holder = Node(parent, "Stat" + std::to_string(index), FillInsets(20, 20, top, kRowHeight - top - kStatHeight));
  Panel(holder, "Back", Fill(), kRowShade, "panel_dark");
  auto& stat = holder.AddComponent<UIUltraWeaponStatContainer>();
  // The holder is 960 wide after its side insets. The name takes 30 to 430, the value 480 to 660
  // and the button 676 to 946, so a wider value would run into the button.
  stat.upgradeNameText = &Label(holder, "Name", "", Anchored(anchor::Left, 400, 80, 30, 0),
                                {.size = 38, .hAlign = HAlign::Left, .bold = true});
  stat.upgradeValueText = &Label(holder, "Value", "", Anchored(anchor::Left, 180, 80, 480, 0),
                                 {.size = 40, .color = kGain, .hAlign = HAlign::Left, .bold = true});
  Button& buy = MakeButton(holder, "BuyBtn", "", Anchored(anchor::Right, 270, 80, -14, 0),
                           Call(stat, &UIUltraWeaponStatContainer::PurchaseUpgradeClicked), {.sprite = "button_green"});
  stat.upgradeBtn = &buy;
  // The event through which a press with too few cores shows its message.
  stat.onMessageShow = GameEvent::Get(parent.GetEngine(), kMessageShowEvent);
  stat.upgradeCostText = &Label(buy.gameObject(), "Price", "", Fill(8), {.size = 40, .color = kDarkLabel, .bold = true});
  // Appended in index order, which SetContainer relies on when it numbers the stats by position.
  row.weaponStatContainers.emplace_back(&stat);
}

GameObject& MakeWeaponRow(engine::Scene& scene) {
  // The row has a fixed size, and the list that holds it does not stretch its rows to its own
  // width.
  GameObject& root = Node(scene, "WeaponRow", Sized(kRowWidth, kRowHeight));
  Panel(root, "Back", Fill(), kPanelShade, "panel_dark");
  auto& row = root.AddComponent<UIUltraUpgradeContainer>();
  // The backing takes no clicks, like the icon on top of it.
  Panel(root, "IconBack", Anchored(anchor::TopLeft, 160, 160, 24, -20), {0.24f, 0.28f, 0.45f, 1.0f}, "panel_light")
      .GetComponent<Image>()->raycastTarget = false;
  row.ultraWeaponIconImage = &Picture(root, "Icon", Anchored(anchor::TopLeft, 130, 130, 39, -35), "");
  row.ultraWeaponNameText = &Label(root, "Name", "", Anchored(anchor::TopLeft, 770, 64, 206, -18),
                                   {.size = 50, .color = kGold, .hAlign = HAlign::Left, .bold = true});
  // The name ends at 18 + 64 = 82 and this text runs from 86 to 186, so both stay inside the 200
  // of the header.
  row.ultraWeaponDescText = &Label(root, "Desc", "", Anchored(anchor::TopLeft, 770, 100, 206, -86),
                                   {.size = 32, .color = kMuted, .hAlign = HAlign::Left, .vAlign = VAlign::Top});
  for (int i = 0; i < 3; ++i) MakeStatRow(root, i, row);
  return root;
}

// Makes one card of the offer. SetWindow later names it after the weapon, fills it and hides its
// overlay.
GameObject& MakePick(engine::Scene& scene) {
  GameObject& root = Node(scene, "Pick", Sized(860, kPickHeight));
  root.AddComponent<Image>("panel_dark", kRowShade);
  auto& pick = root.AddComponent<UIChooseUltraContainer>();
  // Button and Image share the root, so the whole card is the click area; the icon and its backing
  // let clicks through to it.
  auto& button = root.AddComponent<Button>();
  button.onClick.AddFn(&button, Call(pick, &UIChooseUltraContainer::SelectUltraContainer));
  Panel(root, "IconBack", Anchored(anchor::Left, 170, 170, 30, 0), {0.24f, 0.28f, 0.45f, 1.0f}, "panel_light")
      .GetComponent<Image>()->raycastTarget = false;
  pick.ultraIconImage = &Picture(root, "Icon", Anchored(anchor::Left, 140, 140, 45, 0), "");
  pick.ultraNameText = &Label(root, "Name", "", Anchored(anchor::TopLeft, 600, 64, 230, -24),
                              {.size = 48, .color = kGold, .hAlign = HAlign::Left, .bold = true});
  // Ends at 92 + 140 = 232, inside the card's height of 250.
  pick.ultraDescText = &Label(root, "Desc", "", Anchored(anchor::TopLeft, 600, 140, 230, -92),
                              {.size = 32, .color = kMuted, .hAlign = HAlign::Left, .vAlign = VAlign::Top});
  // The negative inset lets the frame stand out by 6 on each side, 872 by 262 around a card of 860
  // by 250.
  GameObject& selected = Node(root, "Selected", Fill(-6));
  Picture(selected, "Frame", Fill(), "frame", false).color = kGold;
  Picture(selected, "Check", Anchored(anchor::TopRight, 70, 70, -14, -14), "checkmark");
  pick.selectedOverlay = &selected;
  // Hidden until UltraUpgradeChosen marks this card as the selected one.
  selected.SetActive(false);
  return root;
}

UIChooseUltraUpgradeWindow& PlaceChooseWindow(GameObject& parent, UIUltraUpgradeManager& manager) {
  GameObject& root = Node(parent, "ChooseWindow", Fill());
  auto& window = root.AddComponent<UIChooseUltraUpgradeWindow>();
  auto [content, panel] = PlacePopupFrame(root, {.panel = Centered(980, 1300), .shade = 0.65f});
  Label(panel, "Title", "CHOOSE A WEAPON", TopStrip(100, 40), {.size = 58, .bold = true});
  // The insets leave 980 - 120 = 860 across, the width of a card, and 1300 - 400 = 900 down. Three
  // cards with two gaps need 3 * 250 + 2 * 30 = 810, so they fit without scrolling, while a fourth
  // would not.
  window.chooseUltraContainersTransform =
      &MakeLayout(panel, "Offer", FillInsets(60, 60, 170, 230), {.spacing = {0, 30}, .stretchCross = false})
           .gameObject();
  window.chooseUltraContainerPrefab = MakePick;
  MakeButton(panel, "ConfirmBtn", "CONFIRM", Anchored(anchor::Bottom, 460, 130, 0, 60),
             Call(window, &UIChooseUltraUpgradeWindow::ConfirmUpgradeChosen),
             {.sprite = "button_green", .label = {.size = 56, .color = kDarkLabel, .bold = true}});
  MakeButton(panel, "CloseBtn", "", Anchored(anchor::TopRight, 100, 100, -24, -24),
             Call(window, &UIChooseUltraUpgradeWindow::CloseWithoutChoice), {.sprite = "close"});
  // The way back for the confirmed pick; without it, confirming would close the window and unlock
  // nothing.
  window.uiUltraUpgradeManager = &manager;
  BindPopupFrame(window, {content, panel});
  return window;
}

}  // namespace

UIUltraUpgradeManager& PlaceUltraScreen(GameObject& parent) {
  GameObject& root = Node(parent, "UltraWeapons", Fill());
  auto& manager = root.AddComponent<UIUltraUpgradeManager>();
  Label(root, "Title", "ULTRA WEAPONS", TopStrip(90, 20), {.size = 64, .color = kGold, .bold = true});
  // The unlock button stays clickable while the cores fall short, and its handler then sends the
  // message.
  Button& unlock = MakeButton(root, "UnlockBtn", "", Anchored(anchor::Top, 620, 150, 0, -125),
                              Call(manager, &UIUltraUpgradeManager::UnlockNewUltraWeapon), {.sprite = "button_yellow"});
  manager.unlockBtn = &unlock;
  manager.onMessageShow = GameEvent::Get(root.GetEngine(), kMessageShowEvent);
  // Label and price share the button's height of 150: the label spans 12 to 78 and the price 70 to
  // 136, each 66 high.
  manager.unlockLabelText = &Label(unlock.gameObject(), "Label", "UNLOCK WEAPON", FillInsets(10, 10, 12, 72),
                                   {.size = 44, .color = kDarkLabel, .bold = true});
  manager.unlockCostText = &Label(unlock.gameObject(), "Price", "", FillInsets(10, 10, 70, 14),
                                  {.size = 46, .color = kDarkLabel, .bold = true});
  // The manager keeps the object and not the text, because it only switches the hint on and off.
  manager.emptyListHint = &Label(root, "Hint", "Cores unlock ultra weapons: lasting powers that join every run.",
                                 FillInsets(120, 120, 420, 900), {.size = 42, .color = kMuted})
                               .gameObject();
  // Rows are parented to the content of the scroll view, not to the view itself, so that they move
  // with it.
  manager.upgradeContainerTransform = &ContentOf(MakeScrollView(
      root, "List", FillInsets(40, 40, 300, 10),
      {.sprite = "", .color = {0, 0, 0, 0}, .layout = {.spacing = {0, 24}, .stretchCross = false}}));
  manager.upgradeContainerPrefab = MakeWeaponRow;
  manager.uiChooseUpgradeWindow = &PlaceChooseWindow(root, manager);
  // The unlock event adds the new row, and the change of cores refreshes the button and every row.
  // What is missed while the screen is hidden is made up in the manager's OnEnable.
  Wire(root, "onUltraWeaponUnlocked", &manager, &UIUltraUpgradeManager::CreateUltraWeaponContainer);
  Wire(root, "onCoresRewarded", &manager, &UIUltraUpgradeManager::OnCoresChanged);
  return manager;
}
