/*
 * Builds the home hub in code, with no layout file. BuildHomeScene puts the UIMainManager hub on a
 * canvas, then adds the currency row, the section screens with their tabs, and the windows and
 * popups that belong to the whole canvas. The Place helpers create the objects, connect clicks and
 * events, and leave references in the hub's fields, which is how the hub reaches them later. The
 * home screen is made early because later steps look up its children or receive it as a parameter.
 * Optional pieces start inactive.
 */
#include "home/HomeScene.h"

#include <string>

#include "core/EventWiring.h"
#include "core/PopupFrame.h"
#include "core/SharedFrameScene.h"
#include "core/UITabBtn.h"
#include "core/UITabManager.h"
#include "core/UiClick.h"
#include "core/UiPalette.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/UIBuild.h"
#include "home/HomeSections.h"
#include "home/QuestsScene.h"
#include "home/SettingsScene.h"
#include "home/UIBattleGoalManager.h"
#include "home/UIHomeTopRowManager.h"
#include "home/UILockOverlay.h"
#include "home/UIMainManager.h"
#include "home/UIMidRunPopup.h"
#include "home/UIStageScreenManager.h"
#include "home/UITutorialSequenceManager.h"
#include "modes/DamageChallengeHomeScreens.h"
#include "modes/UIDamageChallengeManager.h"
#include "modes/UIDamageChallengeRewardManager.h"
#include "modes/DungeonScenes.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "rewards/RewardsHomeScreens.h"
#include "services/AdGemReward.h"
#include "services/RewardedAdContainer.h"

