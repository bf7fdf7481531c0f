/*
 * Builds the challenge window, the result window and the home screen button that opens the first.
 * Each window component is added to its root before the frame and widgets are made, because the
 * buttons bind their clicks to it. Widgets that change later are stored in the component, along
 * with functions that build one milestone row or one reward tile on demand.
 */
#include "modes/DamageChallengeHomeScreens.h"

#include "core/PopupFrame.h"
#include "core/UiClick.h"
#include "core/UiPalette.h"
#include "engine/ui/UIBuild.h"
#include "modes/DamageChallengeData.h"
#include "modes/UIDamageChallengeManager.h"
#include "modes/UIDamageChallengeRewardManager.h"
#include "rewards/UIPlayerRewardContainer.h"

namespace {

using namespace engine::ui;
using engine::Color;
using engine::GameObject;
using namespace ui_palette;
using ui_click::Call;

// Serves as the window's row prefab: each call makes a fresh root in the scene and returns it,
// with the text that varies stored in the row's component.
GameObject& MakeMilestoneRow(engine::Scene& scene) {
  GameObject& root = Node(scene, "Milestone", Sized(820, 110));
  Panel(root, "Back", Fill(), Color::White(), "panel_dark");
  auto& row = root.AddComponent<UIMilestoneInfoContainer>();
  MakeImage(root, "Icon", Anchored(anchor::Left, 70, 70, 24, 0), "star");
  Label(root, "Caption", "DEAL", Anchored(anchor::Left, 120, 60, 110, 0), {.size = 36, .color = kMuted, .hAlign = HAlign::Left});
  row.damageReqText = &Label(root, "DamageReq", "", Anchored(anchor::Left, 420, 80, 220, 0),
                             {.size = 48, .hAlign = HAlign::Left, .bold = true});
  // Where a milestone's rewards will go once milestones pay.
  row.playerRewardContainer = &Node(root, "Rewards", Anchored(anchor::Right, 160, 90, -20, 0));
  return root;
}

// Content with a shade and a panel, a title and a close button; returns the panel.
GameObject& PlaceWindowFrame(UIWindow& window, const char* title, float height) {
  // The frame is built under the window's own object, so the component stays on the root while the
  // visible parts sit in the content below it.
  const PopupFrame frame = PlacePopupFrame(window.gameObject(), {.panel = Centered(940, height), .shade = 0.7f});
  GameObject& panel = frame.panel;
  Label(panel, "Title", title, TopStrip(110, 40), {.size = 58, .color = kGold, .bold = true});
  MakeButton(panel, "CloseBtn", "X", Anchored(anchor::TopRight, 90, 90, -24, -24), Call(window, &UIWindow::CloseWindow),
             {.sprite = "button_red", .label = {.size = 48, .color = kDarkLabel, .bold = true}});
  // Binding the frame is left to this helper, so callers just add their widgets to the returned
  // panel.
  BindPopupFrame(window, frame);
  return panel;
}

// A caption over a value, one column of the window's figures.
Text& Figure(GameObject& panel, const char* name, const char* caption, float x, float y) {
  // The caption's object is named after the value's: "Best" gives "BestTitle" for the caption and
  // "Best" for the number.
  Label(panel, std::string(name) + "Title", caption, Anchored(anchor::Top, 280, 50, x, y), {.size = 34, .color = kMuted});
  // The value starts 50 lower, exactly the caption's height, so a caption at -350 has its value at
  // -400. It stays empty until the window fills it.
  return Label(panel, name, "", Anchored(anchor::Top, 280, 80, x, y - 50), {.size = 54, .bold = true});
}

UIDamageChallengeManager& PlaceChallengeWindow(GameObject& canvas) {
  GameObject& root = Node(canvas, "ChallengeWindow", Fill());
  auto& window = root.AddComponent<UIDamageChallengeManager>();
  GameObject& panel = PlaceWindowFrame(window, "DAMAGE CHALLENGE", 1400);
  // One entry per league, six in all, each naming the same sprite.
  window.leagueSprites.assign(kChallengeLeagueCount, "trophy");
  window.leagueRankImage = &MakeImage(panel, "LeagueImage", Anchored(anchor::Top, 140, 140, -260, -170), "trophy");
  window.leagueNameText = &Label(panel, "League", "", Anchored(anchor::Top, 520, 90, 90, -195),
                                 {.size = 56, .hAlign = HAlign::Left, .bold = true});
  // The three columns are 280 wide and 300 apart, which leaves 20 between them: the first spans
  // -440 to -160 and the second -140 to 140.
  window.currHighestDamageText = &Figure(panel, "Best", "BEST DAMAGE", -300, -350);
  window.entryTicketsText = &Figure(panel, "Tickets", "TICKETS", 0, -350);
  window.timeUntilResetText = &Figure(panel, "ResetTime", "ENDS IN", 300, -350);
  Label(panel, "MilestonesTitle", "MILESTONES", Anchored(anchor::Top, 600, 60, 0, -520), {.size = 40, .color = kGold, .bold = true});
  // Keeps the scroll view's inner content object rather than the view itself, as that is the
  // parent the rows need. With stretchCross off, rows keep their own width of 820 inside the 860
  // view.
  window.damageMilestoneContent = &ContentOf(MakeScrollView(
      panel, "Milestones", Anchored(anchor::Top, 860, 500, 0, -590),
      {.sprite = "", .color = {0, 0, 0, 0}, .layout = {.spacing = {0, 20}, .padding = {10, 10, 10, 10}, .stretchCross = false}}));
  // Stored as a function, not called here, so the list starts without rows.
  window.milestoneContainerPrefab = MakeMilestoneRow;
  // Fixed text: a change to the ticket rules has to be repeated here by hand.
  Label(panel, "StartHint", "One ticket an attempt. Two tickets each period.", Anchored(anchor::Bottom, 860, 60, 0, 220),
        {.size = 34, .color = kMuted});
  window.startButton = &MakeButton(panel, "StartBtn", "START", Anchored(anchor::Bottom, 460, 150, 0, 50), Call(window, &UIDamageChallengeManager::StartBtnClicked),
             {.sprite = "button_green", .label = {.size = 64, .color = kDarkLabel, .bold = true}});
  return window;
}

UIDamageChallengeRewardManager& PlaceResultWindow(GameObject& canvas) {
  GameObject& root = Node(canvas, "ChallengeResult", Fill());
  auto& window = root.AddComponent<UIDamageChallengeRewardManager>();
  GameObject& panel = PlaceWindowFrame(window, "CHALLENGE RESULT", 1000);
  Label(panel, "DamageTitle", "YOUR BEST DAMAGE", TopStrip(60, 180), {.size = 38, .color = kMuted});
  window.damageDealtText = &Label(panel, "Damage", "", TopStrip(110, 240), {.size = 84, .bold = true});
  Label(panel, "RewardsTitle", "REWARDS", TopStrip(60, 390), {.size = 40, .color = kGold, .bold = true});
  // The top inset of 470 starts the tiles below the heading, which ends at 390 + 60 = 450.
  GameObject& tiles = Node(panel, "Rewards", FillInsets(70, 70, 470, 70));
  AddLayout(tiles, {.spacing = {0, 20}, .stretchCross = true});
  window.playerRewardsTransform = &tiles;
  // Captures nothing, so it stays valid after this function has returned and can run for any scene
  // it is given.
  window.playerRewardContainerPrefab = [](engine::Scene& scene) -> GameObject& {
    GameObject& tile = Node(scene, "Reward", Sized(800, 130));
    Panel(tile, "Back", Fill(), Color::White(), "panel_light");
    auto& reward = tile.AddComponent<UIPlayerRewardContainer>();
    // Finds the panel made just above by its name, with no null check, so the two "Back" strings
    // must change together.
    reward.rewardBackground = tile.FindChild("Back")->GetComponent<Image>();
    reward.rewardIcon = &MakeImage(tile, "Icon", Anchored(anchor::Left, 100, 100, 20, 0), "gem");
    reward.rewardTitle = &Label(tile, "Title", "", FillInsets(140, 16, 0, 0), {.size = 48, .color = kDarkLabel, .hAlign = HAlign::Left, .bold = true});
    return tile;
  };
  return window;
}

}  // namespace

DamageChallengeScreens PlaceDamageChallengeScreens(GameObject& homeCanvas, GameObject& homeScreen) {
  UIDamageChallengeManager& window = PlaceChallengeWindow(homeCanvas);
  UIDamageChallengeRewardManager& result = PlaceResultWindow(homeCanvas);
  // Placed after the windows because its click is bound to one of them. The button belongs to the
  // home screen, while the windows hang directly under the canvas.
  MakeButton(homeScreen, "ChallengeBtn", "CHALLENGE", Anchored(anchor::BottomLeft, 220, 130, 22, 65),
             Call(window, &UIWindow::OpenWindow),
             {.sprite = "button_yellow", .label = {.size = 34, .color = kDarkLabel, .bold = true}});
  return {window, result};
}
