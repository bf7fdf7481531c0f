/*
 * Builds the lab's object tree in code and hands the created widgets to the components that will
 * fill them. PlaceLab creates the manager first, because the rest is tied to it during the build:
 * the slot panels keep a pointer to it, and the choice window's builder stores its four list
 * contents in it. Texts that depend on the player's progress start empty. Presses go to a method
 * of the panel, entry, tab or window that owns the button. Research entries are not placed here;
 * the manager receives the function that makes one.
 */
#include "workshop/LabScene.h"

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
#include "progression/SOResearchDatabase.h"
#include "services/RewardedAdContainer.h"
#include "workshop/UIChooseResearchWindow.h"
#include "workshop/UIResearchContainer.h"
#include "workshop/UIResearchInProgressContainer.h"
#include "workshop/UIResearchManager.h"

namespace {

using namespace engine::ui;
using engine::Color;
using engine::GameObject;
using namespace ui_palette;

constexpr Color kTime{1.0f, 0.85f, 0.4f, 1.0f};
constexpr float kSlotWidth = 1000;
constexpr float kSlotHeight = 200;
constexpr float kEntryHeight = 150;

// Wires a button to a member of a component through a handle, with the click sound.
template <class T>
void OnClickOf(Button& button, T& target, void (T::*method)()) {
  button.onClick.AddFn(&button, ui_click::Call(target, method));
}

// Serves as the manager's entry prefab, so it builds under a bare scene with no parent. The labels
// stay empty until SetContainer fills them, and a click does nothing until
// AssignChooseResearchManager has given the entry its window.
GameObject& MakeResearchEntry(engine::Scene& scene) {
  GameObject& root = Node(scene, "Entry", Sized(960, kEntryHeight));
  auto& entry = root.AddComponent<UIResearchContainer>();
  Panel(root, "Back", Fill(), kRowShade, "panel_dark");
  entry.researchName = &Label(root, "Name", "", Anchored(anchor::TopLeft, 430, 54, 24, -14),
                              {.size = 40, .hAlign = HAlign::Left, .wrap = false, .bold = true});
  entry.timeReq = &Label(root, "Time", "", Anchored(anchor::TopRight, 220, 50, -280, -16),
                         {.size = 32, .color = kTime, .wrap = false});
  entry.researchLevel = &Label(root, "Level", "", Anchored(anchor::BottomLeft, 200, 50, 24, 16),
                               {.size = 34, .color = kMuted, .hAlign = HAlign::Left, .wrap = false});
  entry.researchValue = &Label(root, "Value", "", Anchored(anchor::BottomLeft, 440, 50, 230, 16),
                               {.size = 34, .color = kGain, .hAlign = HAlign::Left, .wrap = false});
  Button& choose = MakeButton(root, "ChooseBtn", "", Anchored(anchor::Right, 240, 104, -20, 0), {},
                              {.sprite = "button_green"});
  OnClickOf(choose, entry, &UIResearchContainer::ContainerClicked);
  entry.chooseResearchBtn = &choose;
  // The button is made with an empty caption and gets this label as a child instead, so the entry
  // holds a reference to the text and can write the price into it.
  entry.rubyCost = &Label(choose.gameObject(), "Label", "", Fill(10), {.size = 40, .color = kDarkLabel, .bold = true});
  return root;
}

// Builds three state nodes, Free, Busy and Locked, that fill the same rectangle, and gives the
// panel a reference to each so that it can switch between them. The manager must outlive this
// call, as the panel points back to it.
UIResearchInProgressContainer& MakeSlotPanel(GameObject& slots, UIResearchManager& manager, int index) {
  GameObject& root = Node(slots, "Slot" + std::to_string(index), Sized(kSlotWidth, kSlotHeight));
  auto& panel = root.AddComponent<UIResearchInProgressContainer>();
  panel.researchManager = &manager;
  // Counted from zero, like the node name; the visible title adds one, so index 0 is "Slot0" in
  // the tree and "Lab 1" on screen.
  panel.containerIndex = index;
  Panel(root, "Back", Fill(), kRowShade, "panel_dark");

  GameObject& free = Node(root, "Free", Fill());
  Label(free, "Hint", "Free lab slot", Anchored(anchor::Left, 300, 60, 24, -30),
        {.size = 36, .color = kMuted, .hAlign = HAlign::Left});
  Button& choose = MakeButton(free, "ChooseBtn", "START RESEARCH", Anchored(anchor::Right, 520, 120, -30, 0), {},
                              {.sprite = "button_green", .label = {.size = 46, .color = kDarkLabel, .bold = true}});
  OnClickOf(choose, panel, &UIResearchInProgressContainer::OnClick);
  panel.unlockedContentContainer = &free;

  GameObject& busy = Node(root, "Busy", Fill());
  // Starts at 190 to stay clear of the slot title, which shares this line and runs from 24 to 184
  // (offset 24 plus width 160). A wider title needs this offset moved as well.
  panel.researchName = &Label(busy, "Name", "", Anchored(anchor::TopLeft, 440, 56, 190, -14),
                              {.size = 42, .hAlign = HAlign::Left, .wrap = false, .bold = true});
  panel.researchLevel = &Label(busy, "Level", "", Anchored(anchor::TopLeft, 220, 50, 24, -78),
                               {.size = 36, .color = kMuted, .hAlign = HAlign::Left, .wrap = false});
  panel.valueText = &Label(busy, "Value", "", Anchored(anchor::TopLeft, 380, 50, 250, -78),
                           {.size = 36, .color = kGain, .hAlign = HAlign::Left, .wrap = false});
  Slider& bar = MakeSlider(busy, "Progress", Anchored(anchor::BottomLeft, 606, 48, 24, 22),
                           {.fillColor = {0.45f, 0.8f, 1.0f, 1.0f}});
  panel.progressSlider = &bar;
  // A child of the bar itself, so the text stays centred on the bar wherever the bar is placed.
  panel.timeLeftText = &Label(bar.gameObject(), "TimeLeft", "", Fill(), {.size = 32, .bold = true});
  Button& rush = MakeButton(busy, "RushBtn", "", Anchored(anchor::TopRight, 330, 100, -24, -18), {},
                            {.sprite = "button_yellow"});
  OnClickOf(rush, panel, &UIResearchInProgressContainer::RushClicked);
  panel.rushCostText = &Label(rush.gameObject(), "Label", "", Fill(10), {.size = 40, .color = kDarkLabel, .bold = true});
  panel.rushBtn = &rush;
  panel.onMessageShow = GameEvent::Get(root.GetEngine(), kMessageShowEvent);
  // Fits exactly below the rush button in the 200 high slot: that one covers 18 to 118 from the
  // top, and this one, 64 high and 18 above the bottom edge, covers 118 to 182. Making either
  // taller makes them overlap.
  Button& ad = MakeButton(busy, "AdBtn", "<sprite name=ad> FREE RUSH", Anchored(anchor::BottomRight, 330, 64, -24, 18), {},
                          {.sprite = "button_blue", .label = {.size = 32, .color = kDarkLabel, .bold = true}});
  OnClickOf(ad, panel, &UIResearchInProgressContainer::RushWithAdClicked);
  // The free rush is a reward offer: the press checks the day's count, the offer pays the rush.
  ad.gameObject().AddComponent<RewardedAdContainer>().onRewardEvents.Add(
      &panel, &UIResearchInProgressContainer::OnRushAdCompleted);
  panel.rushWithAdBtn = &ad;
  panel.inProgressContainer = &busy;
  // Busy and Locked are both switched off after being built and Free is left on, so a new panel
  // reads as a free slot until its state is set.
  busy.SetActive(false);

  GameObject& locked = Node(root, "Locked", Fill());
  // Built before the lock picture and the hint, since later siblings are drawn over earlier ones
  // and the shade would otherwise cover them.
  Panel(locked, "Shade", Fill(), kLockShade, "panel_dark");
  MakeImage(locked, "Lock", Anchored(anchor::Left, 90, 90, 200, 0), "lock");
  Label(locked, "Hint", "NEW LAB SLOT", Anchored(anchor::Left, 300, 70, 310, 0),
        {.size = 40, .color = kMuted, .hAlign = HAlign::Left, .bold = true});
  Button& unlock = MakeButton(locked, "UnlockBtn", "", Anchored(anchor::Right, 330, 110, -30, 0), {},
                              {.sprite = "button_yellow"});
  OnClickOf(unlock, panel, &UIResearchInProgressContainer::OnPurchaseResearchSlotClicked);
  panel.gemCostText = &Label(unlock.gameObject(), "Label", "", Fill(10), {.size = 46, .color = kDarkLabel, .bold = true});
  panel.unlockBtn = &unlock;
  panel.lockedOverlay = &locked;
  locked.SetActive(false);

  // Last, so the title reads over the locked overlay too.
  panel.labTitle = &Label(root, "Title", "Lab " + std::to_string(index + 1), Anchored(anchor::TopLeft, 160, 56, 24, -14),
                          {.size = 40, .color = kTime, .hAlign = HAlign::Left, .bold = true});
  return panel;
}

// Builds the popup and its four tabbed lists. Besides returning the window, it fills the manager's
// four content references, so the manager has nowhere to put research entries before this has run.
UIChooseResearchWindow& PlaceChooseWindow(GameObject& parent, UIResearchManager& manager) {
  GameObject& root = Node(parent, "ChooseResearch", Fill());
  auto& window = root.AddComponent<UIChooseResearchWindow>();
  window.onMessageShow = GameEvent::Get(root.GetEngine(), kMessageShowEvent);
  auto [content, panel] = PlacePopupFrame(root, {.panel = FillInsets(20, 20, 10, 10)});
  Label(panel, "Title", "CHOOSE RESEARCH", TopStrip(90, 24), {.size = 54, .bold = true});
  Button& close = MakeButton(panel, "CloseBtn", "X", Anchored(anchor::TopRight, 90, 90, -24, -24), {},
                             {.sprite = "button_red", .label = {.size = 48, .color = kDarkLabel, .bold = true}});
  // The base class is named explicitly because the method pointer belongs to UIWindow while the
  // window is a derived type, and the two would give conflicting deductions for T. CloseWindow is
  // virtual, so the press still reaches the override that sets closing_.
  OnClickOf<UIWindow>(close, window, &UIWindow::CloseWindow);

  GameObject& lists = Node(panel, "Lists", FillInsets(20, 20, 250, 30));
  // The tab strip covers 130 to 230 from the panel's top, which is why the lists above are inset
  // by 250. Move one and the other has to follow.
  GameObject& tabBar = Node(panel, "Tabs", TopStrip(100, 130));
  auto& tabs = tabBar.AddComponent<UITabManager>();
  // The first text names the list node and, with "Tab" added, the button node; the second is the
  // caption the player sees. Changing a first text changes the paths by which the nodes are found.
  const std::array<std::pair<const char*, const char*>, 4> names{{{"Main", "MAIN"},
                                                                 {"Offense", "<sprite name=offense>OFFENSE"},
                                                                 {"Defense", "<sprite name=defense>DEFENSE"},
                                                                 {"Utility", "<sprite name=utility>UTILITY"}}};
  // Runs parallel to names: index i picks both the tab and the manager field that receives its
  // list. Reordering one array alone would put, say, offense research under the defense tab.
  engine::Ref<GameObject>* contents[4] = {&manager.mainResearchContainerContent, &manager.offenseResearchContainerContent,
                                          &manager.defenseResearchContainerContent,
                                          &manager.utilityResearchContainerContent};
  // Centre of the first of four tabs set 242 apart: 1.5 x 242 = 363 left of the middle, giving
  // -363, -121, 121 and 363. With a width of 232 that leaves gaps of 10. A fifth tab would need a
  // start of -484.
  float x = -363;
  for (size_t i = 0; i < names.size(); ++i) {
    GameObject& column = Node(lists, names[i].first, Fill());
    *contents[i] = &ContentOf(MakeScrollView(
        column, "List", Fill(), {.sprite = "", .color = {0, 0, 0, 0}, .layout = {.spacing = {0, 16}, .stretchCross = true}}));
    Button& button = MakeButton(tabBar, std::string(names[i].first) + "Tab", names[i].second, Centered(232, 96, x, 0),
                                {}, {.sprite = "tab", .label = {.size = 32, .bold = true}});
    auto& tab = button.gameObject().AddComponent<UITabBtn>();
    OnClickOf(button, tab, &UITabBtn::OnClick);
    tab.tabManager = &tabs;
    tab._theBtn = &button;
    tab.connectedScreen = &column;
    tabs.allTabBtns.push_back(&tab);
    // Leaves the Main list as the one showing; the columns all fill the same area, so the others
    // would be drawn on top of it.
    if (i > 0) tab.HideScreen();
    x += 242;
  }

  // Gives the window the content and panel nodes that PlacePopupFrame returned, once the popup's
  // contents are complete.
  BindPopupFrame(window, {content, panel});
  return window;
}

}  // namespace