namespace {

using namespace engine::ui;
using engine::Color;
using engine::GameObject;
using namespace ui_palette;
using ui_click::Call;

// The row is 130 high and starts 40 down, so it ends at 170; the sections begin 20 below that.
constexpr float kTopRowBottom = 190;  // the currency row's strip, from the top
constexpr float kTabBarHeight = 210;
constexpr float kTabLabelSize = 22;

// Returns the number's text so that the caller can hand it to the manager. The icon ends at 6 + 76
// = 82, and the number starts at 92 to clear it.
Text& Amount(GameObject& row, const char* name, const char* icon, const RectDef& rect) {
  GameObject& group = Node(row, name, rect);
  MakeImage(group, "Icon", Anchored(anchor::Left, 76, 76, 6, 0), icon);
  return Label(group, "Amount", "0", FillInsets(92, 0, 0, 0), {.size = 46, .hAlign = HAlign::Left, .wrap = false, .bold = true});
}

// Builds the currency row and subscribes its manager to the reward events, so the amounts are
// refreshed by events and not by the hub.
void PlaceTopRow(GameObject& canvas, UIMainManager& hub) {
  GameObject& row = Panel(canvas, "TopRow", TopStrip(130, 40), Color::White(), "panel_dark");
  auto& top = row.AddComponent<UIHomeTopRowManager>();
  // The right end is kept clear for the settings gear; the cores keep room for seven digits.
  top.rubiesOwnedText = &Amount(row, "Rubies", "ruby", FillInsets(16, 772, 0, 0));
  // The insets cut the 1080 wide row into columns: rubies take 16 to 308, gems 312 to 602, cores
  // 606 to 940. Changing one inset means checking its neighbour.
  top.gemsOwnedText = &Amount(row, "Gems", "gem", FillInsets(312, 478, 0, 0));
  top.coreOwnedText = &Amount(row, "Cores", "core", FillInsets(606, 140, 0, 0));
  // The name must match the one given to Amount above, as the result is used without a null check.
  // The group starts hidden, and the hub keeps the reference to it.
  GameObject* cores = row.FindChild("Cores");
  cores->SetActive(false);
  hub.coreCurrencyContainer = cores;
  Wire(row, "onRubiesRewarded", &top, &UIHomeTopRowManager::SetRubiesOwned);
  Wire(row, "onGemsRewarded", &top, &UIHomeTopRowManager::SetGemsOwned);
  Wire(row, "onCoresRewarded", &top, &UIHomeTopRowManager::SetCoresOwned);
  Wire(row, kPrizeDisplayHoldEvent, &top, &UIHomeTopRowManager::HoldDisplay);
}

// Builds a popup whose steps lie on top of each other in the same place. The OK button calls
// IncreaseStep on the sequence, which holds the steps in the order given. The returned root is
// inactive, so nothing shows until someone activates it.
GameObject& PlaceTutorial(GameObject& canvas, const char* name, const char* title,
                          std::initializer_list<const char*> steps) {
  auto [root, panel] =
      PlacePopupFrame(canvas, {.panel = Anchored(anchor::Bottom, 900, 560, 0, 260), .shade = 0.55f, .content = name});
  Label(panel, "Title", title, TopStrip(90, 40), {.size = 50, .color = kGold, .bold = true});
  auto& sequence = root.AddComponent<UITutorialSequenceManager>();
  int i = 0;
  for (const char* text : steps) {
    GameObject& step = Node(panel, "Step" + std::to_string(i), FillInsets(60, 60, 150, 180));
    Label(step, "Text", text, Fill(), {.size = 42, .color = kMuted});
    // All steps share one rectangle, so just the first may start active or their texts would
    // overlap.
    step.SetActive(i == 0);
    sequence.tutorialSteps.emplace_back(&step);
    ++i;
  }
  MakeButton(panel, "NextBtn", "OK", Anchored(anchor::Bottom, 360, 120, 0, 40),
             Call(sequence, &UITutorialSequenceManager::IncreaseStep),
             {.sprite = "button_green", .label = {.size = 52, .color = kDarkLabel, .bold = true}});
  root.SetActive(false);
  return root;
}

// Builds one tab and links it both ways: the tab knows its manager, button and screen, and the
// manager lists the tab. The object is called name + "Tab", and BuildHomeScene relies on that name
// to find it when it adds a lock.
void PlaceTab(GameObject& bar, UITabManager& tabs, const std::string& name, const std::string& label,
              const std::string& icon, const RectDef& rect, GameObject& screen) {
  Button& button = MakeButton(bar, name + "Tab", "", rect, {}, {.sprite = "tab"});
  MakeImage(button.gameObject(), "Icon", Anchored(anchor::Top, 96, 96, 0, -18), icon);
  // One size for every tab, small enough for the longest name ("WORKSHOP") to fit unshrunk.
  Label(button.gameObject(), "Name", label, BottomStrip(56, 14), {.size = kTabLabelSize, .bold = true});
  auto& tab = button.gameObject().AddComponent<UITabBtn>();
  // The click is added afterwards because UITabBtn sits on the button's own object, which has to
  // exist first.
  button.onClick.AddFn(&button, Call(tab, &UITabBtn::OnClick));
  tab.tabManager = &tabs;
  tab._theBtn = &button;
  tab.connectedScreen = &screen;
  // Tabs are listed in the order they are placed, so Home comes first.
  tabs.allTabBtns.push_back(&tab);
}

// Lays an opaque button over the whole tab, with its own click handler in place of the tab's. The
// overlay is returned so that the caller can still set what happens when the section opens.
UILockOverlay& PlaceLock(GameObject& tab, int reqTier, int reqStage) {
  Button& cover = MakeButton(tab, "Lock", "", Fill(), {}, {.sprite = "white", .color = {0.1f, 0.12f, 0.2f, 1.0f}});
  MakeImage(cover.gameObject(), "Icon", Anchored(anchor::Top, 64, 64, 0, -14), "lock");
  auto& overlay = cover.gameObject().AddComponent<UILockOverlay>();
  overlay.reqTier = reqTier;
  overlay.reqStage = reqStage;
  overlay.reqText = &Label(cover.gameObject(), "Req", "", FillInsets(6, 6, 80, 10), {.size = 30, .color = kMuted, .bold = true});
  overlay.onMessageShow = GameEvent::Get(tab.GetEngine(), kMessageShowEvent);
  cover.onClick.AddFn(&cover, Call(overlay, &UILockOverlay::OnClick));
  return overlay;
}

// Fills the middle screen and hands its parts to the hub. The screen must already have a parent,
// because the quest panel is given that parent by dereference.
void PlaceHomeScreen(GameObject& screen, UIMainManager& hub) {
  Panel(screen, "Glow", Centered(1000, 1000, 0, 300), {0.3f, 0.5f, 1.0f, 0.22f}, "glow");
  Label(screen, "Title", "STAGEFRONT", TopStrip(150, 30), {.size = 110, .color = kGold, .bold = true});
  MakeImage(screen, "Tower", Centered(300, 360, 0, 330), "tower");
  hub.stageManager = &PlaceStagePanel(screen, Centered(940, 560, 0, -190));
  // A checked reference, not a raw pointer: if the hub is gone when the button is pressed, the
  // handler plays the sound and starts nothing.
  const engine::Ref<UIMainManager> self = &hub;
  MakeButton(screen, "StartBtn", "START", Anchored(anchor::Bottom, 560, 180, 0, 40),
             [self] {
               PlayUISound("Start");
               if (UIMainManager* h = self.Get()) h->StartBtnClicked();
             },
             {.sprite = "button_green", .label = {.size = 84, .color = kDarkLabel, .bold = true}});
  GameObject& quests = Node(screen, "DailyQuests", Anchored(anchor::TopLeft, 300, 200, 20, -200));
  PlaceDailyQuestPanel(quests, *screen.Parent());
  quests.SetActive(false);
  hub.dailyQuestContainer = &quests;
  // Only an empty, hidden place is made here. BuildHomeScene finds it by name and puts the button
  // in it once the goal window exists, since the button needs that window.
  GameObject& goals = Node(screen, "BattleGoalBtn", Anchored(anchor::TopRight, 160, 160, -20, -200));
  goals.SetActive(false);
  hub.battleGoalButton = &goals;
}

}  // namespace

