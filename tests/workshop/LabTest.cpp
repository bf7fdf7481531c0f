#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "battle/CharacterStats.h"
#include "core/TimeStringFormatter.h"
#include "core/UIMessagePopup.h"
#include "engine/platform/Clock.h"
#include "engine/save/MemorySaveBackend.h"
#include "engine/services/FakeServices.h"
#include "engine/services/Services.h"
#include "engine/ui/UIDriver.h"
#include "hud/GameTestStart.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "progression/PlayerResearchManager.h"
#include "progression/PlayerUpgradesManager.h"
#include "progression/ResearchRushOffers.h"
#include "progression/SOResearchDatabase.h"
#include "workshop/UIChooseResearchWindow.h"
#include "workshop/UIResearchContainer.h"
#include "workshop/UIResearchInProgressContainer.h"
#include "workshop/UIResearchManager.h"

namespace {

constexpr const char* kLab = "HomeCanvas/Sections/LabScreen/Lab/";
constexpr const char* kWindow = "HomeCanvas/Sections/LabScreen/Lab/ChooseResearch/Content/Panel/";
constexpr const char* kDamage = "RES-OFF-MINION-DAMAGE";
constexpr const char* kGameSpeed = "RES-MAIN-GAME-SPEED";  // hours long: its rush costs many gems
const engine::DateTime kStart = engine::DateTime::FromCivil(2026, 5, 2, 18, 0, 0);

std::string Slot(int n, const std::string& rest) { return std::string(kLab) + "Slots/Slot" + std::to_string(n) + "/" + rest; }
std::string Entry(const std::string& list, const std::string& id) {
  return std::string(kWindow) + "Lists/" + list + "/List/Content/" + id + "/";
}

// The shipped game on a save in memory, opened on the lab screen of the home screen.
class LabTest : public ::testing::Test {
 protected:
  void Launch(GameTestStart::SaveRows rows, engine::DateTime now = kStart) {
    driver_.reset();
    game.reset();  // one engine at a time: the current engine is the one alive
    game = std::make_unique<GameTestStart>(std::move(rows));
    clock = std::make_shared<engine::FakeClock>(now);
    engine().SetClock(clock);
    if (fakes) engine().services() = fakes->services;
    engine().LoadSceneNow("LoadScene");
    ASSERT_TRUE(game->StepUntilScene("HomeScene"));
    engine().Step();
    ASSERT_TRUE(ui().Click("HomeCanvas/TabBar/LabTab"));
  }
  void Relaunch(engine::DateTime now) {
    auto rows = Rows();
    Launch(std::move(rows), now);
  }
  GameTestStart::SaveRows Rows() { return dynamic_cast<engine::MemorySaveBackend&>(engine().save().Backend()).Rows(); }

  engine::Engine& engine() { return game->engine; }
  engine::ui::UIDriver& ui() {
    if (!driver_) driver_ = std::make_unique<engine::ui::UIDriver>(engine());
    return *driver_;
  }
  UIResearchManager& Lab() { return *engine().FindComponent<UIResearchManager>(true); }
  UIResearchInProgressContainer& Panel(int n) { return *Lab().researchProgressContainers[static_cast<size_t>(n)]; }
  UIResearchContainer& EntryOf(const std::string& id) {
    for (const auto& entry : Lab().researchContainers)
      if (entry->connectedResearch->researchID == id) return *entry;
    throw std::runtime_error("no entry " + id);
  }
  PlayerResearchManager& Slots() { return *PlayerResearchManager::instance; }
  PlayerCurrencyManager& Wallet() { return *PlayerManager::instance->playerCurrencyManager; }
  SOResearchDatabase& Database() { return *engine().assets().Find<SOResearchDatabase>(SOResearchDatabase::kAssetId); }
  std::shared_ptr<SOResearch> Research(const std::string& id) { return Database().GetResearchByID(id); }
  // The wallet holds exactly these (prices are read from the launched game's data).
  void Fund(int rubies, int gems) {
    Wallet().rubies = rubies;
    Wallet().gems = gems;
    engine().save().Save<int32_t>("player-rubies", rubies);
    engine().save().Save<int32_t>("player-gems", gems);
  }
  std::string Message() { return engine().FindComponent<UIMessagePopup>(true)->messageText->text; }
  bool WindowOpen() { return ui().IsShown(std::string(kWindow) + "Tabs"); }
  void WaitForWindowToClose() {
    ASSERT_TRUE(ui().WaitUntil([&] { return !WindowOpen(); }, 2));
  }
  // Starts a research in slot `n` through the buttons.
  void Start(int n, const std::string& list, const std::string& id) {
    ASSERT_TRUE(ui().Click(Slot(n, "Free/ChooseBtn")));
    ASSERT_TRUE(ui().Click(std::string(kWindow) + "Tabs/" + list + "Tab"));
    ASSERT_TRUE(ui().Click(Entry(list, id) + "ChooseBtn"));
    WaitForWindowToClose();
  }

