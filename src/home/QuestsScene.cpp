/*
 * Builds the daily-quest panel, the battle-goal window and the button that opens that window. The
 * window is given a page factory, each page a row factory, and each row holds a free and a premium
 * reward cell, so pages and rows are made on demand instead of here. Each builder adds its
 * component first and fills in the component's pointers as the widgets appear. The window must be
 * placed before its button, which wires both the click and the notification dot to it.
 */
#include "home/QuestsScene.h"

#include <functional>

#include "core/EventWiring.h"
#include "core/PopupFrame.h"
#include "core/SharedFrameScene.h"
#include "core/UiClick.h"
#include "core/UiPalette.h"
#include "engine/ui/UIBuild.h"
#include "home/SOBattleGoal.h"
#include "home/UIBattleGoalManager.h"
#include "home/UIQuestManager.h"

namespace {

using namespace engine::ui;
using engine::Color;
using engine::GameObject;
using namespace ui_palette;
using ui_click::Call;

// Shared by the row itself and the list's child size, which have to agree or rows would overlap or
// drift apart.
constexpr float kRowHeight = 170;

UIBattleGoalRewardContainer& MakeCell(GameObject& row, const char* name, const char* heading, const RectDef& rect) {
  // Made without a click handler, because the cell that handles the click is added to the button's
  // own object and cannot exist before it. The handler is attached just below.
  Button& button = MakeButton(row, name, "", rect, {}, {.sprite = "panel_dark"});
  GameObject& root = button.gameObject();
  auto& cell = root.AddComponent<UIBattleGoalRewardContainer>();
  button.onClick.AddFn(&button, Call(cell, &UIBattleGoalRewardContainer::ClaimReward));
  cell.rewardBtn = &button;
  cell.onRewardGiven = GameEvent::Get(row.GetEngine(), kRewardPopupEvent);
  Label(root, "Kind", heading, TopStrip(40, 8), {.size = 26, .color = kMuted, .bold = true});
  Image& icon = MakeImage(root, "Icon", Anchored(anchor::Left, 80, 80, 24, 4), "gem");
  // The images laid over the button give up raycasts, so a tap on the icon or an overlay still
  // reaches the button beneath.
  icon.raycastTarget = false;
  cell.rewardImage = &icon;
  // The left inset of 116 clears the icon, which ends at 24 + 80 = 104.
  cell.rewardTitle = &Label(root, "Title", "", FillInsets(116, 12, 40, 44), {.size = 44, .hAlign = HAlign::Left, .bold = true});

  GameObject& claimable = Panel(root, "Claimable", BottomStrip(40, 6), {0.35f, 0.85f, 0.4f, 1.0f}, "white");
  claimable.GetComponent<Image>()->raycastTarget = false;
  Label(claimable, "Text", "CLAIM", Fill(), {.size = 28, .color = kDarkLabel, .bold = true});
  cell.claimableOverlay = &claimable;
  GameObject& locked = Panel(root, "Locked", Fill(), {0.04f, 0.05f, 0.1f, 0.7f}, "white");
  locked.GetComponent<Image>()->raycastTarget = false;
  MakeImage(locked, "Lock", Anchored(anchor::Right, 64, 64, -20, 0), "lock").raycastTarget = false;
  cell.lockedOverlay = &locked;
  GameObject& claimed = Panel(root, "Claimed", Fill(), {0.04f, 0.05f, 0.1f, 0.6f}, "white");
  claimed.GetComponent<Image>()->raycastTarget = false;
  MakeImage(claimed, "Check", Anchored(anchor::Right, 72, 72, -18, 0), "checkmark").raycastTarget = false;
  cell.claimedOverlay = &claimed;
  // The locked overlay is left on, so a new cell looks locked until its state is set.
  claimable.SetActive(false);
  claimed.SetActive(false);
  return cell;
}

// Takes a scene and not a parent, as the page's factory field expects; putting the row into the
// list is left to the caller.
GameObject& MakeGoalRow(engine::Scene& scene) {
  GameObject& root = Node(scene, "Row", Sized(900, kRowHeight));
  auto& row = root.AddComponent<UIBattleGoalRewardMilestone>();
  Image& badge = MakeImage(root, "StageNum", Anchored(anchor::Left, 170, 140, 10, 0), "panel_light");
  row.stageNumContainerImage = &badge;
  Label(badge.gameObject(), "Title", "STAGE", TopStrip(44, 10), {.size = 28, .color = kDarkLabel, .bold = true});
  row.stageReqText = &Label(badge.gameObject(), "Stage", "", FillInsets(0, 0, 50, 10), {.size = 56, .color = kDarkLabel, .bold = true});
  row.stageNumDividerImage = &MakeImage(root, "Divider", Anchored(anchor::Left, 16, 120, 186, 0), "white");
  // The cells are placed by hand across the 900 wide row: the free one spans 214 to 544, the
  // premium one 560 to 890. Widening one means moving the other.
  row.freeRewardContainer = &MakeCell(root, "Free", "FREE", Anchored(anchor::Left, 330, 150, 214, 0));
  row.premiumRewardContainer = &MakeCell(root, "Premium", "PREMIUM", Anchored(anchor::Left, 330, 150, 560, 0));
  return root;
}

GameObject& MakeGoalPage(engine::Scene& scene) {
  GameObject& root = Node(scene, "Page", Fill());
  auto& page = root.AddComponent<UIBattleGoalPage>();
  page.rewardTierPrefab = MakeGoalRow;
  // Rows repeat every 182, the height of 170 plus 12 spacing. With the side padding of 10 they
  // need a width of 920.
  ScrollRect& list = MakeScrollView(root, "List", Fill(),
                                    {.sprite = "", .color = {0, 0, 0, 0.25f},
                                     .layout = {.spacing = {0, 12}, .padding = {10, 10, 14, 14}, .childSize = {900, kRowHeight}, .stretchCross = false}});
  // Rows go under the scroll view's content node, not the view itself, so that they scroll with
  // it.
  page.battleGoalTierTransform = &ContentOf(list);
  return root;
}

}  // namespace