// Gems of the home screen's free gem offer.
constexpr int kHomeOfferGems = 5;

// Builds the tier picker with its best stage, ruby bonuses and free gem offer, and stores each
// changing text in the stage manager. The arrows call the manager directly. The returned reference
// points to a component of the new panel, which belongs to the parent.
UIStageScreenManager& PlaceStagePanel(GameObject& parent, const RectDef& rect) {
  GameObject& root = Panel(parent, "StagePanel", rect, Color::White(), "panel_dark");
  auto& stage = root.AddComponent<UIStageScreenManager>();
  stage.onMessageShow = GameEvent::Get(parent.GetEngine(), kMessageShowEvent);
  const ButtonDef arrow{.sprite = "button_blue", .label = {.size = 70, .color = kDarkLabel, .bold = true}};
  MakeButton(root, "TierDownBtn", "<", Anchored(anchor::TopLeft, 150, 130, 30, -30), Call(stage, &UIStageScreenManager::LowerTier), arrow);
  MakeButton(root, "TierUpBtn", ">", Anchored(anchor::TopRight, 150, 130, -30, -30), Call(stage, &UIStageScreenManager::IncreaseTier), arrow);
  stage.currentTierText = &Label(root, "Tier", "Tier 1", Anchored(anchor::Top, 560, 130, 0, -30), {.size = 72, .color = kGold, .bold = true});

  Label(root, "HighestStageTitle", "BEST STAGE", Anchored(anchor::Top, 600, 50, 0, -175), {.size = 36, .color = kMuted});
  stage.highestStageText = &Label(root, "HighestStage", "0", Anchored(anchor::Top, 600, 90, 0, -225), {.size = 76, .bold = true});

  Label(root, "TierBonusTitle", "TIER RUBIES", Anchored(anchor::BottomLeft, 420, 50, 30, 130), {.size = 34, .color = kMuted});
  stage.currentTierRubyBonusText = &Label(root, "TierBonus", "", Anchored(anchor::BottomLeft, 420, 80, 30, 50), {.size = 52, .bold = true});
  Label(root, "TotalBonusTitle", "RUBY BONUS", Anchored(anchor::BottomRight, 420, 50, -30, 130), {.size = 34, .color = kMuted});
  stage.totalRubyBonusText = &Label(root, "TotalBonus", "", Anchored(anchor::BottomRight, 420, 80, -30, 50), {.size = 52, .bold = true});

  // Pays through the reward offer that joins it with the offers; until then it only shows when due.
  Button& gems = MakeButton(root, "GemOfferBtn", "<sprite=1> FREE", Anchored(anchor::TopRight, 230, 100, 0, 110), {},
                            {.sprite = "button_yellow", .label = {.size = 42, .color = kDarkLabel, .bold = true}});
  auto& offer = gems.gameObject().AddComponent<RewardedAdContainer>();
  // Offer and reward take the same constant, so both hold the same number of gems.
  offer.gemsToReward = kHomeOfferGems;
  auto& gemReward = gems.gameObject().AddComponent<AdGemReward>();
  gemReward.gemCount = kHomeOfferGems;
  gemReward.onGemReward = GameEvent::Get(parent.GetEngine(), "onAdGemReward");
  gemReward.onRewardReceived = GameEvent::Get(parent.GetEngine(), kRewardPopupEvent);
  // The event named here is the one given to gemReward above, which links the offer to the
  // player's currency. Without a player or currency manager the link is left out and the panel is
  // still built.
  if (PlayerManager* player = PlayerManager::instance.Get(); player && player->playerCurrencyManager)
    Wire(root, "onAdGemReward", player->playerCurrencyManager.Get(), &PlayerCurrencyManager::OnGemsRewarded);
  // Two listeners on one reward: the first handles the gems, the second tells the stage panel that
  // its button was used.
  offer.onRewardEvents.Add(&gemReward, &AdGemReward::RewardGems).Add(&stage, &UIStageScreenManager::HomeGemBtnRewarded);
  // The gems and the offer's return time are kept together or not at all.
  gems.onClick.AddFn(&offer, [ref = engine::Ref<RewardedAdContainer>(&offer)] {
    RewardedAdContainer* o = ref.Get();
    if (!o) return;
    // Opened before the call and closed when the handler returns, so every save made during
    // OnWatchAdBtnClicked falls inside the batch.
    engine::SaveStore::Batch batch(o->GetEngine().save());
    o->OnWatchAdBtnClicked();
  });
  // Starts hidden; the stage manager holds the reference it needs to show the button.
  gems.gameObject().SetActive(false);
  stage.watchAdForGemsBtn = &gems.gameObject();
  return stage;
}