  std::unique_ptr<GameTestStart> game;
  std::shared_ptr<engine::FakeClock> clock;
  std::unique_ptr<engine::FakeServices> fakes;
  std::unique_ptr<engine::ui::UIDriver> driver_;
};

GameTestStart::SaveRows Player(int rubies, int gems = 0, int slots = 1) {
  // Far enough for the lab's tab, with the second run's gift taken so no first-run panel covers it.
  return {{"total-runs", {"int", "2"}},
          {"highest-stage-reached", {"list<int>", "[40,0,0,0,0]"}},
          {"has-claimed-free-gems", {"bool", "true"}},
          {"player-rubies", {"int", std::to_string(rubies)}},
          {"player-gems", {"int", std::to_string(gems)}},
          {"max-research-slots", {"int", std::to_string(slots)}}};
}

// Panel n: hidden, usable or locked (the first locked one shows the price of its slot).
std::vector<std::string> Layout(UIResearchManager& lab) {
  std::vector<std::string> out;
  for (const auto& ref : lab.researchProgressContainers) {
    const UIResearchInProgressContainer& panel = *ref;
    if (!panel.gameObject().ActiveSelf())
      out.push_back("hidden");
    else if (panel.lockedOverlay->ActiveSelf())
      out.push_back(panel.labTitle->text + " locked " + panel.gemCostText->text);
    else
      out.push_back(panel.labTitle->text + " usable");
  }
  return out;
}

// A level at the 32-bit end (held in memory; a save cannot bring it) shows without overflowing.
TEST_F(LabTest, AnEntryAtTheHighestLevelShowsItsNextLevelWithoutOverflow) {
  Launch(Player(0));
  Research(kDamage)->level = std::numeric_limits<int32_t>::max();
  EntryOf(kDamage).SetText();
  EXPECT_EQ(EntryOf(kDamage).researchLevel->text, "Lvl 2147483647<sprite name=arrow>2147483647");
}

TEST_F(LabTest, SlotPanelsShowTheUsableSlotsAndTheFirstLockedOneForSale) {
  Launch(Player(0));
  const std::vector<int32_t> costs = Database().researchGemCosts;
  ASSERT_GE(costs.size(), 5u);
  auto price = [&](size_t n) { return "<sprite=1>" + std::to_string(costs[n]); };
  struct Case {
    int slots;
    std::vector<std::string> layout;
  };
  const std::vector<Case> cases{
      {1, {"Lab 1 usable", "Lab 2 locked " + price(1), "hidden", "hidden", "hidden"}},
      {3, {"Lab 1 usable", "Lab 2 usable", "Lab 3 usable", "Lab 4 locked " + price(3), "hidden"}},
      {5, {"Lab 1 usable", "Lab 2 usable", "Lab 3 usable", "Lab 4 usable", "Lab 5 usable"}},
  };
  for (const Case& c : cases) {
    Launch(Player(0, 0, c.slots));
    EXPECT_EQ(Layout(Lab()), c.layout) << c.slots << " slots";
  }

  // Too few gems: nothing. Exactly the price: the slot opens and the next one goes on sale.
  Launch(Player(0, costs[1] - 1));
  ASSERT_TRUE(ui().Click(Slot(1, "Locked/UnlockBtn")));
  EXPECT_EQ(Slots().maxResearchSlots, 1);
  EXPECT_EQ(Wallet().gems, costs[1] - 1);
  Launch(Player(0, costs[1]));
  ASSERT_TRUE(ui().Click(Slot(1, "Locked/UnlockBtn")));
  EXPECT_EQ(Slots().maxResearchSlots, 2);
  EXPECT_EQ(Wallet().gems, 0);
  EXPECT_EQ(Layout(Lab()), (std::vector<std::string>{"Lab 1 usable", "Lab 2 usable", "Lab 3 locked " + price(2),
                                                             "hidden", "hidden"}));
  EXPECT_TRUE(ui().IsShown(Slot(1, "Free/ChooseBtn")));
  Relaunch(kStart);
  EXPECT_EQ(Slots().maxResearchSlots, 2) << "the purchase was saved";
}

TEST_F(LabTest, ChoosingInTheWindowPaysTheRubyPriceAndStartsTheResearchInThatSlot) {
  Launch(Player(0, 0, 2));
  auto damage = Research(kDamage);
  const int price = damage->GetRubyCost();
  Fund(price, 0);
  EXPECT_NE(Message(), "Insufficient Rubies");
  // Slot 2's button opens the window for slot 2.
  ASSERT_TRUE(ui().Click(Slot(1, "Free/ChooseBtn")));
  EXPECT_TRUE(WindowOpen());
  EXPECT_EQ(Lab().chooseResearchManager->researchIndex, 1);
  ASSERT_TRUE(ui().Click(std::string(kWindow) + "Tabs/OffenseTab"));
  // An entry shows the next step; a research whose upgrade tier is locked is not offered.
  const std::string entry = Entry("Offense", kDamage);
  EXPECT_EQ(ui().Text(entry + "Level"), "Lvl 0<sprite name=arrow>1");
  EXPECT_EQ(ui().Text(entry + "Value"), damage->GetDisplayText(0) + "<sprite name=arrow>" + damage->GetDisplayText(1));
  EXPECT_EQ(ui().Text(entry + "ChooseBtn"), "<sprite name=ruby>" + std::to_string(price));
  EXPECT_EQ(ui().Text(entry + "Time"), damage->GetTimeReq());
  EXPECT_FALSE(EntryOf("RES-OFF-CRIT-DAMAGE").gameObject().ActiveSelf());

  // Exactly the price leaves 0 rubies.
  ASSERT_TRUE(ui().Click(entry + "ChooseBtn"));
  EXPECT_EQ(Wallet().rubies, 0);
  EXPECT_EQ(Slots().BusyRecord(0), nullptr);
  ASSERT_NE(Slots().BusyRecord(1), nullptr);
  EXPECT_EQ(Slots().BusyRecord(1)->research, damage);

  WaitForWindowToClose();

  // The slot shows the research running; its entry cannot be chosen again while it runs.
  EXPECT_TRUE(ui().IsShown(Slot(1, "Busy/RushBtn")));
  EXPECT_FALSE(ui().IsShown(Slot(1, "Free/ChooseBtn")));
  EXPECT_EQ(ui().Text(Slot(1, "Busy/Name")), "Minion Damage");
  EXPECT_EQ(ui().Text(Slot(1, "Busy/Level")), "Lvl 0<sprite=4>1");
  EXPECT_EQ(ui().Text(Slot(1, "Busy/Value")), damage->GetDisplayText(0) + "<sprite=4>" + damage->GetDisplayText(1));
  EXPECT_EQ(ui().Text(Slot(1, "Busy/Progress/TimeLeft")), damage->GetTimeReq());
  EXPECT_FALSE(EntryOf(kDamage).chooseResearchBtn->interactable);
  EXPECT_EQ(EntryOf(kDamage).timeReq->text, "IN PROGRESS");

  // With too few rubies the window says so and stays open; nothing is charged or started.
  ASSERT_TRUE(ui().Click(Slot(0, "Free/ChooseBtn")));
  ASSERT_TRUE(ui().Click(Entry("Offense", "RES-OFF-MINION-HEALTH") + "ChooseBtn"));
  EXPECT_EQ(Message(), "Insufficient Rubies");
  EXPECT_TRUE(WindowOpen());
  EXPECT_FALSE(Lab().chooseResearchManager->IsClosing());
  EXPECT_EQ(Slots().BusyRecord(0), nullptr);
  EXPECT_EQ(Wallet().rubies, 0);

  // A click that lands while the window closes is ignored, even when the slot has come free again
  // meanwhile (here it completes at once behind the window).
  Fund(1000, 0);
  ASSERT_TRUE(ui().Click(Entry("Offense", "RES-OFF-MINION-HEALTH") + "ChooseBtn"));
  const int left = Wallet().rubies;
  ASSERT_TRUE(Lab().chooseResearchManager->IsClosing());
  ASSERT_TRUE(Slots().RushResearch(0));
  EntryOf("RES-DEF-TOWER-HEALTH").ContainerClicked();
  EXPECT_EQ(Slots().BusyRecord(0), nullptr);
  EXPECT_EQ(Wallet().rubies, left);
  // Leaving the lab mid-close finishes the close: back in the lab the window is shut and answers.
  ASSERT_TRUE(ui().Click("HomeCanvas/TabBar/HomeTab"));
  ASSERT_TRUE(ui().Click("HomeCanvas/TabBar/LabTab"));
  EXPECT_FALSE(WindowOpen());
  Start(0, "Defense", "RES-DEF-TOWER-HEALTH");
  EXPECT_NE(Slots().BusyRecord(0), nullptr);

  // The next visit builds the lab from the save: the slot is still busy and the entry still running.
  Relaunch(kStart + engine::TimeSpan::FromSeconds(30));
  EXPECT_TRUE(ui().IsShown(Slot(1, "Busy/RushBtn")));
  EXPECT_FALSE(EntryOf(kDamage).chooseResearchBtn->interactable);
  EXPECT_EQ(ui().Text(Slot(1, "Busy/Progress/TimeLeft")),
            TimeStringFormatter::FormatTime(engine::TimeSpan::FromSeconds(damage->GetSecondsReq() - 30)));
}

TEST_F(LabTest, RushingWithGemsPaysThePriceOfTheTimeLeftAndFreesTheSlot) {
  Launch(Player(0));
  auto speed = Research(kGameSpeed);
  const double seconds = speed->GetSecondsReq();
  const int rush = ResearchRushCost(engine::TimeSpan::FromSeconds(seconds));
  ASSERT_GT(rush, 2);
  Fund(speed->GetRubyCost(), rush - 1);
  Start(0, "Main", kGameSpeed);
  EXPECT_EQ(ui().Text(Slot(0, "Busy/RushBtn")), "RUSH <sprite=1>" + std::to_string(rush));

  // Too few gems: nothing happens.
  ASSERT_TRUE(ui().Click(Slot(0, "Busy/RushBtn")));
  EXPECT_NE(Slots().BusyRecord(0), nullptr);
  EXPECT_EQ(Wallet().gems, rush - 1);

  // The price follows the time left: due but not yet completed costs 1; once a second the panel
  // refreshes it.
  clock->Set(kStart + engine::TimeSpan::FromSeconds(seconds));
  Panel(0).SetProgressStatus();
  EXPECT_EQ(Panel(0).rushCostText->text, "RUSH <sprite=1>1");
  clock->Set(kStart + engine::TimeSpan::FromSeconds(seconds / 2));
  ui().WaitSeconds(1.05f);
  const int half = Slots().RushCost(0);
  ASSERT_LT(half, rush);
  EXPECT_EQ(Panel(0).rushCostText->text, "RUSH <sprite=1>" + std::to_string(half));

  // A slot that emptied behind the panel's back (no event reached it) is not charged for.
  auto kept = Slots().researchInProgress[0];
  Slots().researchInProgress[0].reset();
  Panel(0).RushClicked();
  EXPECT_EQ(Wallet().gems, rush - 1);
  Slots().researchInProgress[0] = kept;

  ASSERT_TRUE(ui().Click(Slot(0, "Busy/RushBtn")));
  EXPECT_EQ(Wallet().gems, rush - 1 - half);
  EXPECT_EQ(speed->level, 1);
  EXPECT_EQ(Slots().BusyRecord(0), nullptr);
  EXPECT_EQ(Message(), "Game Speed Research Completed!");
  // The slot is free again and the entry offers the next level.
  EXPECT_TRUE(ui().IsShown(Slot(0, "Free/ChooseBtn")));
  EXPECT_TRUE(EntryOf(kGameSpeed).chooseResearchBtn->interactable);
  EXPECT_EQ(EntryOf(kGameSpeed).researchLevel->text, "Lvl 1<sprite name=arrow>2");
  EXPECT_EQ(EntryOf(kGameSpeed).timeReq->text, speed->GetTimeReq());
}

TEST_F(LabTest, TheProgressBarRunsOverTheWholeResearchAndFillsWithTheTimeGone) {
  Launch(Player(100000));
  auto speed = Research(kGameSpeed);
  const double seconds = speed->GetSecondsReq();
  ASSERT_GT(seconds, 60.0);
  Start(0, "Main", kGameSpeed);
  const engine::ui::Slider& bar = *Panel(0).progressSlider;
  for (const double gone : {0.0, 60.0, seconds / 2, seconds - 1}) {
    clock->Set(kStart + engine::TimeSpan::FromSeconds(gone));
    Panel(0).SetProgressStatus();
    EXPECT_FLOAT_EQ(bar.MaxValue(), static_cast<float>(seconds)) << gone;
    EXPECT_FLOAT_EQ(bar.Value(), static_cast<float>(gone)) << gone;
    EXPECT_EQ(Panel(0).timeLeftText->text, TimeStringFormatter::FormatTime(engine::TimeSpan::FromSeconds(seconds - gone)))
        << gone;
  }
}

TEST_F(LabTest, ThreeRushesThroughTheRewardOfferADayThenItsButtonHidesUntilTheNextDay) {
  Launch(Player(100000, 0, 3));
  for (int slot = 0; slot < 3; ++slot) {
    const std::string research = slot == 0 ? kDamage : slot == 1 ? "RES-OFF-MINION-HEALTH" : "RES-DEF-TOWER-HEALTH";
    ASSERT_TRUE(ui().Click(Slot(slot, "Free/ChooseBtn")));
    if (slot < 2) ASSERT_TRUE(ui().Click(std::string(kWindow) + "Tabs/OffenseTab"));
    else ASSERT_TRUE(ui().Click(std::string(kWindow) + "Tabs/DefenseTab"));
    ASSERT_TRUE(ui().Click(Entry(slot < 2 ? "Offense" : "Defense", research) + "ChooseBtn"));
    WaitForWindowToClose();
  }
  // The offer pays at the press: each press rushes its own slot.
  for (int slot = 0; slot < 3; ++slot) {
    ASSERT_TRUE(ui().Click(Slot(slot, "Busy/AdBtn")));
    EXPECT_EQ(Slots().BusyRecord(slot), nullptr) << slot;
    EXPECT_EQ(engine().save().Load<int32_t>(kRushAdsWatchedKey, 0), slot + 1);
  }
  EXPECT_EQ(Research(kDamage)->level, 1);
  EXPECT_EQ(engine().save().Load<int32_t>(kRushAdsWatchedKey, 0), 3);
  Start(0, "Offense", kDamage);
  EXPECT_TRUE(ui().IsShown(Slot(0, "Busy/RushBtn")));
  EXPECT_FALSE(ui().IsShown(Slot(0, "Busy/AdBtn")));
  // A reward arriving anyway rushes nothing past the day's three.
  Lab().RushAdWatched(0);
  EXPECT_NE(Slots().BusyRecord(0), nullptr);

  // Later the same day: still hidden. The next day's first build: the count is 0 again.
  auto adButtonsShown = [&] {
    std::vector<bool> out;
    for (int slot = 0; slot < 3; ++slot) out.push_back(Panel(slot).rushWithAdBtn->gameObject().ActiveSelf());
    return out;
  };
  Relaunch(kStart + engine::TimeSpan::FromHours(3));
  EXPECT_EQ(adButtonsShown(), (std::vector<bool>{false, false, false}));
  Relaunch(engine::DateTime::FromCivil(2026, 5, 3, 0, 5, 0));
  EXPECT_EQ(adButtonsShown(), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(Lab().rushOffers.rushAdsWatched, 0);
  EXPECT_EQ(engine().save().Load<int32_t>(kRushAdsWatchedKey, -1), 0);
}

TEST_F(LabTest, OnlyABoxedSlotNumberRefreshesAPanel) {
  Launch(Player(1000));
  const auto damage = Research(kDamage);
  // Started behind the screen's back, then announced with payloads of other kinds: ignored.
  Slots().onResearchAssigned = nullptr;
  ASSERT_TRUE(Slots().AssignResearch(damage, 0));
  for (const engine::Box& other : {engine::Box(), engine::Box(0.0f), engine::Box(std::string("0")), engine::Box(int64_t{0}),
                                   engine::Box(int32_t{7}), engine::Box(int32_t{-1})}) {
    Lab().OnResearchAssigned(other);
    EXPECT_FALSE(Panel(0).researchData.has_value());
  }
  Lab().OnResearchAssigned(engine::Box(int32_t{0}));
  EXPECT_TRUE(Panel(0).researchData.has_value());
  EXPECT_FALSE(EntryOf(kDamage).chooseResearchBtn->interactable);
}

// A research started on the lab screen, the game closed, the clock moved past the end, the game
// started again: it completes, and the next run's stats count it.
TEST(LabEndToEndTest, ResearchStartedOnTheLabScreenReachesTheNextRunAfterARestart) {
  GameTestStart::SaveRows rows;
  double seconds = 0;
  {
    GameTestStart first(Player(1000));
    auto clock = std::make_shared<engine::FakeClock>(kStart);
    first.engine.SetClock(clock);
    engine::ui::UIDriver ui(first.engine);
    first.engine.LoadSceneNow("LoadScene");
    ASSERT_TRUE(ui.WaitUntilShown("HomeCanvas/TabBar/LabTab", 5));
    ASSERT_TRUE(ui.Click("HomeCanvas/TabBar/LabTab"));
    ASSERT_TRUE(ui.Click(Slot(0, "Free/ChooseBtn")));
    ASSERT_TRUE(ui.Click(std::string(kWindow) + "Tabs/OffenseTab"));
    ASSERT_TRUE(ui.Click(Entry("Offense", kDamage) + "ChooseBtn"));
    seconds = PlayerResearchManager::instance->BusyRecord(0)->research->GetSecondsReq();
    ui.WaitSeconds(2);
    EXPECT_EQ(PlayerResearchManager::instance->BusyRecord(0)->research->level, 0);
    rows = dynamic_cast<engine::MemorySaveBackend&>(first.engine.save().Backend()).Rows();
  }

  GameTestStart second(rows);
  second.engine.SetClock(std::make_shared<engine::FakeClock>(kStart + engine::TimeSpan::FromSeconds(seconds + 60)));
  engine::ui::UIDriver ui(second.engine);
  second.engine.LoadSceneNow("LoadScene");
  ASSERT_TRUE(ui.WaitUntilShown("HomeCanvas/Sections/HomeScreen/StartBtn", 5));
  ui.WaitSeconds(1.5f);
  const auto damage = second.engine.assets().Find<SOResearchDatabase>(SOResearchDatabase::kAssetId)->GetResearchByID(kDamage);
  EXPECT_EQ(damage->level, 1);
  ASSERT_TRUE(ui.Click("HomeCanvas/TabBar/LabTab"));
  EXPECT_TRUE(ui.IsShown(Slot(0, "Free/ChooseBtn")));
  ASSERT_TRUE(ui.Click("HomeCanvas/TabBar/HomeTab"));
  ASSERT_TRUE(ui.Click("HomeCanvas/Sections/HomeScreen/StartBtn"));
  ASSERT_TRUE(ui.WaitUntil([&] { return second.Scene() == "GameplayScene"; }, 5));
  ui.WaitFrames(2);
  const auto stat = CharacterStats::instance->finalUnitDmg;
  const SOUpgrades& upgrade = *stat->connectedTowerUpgrade;
  const int level = stat->level + PlayerManager::instance->playerUpgradesManager->GetUpgradeData("OFF001")->level;
  EXPECT_FLOAT_EQ(stat->finalStat, (upgrade.baseValue + upgrade.increasePerLvl * static_cast<float>(level)) *
                                       damage->GetFinalValue(1));
  EXPECT_GT(damage->GetFinalValue(1), damage->GetFinalValue(0));
}

}  // namespace
