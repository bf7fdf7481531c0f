/*
 * Builds the run's display under one root: counters, tower ratings, boost icons, stage row and tab
 * bar. Each block creates its nodes and stores them in the fields of a view component, and the
 * component goes into the returned struct for the builders that follow. The events are wired last,
 * when all the views exist, and from then on they drive the texts, bars and icons. The tab screens
 * are created empty here and start hidden.
 */
#include "hud/RunScreenScene.h"

#include <array>
#include <string>

#include "core/EventWiring.h"
#include "core/SharedFrameScene.h"
#include "core/UITabBtn.h"
#include "core/UiClick.h"
#include "core/UiPalette.h"
#include "engine/ui/UIBuild.h"
#include "hud/UIRunScreen.h"

namespace {

using namespace engine::ui;
using engine::Color;
using engine::GameObject;
using namespace ui_palette;
using ui_click::Call;

// Lower than the game-over canvas at 50, which has to cover this one.
constexpr int kRunScreenSortOrder = 10;

// Returns the label, not its box. The box takes the name with "Box" added, so "CoinText" sits
// inside "CoinTextBox".
Text& Counter(GameObject& parent, const char* name, const char* icon, const RectDef& rect, Color color) {
  GameObject& box = Panel(parent, std::string(name) + "Box", rect, kBarShade, "panel_solid");
  MakeImage(box, "Icon", Anchored(anchor::Left, 64, 64, 22, 0), icon);
  // The icon ends at 22 + 64 = 86, so the left inset of 104 keeps the number 18 clear of it.
  return Label(box, name, "0", FillInsets(104, 16, 0, 0), {.size = 52, .color = color, .hAlign = HAlign::Left, .bold = true});
}

// The icon is returned switched off, so the listener that turns it on has to sit on another object
// that stays active.
UIBuffCooldownIcon& BoostIcon(GameObject& parent, const char* name, const char* sprite, float x) {
  GameObject& node = Node(parent, name, Anchored(anchor::Left, 110, 110, x, 0));
  MakeImage(node, "Icon", Fill(), sprite);
  auto& icon = node.AddComponent<UIBuffCooldownIcon>();
  icon.cooldownSlider = &MakeSlider(node, "Cooldown", BottomStrip(16, -22), {.fillColor = {0.4f, 0.9f, 1.0f, 1.0f}});
  node.SetActive(false);  // shown by its boost event
  return icon;
}

}  // namespace