// Builds the popup for an interrupted run, hidden, with empty value texts that UIMidRunPopup has
// references to. Both sets of buttons are made up front, so showing the popup needs no new
// objects.
UIMidRunPopup& PlaceMidRunPopup(GameObject& parent) {
  auto [root, panel] = PlacePopupFrame(parent, {.panel = Centered(900, 940), .shade = 0.7f, .content = "MidRunPopup"});
  auto& popup = root.AddComponent<UIMidRunPopup>();
  Label(panel, "Title", "RUN IN PROGRESS", TopStrip(100, 50), {.size = 58, .color = kGold, .bold = true});
  Label(panel, "Text", "Your last run was interrupted.", TopStrip(120, 160),
        {.size = 38, .color = kMuted});
  // The three arrays are read by the same index, so a row must be added or moved in all of them,
  // and the loop's count of 4 must follow.
  const char* names[] = {"Tier", "Stage", "Coins", "Rubies"};
  const char* titles[] = {"TIER", "STAGE", "COINS", "RUBIES"};
  // Pointers to the popup's own fields, so that the loop can fill each one by index.
  engine::Ref<Text>* fields[] = {&popup.tierText, &popup.stageText, &popup.coinsText, &popup.rubiesText};
  for (int i = 0; i < 4; ++i) {
    // The rows sit 80 apart at -310, -390, -470 and -550, which leaves -650 for the line about
    // loads.
    const float y = -310.0f - static_cast<float>(i) * 80.0f;
    Label(panel, std::string(names[i]) + "Title", titles[i], Anchored(anchor::Top, 340, 70, -190, y),
          {.size = 42, .color = kMuted, .hAlign = HAlign::Left});
    *fields[i] = &Label(panel, names[i], "", Anchored(anchor::Top, 340, 70, 190, y), {.size = 46, .hAlign = HAlign::Right, .bold = true});
  }
  popup.loadsRemaining = &Label(panel, "Loads", "", Anchored(anchor::Top, 800, 60, 0, -650), {.size = 38, .color = kMuted});

  const ButtonDef green{.sprite = "button_green", .label = {.size = 50, .color = kDarkLabel, .bold = true}};
  const ButtonDef red{.sprite = "button_red", .label = {.size = 50, .color = kDarkLabel, .bold = true}};
  GameObject& loads = Node(panel, "LoadsBtns", BottomStrip(140, 50));
  MakeButton(loads, "ContinueBtn", "CONTINUE", Centered(380, 130, 200, 0), Call(popup, &UIMidRunPopup::ContinueClicked), green);
  MakeButton(loads, "AbandonBtn", "ABANDON", Centered(380, 130, -200, 0), Call(popup, &UIMidRunPopup::CancelClicked), red);
  popup.loadsRemainingBtnContainer = &loads;
  // This set takes the same strip as the one above, and neither is hidden here. The popup holds
  // both containers, so it can show one at a time; both ABANDON buttons lead to CancelClicked.
  GameObject& noLoads = Node(panel, "NoLoadsBtns", BottomStrip(140, 50));
  MakeButton(noLoads, "AbandonBtn", "ABANDON", Centered(420, 130), Call(popup, &UIMidRunPopup::CancelClicked), red);
  popup.noLoadsBtnContainer = &noLoads;
  root.SetActive(false);
  return popup;
}