UIQuestManager& PlaceDailyQuestPanel(GameObject& panel, GameObject& listenerHost) {
  auto& quests = panel.AddComponent<UIQuestManager>();
  Panel(panel, "Back", Fill(), Color::White(), "panel_dark");
  quests.dailyQuestNumText = &Label(panel, "Num", "Daily 1/5", Anchored(anchor::TopLeft, 200, 44, 16, -8),
                                    {.size = 32, .color = kGold, .hAlign = HAlign::Left, .bold = true});
  quests.currentQuestText = &Label(panel, "Quest", "", FillInsets(16, 16, 52, 84), {.size = 28, .hAlign = HAlign::Left});
  quests.gemRewardText = &Label(panel, "Reward", "", Anchored(anchor::BottomLeft, 120, 64, 16, 12),
                                {.size = 34, .hAlign = HAlign::Left, .bold = true});
  // Starts disabled, so nothing can be claimed before the quest manager, which is given the button
  // below, enables it.
  Button& claim = MakeButton(panel, "ClaimBtn", "CLAIM", Anchored(anchor::BottomRight, 160, 64, -12, 12),
                             Call(quests, &UIQuestManager::OnQuestClaim),
                             {.sprite = "button_green", .label = {.size = 32, .color = kDarkLabel, .bold = true}, .interactable = false});
  quests.claimButton = &claim;
  quests.gemParticleImage = &MakeBurst(panel, "GemBurst", Centered(60, 60), "gem");
  engine::Engine& e = panel.GetEngine();
  quests.onDailyQuestClaim = GameEvent::Get(e, "onDailyQuestClaim");
  // Heard on a host that stays active: the panel is hidden while another tab is open, and progress
  // made there must show on the way back.
  Wire(listenerHost, "onDailyQuestUpdate", &quests, &UIQuestManager::OnQuestUpdate);
  return quests;
}