// Creates the manager, the slot panels and the choice window, and links them. It fills no entries
// and reads no progress; that waits for InitResearch.
UIResearchManager& PlaceLab(GameObject& parent) {
  GameObject& root = Node(parent, "Lab", Fill());
  auto& manager = root.AddComponent<UIResearchManager>();
  manager.researchDatabase = SOResearchDatabase::Loaded();
  manager.researchContainerPrefab = MakeResearchEntry;

  Label(root, "Title", "RESEARCH LAB", TopStrip(100, 16), {.size = 64, .color = kTime, .bold = true});
  GameObject& slots = Node(root, "Slots", FillInsets(40, 40, 140, 0));
  // A slot takes 220 of the column's height, 200 of its own plus the spacing of 20, so a higher
  // slot count needs that much more room for each one added.
  AddLayout(slots, {.spacing = {0, 20}, .stretchCross = true});
  for (int i = 0; i < PlayerResearchManager::kSlotCount; ++i) {
    UIResearchInProgressContainer& panel = MakeSlotPanel(slots, manager, i);
    // Appended in index order, so a panel's position in this list equals its containerIndex.
    manager.researchProgressContainers.emplace_back(&panel);
    // Shown by the lab once it reaches them: usable, or the first one for sale.
    if (i > 0) panel.gameObject().SetActive(false);
  }

  // Placed after the slots, so the open window is drawn over them.
  manager.chooseResearchManager = &PlaceChooseWindow(root, manager);
  // Connects the event by its name, so the text here must match the name under which it is fired.
  Wire(root, "onResearchAssigned", &manager, &UIResearchManager::OnResearchAssigned);
  return manager;
}