// Builds the whole hub and returns its manager. The section list is read once here, so a section
// added later gets neither a screen nor a tab.
UIMainManager& BuildHomeScene(engine::Scene& scene) {
  engine::Engine& engine = scene.GetEngine();
  GameObject& canvas = MakeCanvas(scene, "HomeCanvas");
  auto& hub = canvas.AddComponent<UIMainManager>();
  Panel(canvas, "Background", Fill(), kScreenBack, "white");
  PlaceTopRow(canvas, hub);

  GameObject& sections = Node(canvas, "Sections", FillInsets(0, 0, kTopRowBottom, kTabBarHeight));
  GameObject& homeScreen = Node(sections, "HomeScreen", Fill());
  PlaceHomeScreen(homeScreen, hub);

  GameObject& bar = Panel(canvas, "TabBar", BottomStrip(kTabBarHeight), Color::White(), "panel_dark");
  auto& tabs = bar.AddComponent<UITabManager>();
  const std::vector<HomeSectionDef>& all = HomeSections::Of(engine).All();
  // One more than the sections, for Home: with five sections each slot is 1080 / 6 = 180 wide.
  const float width = 1080.0f / static_cast<float>(all.size() + 1);
  auto slot = [width](size_t i) {
    // Each tab is 12 narrower than its slot and starts 6 in, which leaves an even gap. At 180 per
    // slot, slot 2 starts at 366 and its tab is 168 wide.
    return Anchored(anchor::Left, width - 12, kTabBarHeight - 24, width * static_cast<float>(i) + 6, 0);
  };
  PlaceTab(bar, tabs, "Home", "HOME", "tower", slot(0), homeScreen);
  for (size_t i = 0; i < all.size(); ++i) {
    const HomeSectionDef& def = all[i];
    GameObject& screen = Node(sections, def.name + "Screen", Fill());
    // Sections ordered before kSkinsOrder go into the regular starts, that one and later ones into
    // the optional starts. A section's order therefore decides its list as well as its place.
    auto& starts = def.order < HomeSections::kSkinsOrder ? hub.sectionStarts : hub.optionalSectionStarts;
    starts.push_back(def.place(screen, hub));
    // Only the home screen stays active, because all section screens fill the same area.
    screen.SetActive(false);
    PlaceTab(bar, tabs, def.name, def.label, def.icon, slot(i + 1), screen);
    // A required stage of 0 means the section is open from the start and gets no lock. The lookup
    // below needs the tab to exist already, so PlaceTab has to come first.
    if (def.reqStage > 0) {
      UILockOverlay& lock = PlaceLock(*bar.FindChild(def.name + "Tab"), def.reqTier, def.reqStage);
      lock.onSectionOpen = def.onOpen;
      hub.allLockOverlays.emplace_back(&lock);
    }
  }

  // These windows are children of the canvas and not of Sections, so they are not limited to the
  // area between the currency row and the tabs. Both calls also receive the home screen.
  hub.dungeonManager = &PlaceDungeonScreen(canvas, homeScreen);
  const DamageChallengeScreens challenge = PlaceDamageChallengeScreens(canvas, homeScreen);
  hub.damageChallengeManager = &challenge.window;
  hub.damageChallengeRewardManager = &challenge.result;
  PlaceRewardsHomeEntries(canvas, homeScreen);

  hub.workshopTutorial = &PlaceTutorial(canvas, "WorkshopTutorial", "YOUR FIRST RUN!",
                                        {"Every run pays rubies, and rubies buy lasting upgrades for the next one.",
                                         "Open the WORKSHOP below: a gift of rubies is waiting there."});
  hub.cardsTutorial = &PlaceTutorial(canvas, "CardsTutorial", "CARDS",
                                     {"Cards give every run an edge from its first stage.",
                                      "Open CARDS below: a gift of gems is waiting there."});
  PlaceSettings(canvas);
  // The goal window comes before its button, which is handed the window's manager.
  UIBattleGoalManager& goals = PlaceBattleGoalWindow(canvas);
  hub.battleGoalManager = &goals;
  if (GameObject* button = homeScreen.FindChild("BattleGoalBtn")) PlaceBattleGoalButton(*button, goals);
  hub.midRunPopup = &PlaceMidRunPopup(canvas);
  return hub;
}

// Stores a builder under the scene's name; the hub is built when the engine makes the scene.
// Modules registered after this one can therefore still add their sections in time.
void RegisterHomeScene(engine::Engine& engine) {
  engine.RegisterScene("HomeScene", [](engine::Scene& scene) { BuildHomeScene(scene); });
}