UIBattleGoalManager& PlaceBattleGoalWindow(GameObject& canvas) {
  GameObject& root = Node(canvas, "BattleGoalWindow", Fill());
  auto& window = root.AddComponent<UIBattleGoalManager>();
  // If the asset is not found, the window is still built, but its tier list stays as the component
  // left it.
  if (auto tiers = canvas.GetEngine().assets().Find<SOBattleGoalTiers>(SOBattleGoalTiers::kAssetId))
    window.battleGoalsByTier = tiers->battleGoalsByTier;
  window.battleGoalPagePrefab = MakeGoalPage;

  // The widgets go on the panel, while the content node is the part that gets shown and hidden.
  auto [content, panel] = PlacePopupFrame(root, {.panel = Centered(1000, 1500), .shade = 0.7f});
  Label(panel, "Title", "BATTLE GOALS", TopStrip(90, 30), {.size = 56, .color = kGold, .bold = true});
  const ButtonDef arrow{.sprite = "button_blue", .label = {.size = 64, .color = kDarkLabel, .bold = true}};
  MakeButton(panel, "PrevBtn", "<", Anchored(anchor::TopLeft, 130, 110, 40, -130), Call(window, &UIBattleGoalManager::DecreasePageIndex), arrow);
  MakeButton(panel, "NextBtn", ">", Anchored(anchor::TopRight, 130, 110, -40, -130), Call(window, &UIBattleGoalManager::IncreasePageIndex), arrow);
  window.difficultyTierText = &Label(panel, "Tier", "Tier 1", Anchored(anchor::Top, 500, 110, 0, -130), {.size = 60, .bold = true});
  Label(panel, "Hint", "Reach a stage on this tier to claim both of its rewards.", Anchored(anchor::Top, 900, 60, 0, -250),
        {.size = 32, .color = kMuted});
  // The insets keep pages clear of the fixed parts: the hint ends at 250 + 60 = 310 from the top,
  // the close button at 40 + 120 = 160 from the bottom. The side insets leave 940 of the panel's
  // 1000, enough for the 920 a list needs.
  GameObject& pages = Node(panel, "Pages", FillInsets(30, 30, 320, 180));
  window.battleGoalPageTransform = &pages;
  MakeButton(panel, "CloseBtn", "CLOSE", Anchored(anchor::Bottom, 380, 120, 0, 40), Call(window, &UIBattleGoalManager::CloseWindow),
             {.sprite = "button_red", .label = {.size = 50, .color = kDarkLabel, .bold = true}});
  // The whole window grows in, shade and all.
  window.contentContainer = &content;
  window.BindAnimator(AddWindowAnimator(root));
  // Only the content is hidden. The root stays active, and with it the manager that the open
  // button calls.
  content.SetActive(false);
  return window;
}

void PlaceBattleGoalButton(GameObject& node, UIBattleGoalManager& window) {
  Button& button = MakeButton(node, "Btn", "", Fill(), Call(window, &UIBattleGoalManager::OpenWindow), {.sprite = "button_yellow"});
  MakeImage(button.gameObject(), "Icon", Anchored(anchor::Top, 84, 84, 0, -14), "trophy").raycastTarget = false;
  Label(button.gameObject(), "Name", "GOALS", BottomStrip(44, 12), {.size = 30, .color = kDarkLabel, .bold = true});
  // A child of the node and not of the button; the positive offsets push it 8 past the top right
  // corner. It ignores raycasts, so the part over the button does not block the click.
  GameObject& dot = Panel(node, "Dot", Anchored(anchor::TopRight, 44, 44, 8, 8), {0.95f, 0.2f, 0.2f, 1.0f}, "circle");
  dot.GetComponent<Image>()->raycastTarget = false;
  dot.SetActive(false);
  // Handing over the dot is what lets the window show it later; until then it stays hidden.
  window.battleGoalNotificationDot = &dot;
}