// The caller supplies stageTextHost because the order of listeners on the stage event matters; the
// other listeners sit on nodes made here.
RunScreenObjects PlaceRunScreen(engine::Scene& scene, GameObject& stageTextHost) {
  RunScreenObjects out;
  GameObject& canvas = MakeCanvas(scene, "RunCanvas", {.sortOrder = kRunScreenSortOrder});
  GameObject& root = Node(canvas, "RunScreen", Fill());

  // Coins and rubies of the run.
  GameObject& top = Node(root, "TopRow", TopStrip(110, 30));
  auto& topRow = top.AddComponent<UITopRowManager>();
  topRow.playerCoinText = &Counter(top, "CoinText", "coin", Anchored(anchor::Left, 330, 100, 195, 0), {1.0f, 0.88f, 0.3f, 1});
  topRow.playerRubyText = &Counter(top, "RubyText", "ruby", Anchored(anchor::Right, 330, 100, -195, 0), {1.0f, 0.55f, 0.6f, 1});
  out.topRow = &topRow;

  // The tower's hit points and ratings, under the top row.
  GameObject& towerPanel = Panel(root, "TowerStats", Anchored(anchor::Top, 700, 150, 0, -215), kBarShade, "panel_solid");
  auto& tower = towerPanel.AddComponent<UITowerStats>();
  tower.hpSlider = &MakeSlider(towerPanel, "HPBar", Anchored(anchor::Top, 640, 44, 0, -18),
                               {.fillColor = {0.35f, 0.9f, 0.4f, 1.0f}});
  // Uses the same rectangle as the bar and is created after it, so the number is drawn on top.
  tower.hpText = &Label(towerPanel, "HPText", "0", Anchored(anchor::Top, 640, 44, 0, -18), {.size = 34, .bold = true});
  // The lower row fills the 700 wide panel in two pairs: icon 60 to 116 and text 130 to 350, then
  // icon 380 to 436 and text 450 to 670.
  MakeImage(towerPanel, "OffenseIcon", Anchored(anchor::BottomLeft, 56, 56, 60, 18), "offense");
  tower.towerDmgText = &Label(towerPanel, "OffenseText", "0", Anchored(anchor::BottomLeft, 220, 56, 130, 18),
                              {.size = 40, .hAlign = HAlign::Left, .bold = true});
  MakeImage(towerPanel, "DefenseIcon", Anchored(anchor::BottomLeft, 56, 56, 380, 18), "defense");
  // The field hpRegenText holds the number beside the defense icon, on the node named
  // "DefenseText".
  tower.hpRegenText = &Label(towerPanel, "DefenseText", "0", Anchored(anchor::BottomLeft, 220, 56, 450, 18),
                             {.size = 40, .hAlign = HAlign::Left, .bold = true});
  out.towerStats = &tower;

  // Countdown icons of the timed boosts, on the left under the tower panel.
  GameObject& boosts = Node(root, "Boosts", Anchored(anchor::TopLeft, 260, 120, 150, -360));
  out.rubyBoostIcon = &BoostIcon(boosts, "RubyBoost", "ruby", 60);
  out.speedBoostIcon = &BoostIcon(boosts, "SpeedBoost", "clock", 190);

  // Stage number, phase bar and the overlay that asks to clear the field, just above the tower.
  GameObject& bottom = Node(root, "BottomRow", BottomStrip(150, 370));
  auto& bottomRow = bottom.AddComponent<UIBottomRowManager>();
  bottomRow.stageText = &Label(bottom, "StageText", "Stage 1", Anchored(anchor::Top, 600, 70, 0, 0),
                               {.size = 56, .bold = true});
  // The bar spans 30 to 66 from the bottom of the row and the overlay below spans 20 to 76 at the
  // same width, so the overlay hides the bar completely while it is shown.
  bottomRow.phaseTimer = &MakeSlider(bottom, "PhaseTimer", Anchored(anchor::Bottom, 700, 36, 0, 30),
                                     {.fillColor = {1.0f, 0.75f, 0.25f, 1.0f}});
  GameObject& overlay = Panel(bottom, "KillEnemiesOverlay", Anchored(anchor::Bottom, 700, 56, 0, 20),
                              {0.75f, 0.15f, 0.15f, 0.9f}, "panel_dark");
  Label(overlay, "Label", "Kill all enemies!", Fill(), {.size = 38, .bold = true});
  overlay.SetActive(false);
  bottomRow.killEnemiesOverlay = &overlay;
  out.bottomRow = &bottomRow;

  // The in-run panels sit above the tab bar and below the speed control, which stays usable while one
  // is open; the tab bar closes them.
  GameObject& panels = Node(root, "Panels", FillInsets(0, 0, 510, 330));
  out.panelRoot = &panels;
  GameObject& tabBar = Panel(root, "TabBar", BottomStrip(150, 0), kBarShade, "panel_solid");
  auto& tabs = tabBar.AddComponent<UIGameplayTabManager>();
  // Taken by name from the engine, where RegisterHudModule declares it.
  tabs.onShowFollowCamera = GameEvent::Get(scene.GetEngine(), "onShowFollowCamera");
  const std::array<std::pair<const char*, const char*>, 3> tabNames{
      {{"OffenseTab", "offense"}, {"DefenseTab", "defense"}, {"UtilityTab", "utility"}}};
  // The tabs are centred at -340, 0 and 340; at 300 wide they leave gaps of 40.
  float x = -340;
  for (const auto& [name, icon] : tabNames) {
    // The screen's name is the tab's name with "Screen" added, as in "OffenseTabScreen". It is a
    // child of the panel root, not of the tab bar, so the bar stays outside the area the screens
    // cover.
    GameObject& screen = Panel(panels, std::string(name) + "Screen", Fill(20), kFieldPanelShade, "panel_solid");
    screen.SetActive(false);
    Button& button = MakeButton(tabBar, name, "", Centered(300, 120, x, 0), {}, {.sprite = "tab"});
    auto& tab = button.gameObject().AddComponent<UITabBtn>();
    // Added after the button is made, because the tab component it calls has to be attached to the
    // button's object first.
    button.onClick.AddFn(&button, Call(tab, &UITabBtn::OnClick));
    MakeImage(button.gameObject(), "Icon", Centered(80, 80), icon);
    // The links run both ways: the tab knows its manager, button and screen, and the manager lists
    // its tabs. A new tab needs all four.
    tab.tabManager = &tabs;
    tab._theBtn = &button;
    tab.connectedScreen = &screen;
    // The list follows the order of tabNames, which is also the order from left to right.
    tabs.allTabBtns.push_back(&tab);
    x += 340;
  }
  out.tabs = &tabs;

  // The responses, each on the view's own object unless its turn in an event matters.
  Wire(top, "onPlayerCoinChanged", &topRow, &UITopRowManager::ChangeCoinText);
  Wire(top, "onPlayerRubiesChanged", &topRow, &UITopRowManager::ChangeRubyText);
  Wire(stageTextHost, "onStageNumIncreased", &bottomRow, &UIBottomRowManager::ChangeStageText);
  // This listener sits on the row, not on the overlay, which is inactive at the start.
  Wire(bottom, "onTimerChange", &bottomRow, &UIBottomRowManager::ChangeTimer);
  Wire(towerPanel, "onTowerHPChanged", &tower, &UITowerStats::SetTowerHP);
  // A run level bought (or given) changes the ratings at once.
  Wire(towerPanel, "onUpgradeLevel", &tower, &UITowerStats::SetTowerStats);
  // The icons switch themselves off: their listeners sit on the always-on parent.
  Wire(boosts, "on2xRubyAdBuff", out.rubyBoostIcon.Get(), &UIBuffCooldownIcon::SetIcon);
  Wire(boosts, "onTempDoubleSpeed", out.speedBoostIcon.Get(), &UIBuffCooldownIcon::SetIcon);
  return out;
}
