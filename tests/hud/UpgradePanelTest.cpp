/*
 * These tests buy and give away upgrade levels in the in-run panel and check what follows in the
 * wallet, the run stats, the texts and the messages. The fixture's Build creates a scene in which
 * the panel, the stats and the test share one upgrade database, then runs its first frame, so
 * saved flags and database changes must be set before Build. Rows work on the stats' own records,
 * which lets a test compare a label with the record behind it. The free levels depend on random
 * rolls, which the tests predict from a copy of the engine's generator. The last tests cover the
 * info popup and the tier container.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/CharacterInventory.h"
#include "battle/CharacterStats.h"
#include "battle/GameplayManager.h"
#include "core/EventWiring.h"
#include "core/GameEvent.h"
#include "core/SharedFrameScene.h"
#include "engine/core/Engine.h"
#include "game/GameData.h"
#include "engine/platform/Random.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIDriver.h"
#include "hud/RunScreenScene.h"
#include "hud/UIUpgradeManager.h"
#include "hud/UpgradePanelScene.h"
#include "profile/PlayerManager.h"
#include "progression/UpgradeTestData.h"

using engine::Box;

namespace {

constexpr const char* kPanels = "RunCanvas/RunScreen/Panels/";

class Messages : public engine::Component {
 public:
  std::vector<std::string> shown;
  void OnMessage(const Box& data) {
    // Text payloads are copied in order of arrival, so a test can check both the wording and the
    // number of messages.
    if (const std::string* text = data.As<std::string>()) shown.push_back(*text);
  }
};

// A run screen with the in-run panel over a database of one upgrade per tier (only each column's
// first tier open unless a test unlocks more), run stats and a run wallet.
class UpgradePanelTest : public ::testing::Test {
 protected:
  // The fixed seed makes the random rolls the same on each run of the tests.
  UpgradePanelTest() : engine(engine::EngineDef{1.0f / 60.0f, 4242u, 4}) {
    RegisterGameModules(engine);
    // The database member is already built when this body runs. The added tier holds no upgrades,
    // so it gives no rows and serves just as the lock for the free levels.
    database->allUtilityUpgradeTiers.push_back(upgrade_test::MakeTier(UIUpgradeManager::kMerchantsFavorTier, 100, {}));
  }
  // `after` places more of the battle scene after the panel, so their first frames come later;
  // `beforeFirstFrame` runs once the scene's objects are created.
  void Build(float coins, std::function<void(engine::Scene&)> after = {},
             const std::function<void()>& beforeFirstFrame = {}) {
    // `after` and `coins` are captured by value because the builder is stored in the engine and
    // must not refer to Build's parameters. A test may call Build more than once; the builder then
    // sets all the handles anew.
    engine.RegisterScene("Run", [this, coins, after](engine::Scene& scene) {
      stats = &scene.CreateObject("CharacterStats").AddComponent<CharacterStats>(CharacterStats::Def{database});
      wallet = &scene.CreateObject("CharacterInventory").AddComponent<CharacterInventory>();
      wallet->onPlayerCoinChanged = GameEvent::Get(engine, "onPlayerCoinChanged");
      const RunScreenObjects screen = PlaceRunScreen(scene, scene.CreateObject("StageTextHost"));
      manager = &PlaceUpgradePanel(scene, screen, *wallet.Get());
      // The database must be set before the first frame, because that is when the rows are made
      // from it.
      manager->upgradeDatabase = database;
      auto& probe = scene.CreateObject("Messages").AddComponent<Messages>();
      Wire(probe.gameObject(), kMessageShowEvent, &probe, &Messages::OnMessage);
      messages = &probe;
      levels = 0;
      if (after) after(scene);
    });
    engine.LoadSceneNow("Run");
    // The objects exist now but have not had a frame, so the coins, and whatever the hook below
    // changes, are in place when the first frame runs.
    wallet->playerCoins = coins;
    if (beforeFirstFrame) beforeFirstFrame();
    engine.Step();
  }
  UIGameplayUpgradeContainer& Row(std::vector<engine::Ref<UIGameplayUpgradeContainer>>& rows, size_t i) {
    // `at` throws on a missing row, which ends the test instead of reading past the list.
    return *rows.at(i).Get();
  }
  // A failed ASSERT leaves this helper only; the calling test goes on with the tab unopened.
  void OpenTab(const char* tab) { ASSERT_TRUE(driver.Click(std::string("RunCanvas/RunScreen/TabBar/") + tab)); }
  std::vector<std::string> Names(const std::vector<engine::Ref<UIGameplayUpgradeContainer>>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r->connectedUpgrade->upgradeID);
    return out;
  }

  engine::Engine engine;
  engine::ui::UIDriver driver{engine};
  // One database is shared by the stats, the panel and the test, so an unlock made in a test is
  // seen by all of them.
  std::shared_ptr<SOUpgradeDatabase> database = upgrade_test::MakeFullDatabase();
  engine::Ref<CharacterStats> stats;
  engine::Ref<CharacterInventory> wallet;
  engine::Ref<UIUpgradeManager> manager;
  engine::Ref<Messages> messages;
  int levels = 0;
};

TEST_F(UpgradePanelTest, FirstTierRowsAlwaysShowAndLaterTiersOnlyWhenUnlocked) {
  // The first offense tier is locked in the save and still shows; the second is unlocked.
  engine.save().Save("Tier OFF001-is-unlocked", false);
  // The keys are the tier's ID followed by "-is-unlocked". DEF and UTIL tiers get no such key
  // here, so just their first rows are expected.
  engine.save().Save("Tier OFF002-is-unlocked", true);
  // Set to the opposite of the save on purpose: the flag reads false after Build, which shows that
  // the saved value replaced it.
  database->allOffenseUpgradeTiers[0]->isUnlocked = true;  // the saved flag wins at LoadTier
  Build(0);
  EXPECT_FALSE(database->allOffenseUpgradeTiers[0]->isUnlocked);
  EXPECT_EQ(Names(manager->offenseUpgradeContainers), (std::vector<std::string>{"OFF001", "OFF002"}));
  EXPECT_EQ(Names(manager->defenseUpgradeContainers), (std::vector<std::string>{"DEF001"}));
  EXPECT_EQ(Names(manager->utilityUpgradeContainers), (std::vector<std::string>{"UTIL001"}));
  // Each row reads the run stats' shared record.
  EXPECT_EQ(Row(manager->offenseUpgradeContainers, 1).connectedGameplayData, stats->GetUpgradeData("OFF002"));
  // The row points back to the panel's manager.
  EXPECT_EQ(Row(manager->offenseUpgradeContainers, 0).manager.Get(), manager.Get());
}

TEST_F(UpgradePanelTest, BuyingTakesTheCoinsRaisesTheLevelAndShowsTheNewPrice) {
  Build(25);
  OpenTab("OffenseTab");
  auto& row = Row(manager->offenseUpgradeContainers, 0);
  const auto record = row.connectedGameplayData;
  // Price and level are copied as numbers, since the purchase changes the shared record in place.
  const int price = record->currCost;
  const int level = record->level;
  ASSERT_LE(price, 25);
  // The button's state is refreshed per frame, so one frame passes before it is checked and
  // clicked.
  engine.Step();
  const std::string path = std::string(kPanels) + "OffenseTabScreen/List/Content/OFF001/BuyBtn";
  ASSERT_TRUE(driver.IsInteractable(path));
  EXPECT_EQ(driver.Text(path).value_or(""), "<sprite=0> " + std::to_string(price));

  ASSERT_TRUE(driver.Click(path));
  EXPECT_FLOAT_EQ(wallet->playerCoins, 25.0f - static_cast<float>(price));
  EXPECT_EQ(record->level, level + 1);
  EXPECT_GT(record->currCost, price);
  // No frame has run since the click: the price and value labels must change as part of the
  // purchase.
  EXPECT_EQ(driver.Text(path).value_or(""), "<sprite=0> " + std::to_string(record->currCost));
  EXPECT_EQ(driver.Text(std::string(kPanels) + "OffenseTabScreen/List/Content/OFF001/Value").value_or(""),
            record->GetStatString());
  // The button follows the wallet on the next frame.
  engine.Step();
  // After paying, the new and higher price may be out of reach, so the expected state is asked of
  // the wallet rather than fixed.
  EXPECT_EQ(driver.IsInteractable(path), wallet->CanAfford(record->currCost));
}

TEST_F(UpgradePanelTest, TwoPressesInOneFrameBuyOnlyWhatTheCoinsCover) {
  Build(0);
  auto& row = Row(manager->offenseUpgradeContainers, 0);
  // Having exactly the price is enough to buy. The first press leaves 0, and the second must then
  // be refused.
  wallet->playerCoins = static_cast<float>(row.connectedGameplayData->currCost);  // an exact price leaves 0
  const int level = row.connectedGameplayData->level;
  row.UpgradeClicked();
  // No frame runs between the presses, so the button has had no chance to turn off; the purchase
  // itself has to check the coins.
  row.UpgradeClicked();
  EXPECT_EQ(row.connectedGameplayData->level, level + 1);
  EXPECT_FLOAT_EQ(wallet->playerCoins, 0.0f);
}

TEST_F(UpgradePanelTest, FreeLevelsNeedNoCoinsAndEveryLevelFiresTheRowEvent) {
  Build(0);
  auto& row = Row(manager->defenseUpgradeContainers, 0);
  int fired = 0;
  auto& host = engine.ActiveScene().CreateObject("LevelProbe");
  struct Count : engine::Component {
    int* n = nullptr;
    void Hit() { ++*n; }
  };
  auto& count = host.AddComponent<Count>();
  count.n = &fired;
  // The probe listens to the event fired for a gained level, and the frame below lets it start
  // before the first level is given.
  Wire(host, "onUpgradeLevel", &count, &Count::Hit);
  engine.Step();
  for (int i = 0; i < 5; ++i) row.FreeUpgrade();
  // The row starts at level 1, so five free levels make 6, with a wallet that holds nothing
  // throughout.
  EXPECT_EQ(row.connectedGameplayData->level, 1 + 5);
  EXPECT_EQ(fired, 5);
}

TEST_F(UpgradePanelTest, MerchantsFavorWinsOnValueAtLeastTheRollAndSaysSoPerCategory) {
  database->GetTier(UIUpgradeManager::kMerchantsFavorTier)->isUnlocked = true;
  // The saved flag is needed as well as the one on the tier, because loading the tier takes the
  // saved value.
  engine.save().Save(std::string(UIUpgradeManager::kMerchantsFavorTier) + "-is-unlocked", true);
  Build(0);
  const auto offense = stats->freeOffenseUpgrade, defense = stats->freeDefenseUpgrade,
             utility = stats->freeUtilityUpgrade;
  struct Case {
    float off, def, util;
    std::string message;  // empty: none
  };
  // A value of -1 loses to the lowest roll, 0, and 100 beats them all, so these outcomes do not
  // depend on the seed. The offense and defense lines end in a break and the utility line does
  // not, so a lone defense win keeps its trailing break.
  const std::vector<Case> cases{
      {-1, 100, -1, "MERCHANT'S FAVOR<br><sprite name=\"defense\" color=#0000FF> Upgrade DEF001 UPGRADED<br>"},
      {-1, -1, 100, "MERCHANT'S FAVOR<br><sprite name=\"utility\" color=#FFFF00> Upgrade UTIL001 UPGRADED"},
      {100, -1, 100,
       "MERCHANT'S FAVOR<br><sprite name=\"offense\" color=#FF0000> Upgrade OFF001 UPGRADED<br>"
       "<sprite name=\"utility\" color=#FFFF00> Upgrade UTIL001 UPGRADED"},
      {-1, -1, -1, ""},
  };
  for (const Case& c : cases) {
    offense->finalStat = c.off;
    defense->finalStat = c.def;
    utility->finalStat = c.util;
    messages->shown.clear();
    // Called directly and with no frame in between, so it sees the three values just set. All wins
    // of one stage arrive as a single message.
    manager->OnStageIncreased();
    if (c.message.empty()) {
      EXPECT_TRUE(messages->shown.empty());
    } else {
      EXPECT_EQ(messages->shown, std::vector<std::string>{c.message});
    }
  }

  // At 0 each category wins only on a roll of 0: the three rolls are drawn first, in order.
  offense->finalStat = defense->finalStat = utility->finalStat = 0;
  std::vector<int> before{Row(manager->offenseUpgradeContainers, 0).connectedGameplayData->level,
                                Row(manager->defenseUpgradeContainers, 0).connectedGameplayData->level,
                                Row(manager->utilityUpgradeContainers, 0).connectedGameplayData->level};
  int wins = 0;
  for (int stage = 0; stage < 400; ++stage) {
    // Rolling on a copy tells the next three numbers without advancing the engine's own generator,
    // which the manager is about to use.
    engine::Random copy = engine.random();
    // A braced list is evaluated from left to right, so the rolls belong to offense, defense and
    // utility in that order. If the manager drew them in another order or number, the copy would
    // stop predicting its results.
    const int rolls[3] = {copy.Range(0, 100), copy.Range(0, 100), copy.Range(0, 100)};
    std::vector<int> expected = before;
    // With a value of 0, a roll of 0 wins and a roll of 1 loses: rolls of 0, 57 and 0 would raise
    // offense and utility by one level each.
    for (int k = 0; k < 3; ++k) expected[static_cast<size_t>(k)] += rolls[k] == 0 ? 1 : 0;
    manager->OnStageIncreased();
    const std::vector<int> now{Row(manager->offenseUpgradeContainers, 0).connectedGameplayData->level,
                               Row(manager->defenseUpgradeContainers, 0).connectedGameplayData->level,
                               Row(manager->utilityUpgradeContainers, 0).connectedGameplayData->level};
    // An assert, because after one mismatch the later stages would tell nothing new.
    ASSERT_EQ(now, expected) << stage;
    for (int k = 0; k < 3; ++k) wins += rolls[k] == 0 ? 1 : 0;
    before = now;
  }
  EXPECT_GT(wins, 0);  // the seed reaches a roll of 0 within 400 stages
}

TEST_F(UpgradePanelTest, BoughtAndFreeLevelsShowInTheTowerRatingsAtOnce) {
  Build(1e6f);
  // Reads the label at each call; no frame is stepped after a level is gained, so the text must
  // follow within the same call.
  auto rating = [&] { return driver.Text("RunCanvas/RunScreen/TowerStats/DefenseText").value_or(""); };
  EXPECT_EQ(rating(), std::to_string(stats->GetFinalDefenseStat()));
  // The old text is kept to prove that the level really moved the rating; comparing label and stat
  // alone would also pass if neither changed.
  std::string before = rating();
  OpenTab("DefenseTab");
  engine.Step();
  ASSERT_TRUE(driver.Click(std::string(kPanels) + "DefenseTabScreen/List/Content/DEF001/BuyBtn"));
  EXPECT_NE(rating(), before);
  EXPECT_EQ(rating(), std::to_string(stats->GetFinalDefenseStat()));
  before = rating();
  // The free level takes another path than the bought one, yet must refresh the same label.
  Row(manager->defenseUpgradeContainers, 0).FreeUpgrade();
  EXPECT_NE(rating(), before);
  EXPECT_EQ(rating(), std::to_string(stats->GetFinalDefenseStat()));
}

// The run controller placed after the panel, so the rows are built when it announces its stage.
TEST_F(UpgradePanelTest, MerchantsFavorGivesNothingOnAResumedRunsFirstAnnouncementWhateverTheFirstFrameOrder) {
  database->GetTier(UIUpgradeManager::kMerchantsFavorTier)->isUnlocked = true;
  engine.save().Save(std::string(UIUpgradeManager::kMerchantsFavorTier) + "-is-unlocked", true);
  // The saved stage is there in both passes; only the loading flag decides whether the run starts
  // at 4 or at 1.
  engine.save().Save("mid-run-stage-num", 4);
  // Created once and used in both passes, so it has to outlive the scene that the first Build
  // loads.
  auto& profile = engine.ActiveScene().CreateObject("PlayerManager").AddComponent<PlayerManager>();
  for (const bool resumed : {false, true}) {
    SCOPED_TRACE(resumed ? "resumed run" : "new run");
    profile.SetIsLoadingRun(resumed);
    Build(
        0,
        [this](engine::Scene& scene) {
          auto& controller = scene.CreateObject("GameplayManager").AddComponent<GameplayManager>();
          controller.onStageNumIncreased = GameEvent::Get(engine, "onStageNumIncreased");
        },
        [this] {
          // The run announces its stage during the first frame, so the values must be raised
          // before it. At 100 a gift is certain if the rolls count at all.
          stats->freeOffenseUpgrade->finalStat = stats->freeDefenseUpgrade->finalStat =
              stats->freeUtilityUpgrade->finalStat = 100;
        });
    ASSERT_EQ(GameplayManager::instance->stageNum(), resumed ? 4 : 1);
    const int level = Row(manager->defenseUpgradeContainers, 0).connectedGameplayData->level;
    // A new run goes from level 1 to 2 on its first announcement; a resumed one stays at 1 and
    // shows no message.
    EXPECT_EQ(level, resumed ? 1 : 2) << "the save already holds what the resumed stage gave";
    EXPECT_EQ(messages->shown.empty(), resumed);
  }
}

TEST_F(UpgradePanelTest, MerchantsFavorDoesNothingWhileItsTierIsLocked) {
  Build(0);
  // This value would win any roll, so the missing message can be due to nothing but the locked
  // tier.
  stats->freeOffenseUpgrade->finalStat = 100;
  // Taken before the call: the two generators agree on their next number if nothing was drawn in
  // between.
  const engine::Random copy = engine.random();
  manager->OnStageIncreased();
  EXPECT_TRUE(messages->shown.empty());
  engine::Random untouched = copy;
  EXPECT_EQ(engine.random().NextUInt(), untouched.NextUInt());  // not even the rolls are drawn
}

TEST_F(UpgradePanelTest, TheInfoPopupShowsEachUpgradeOnCloseAndClosesAfterTheLast) {
  Build(0);
  auto& popup = *engine.Find("UpgradeInfoCanvas")->FindPath("UpgradeInfo")->GetComponent<UIUpgradeInfoPopup>();
  std::vector<std::shared_ptr<SOUpgrades>> three{database->GetUpgradeByID("OFF001"), database->GetUpgradeByID("DEF002"),
                                                  database->GetUpgradeByID("UTIL003")};
  popup.SetUpgradesToShow(Box(5));  // not a list: ignored
  popup.SetUpgradesToShow(Box(std::make_shared<UpgradeList>()));  // empty: ignored
  EXPECT_FALSE(popup.contentContainer->ActiveSelf());
  auto list = std::make_shared<UpgradeList>();
  list->upgrades = three;
  // The first upgrade is on show as soon as the list arrives, with no frame needed.
  popup.SetUpgradesToShow(Box(list));
  const std::string name = "UpgradeInfoCanvas/UpgradeInfo/Content/Panel/Name";
  for (const auto& upgrade : three) {
    EXPECT_TRUE(popup.contentContainer->ActiveSelf());
    EXPECT_EQ(driver.Text(name).value_or(""), upgrade->upgradeName);
    // Closing moves on to the next upgrade in list order, so the loop's next pass expects its name
    // with the content still open.
    ASSERT_TRUE(driver.Click("UpgradeInfoCanvas/UpgradeInfo/Content/Panel/CloseBtn"));
  }
  // The close after the last upgrade is given half a second to finish before the content is
  // checked.
  engine.StepSeconds(0.5f);
  EXPECT_FALSE(popup.contentContainer->ActiveSelf());

  // The row's info button sends a list of its one upgrade.
  OpenTab("UtilityTab");
  ASSERT_TRUE(driver.Click(std::string(kPanels) + "UtilityTabScreen/List/Content/UTIL001/InfoBtn"));
  // The lists are compared by pointer, so the popup must hold the database's own upgrade, not an
  // equal copy. It also shows that the new list replaced the finished one.
  EXPECT_EQ(popup.upgradesToShow, std::vector<std::shared_ptr<SOUpgrades>>{database->GetUpgradeByID("UTIL001")});
  EXPECT_TRUE(popup.contentContainer->ActiveSelf());
}

// A tier panel with four rows given a tier of three upgrades hides the fourth row's holder.
class CountingRow : public UIUpgradeContainer {
 public:
  // The rows here are bound to upgrades but not pressed, so a press does nothing.
  void UpgradeClicked() override {}
};

TEST(UpgradeTierContainerTest, FillsTheRowsItHasUpgradesForAndHidesTheRest) {
  engine::Engine engine;
  auto& panel = engine.ActiveScene().CreateObject("Tier");
  auto& tierRow = panel.AddComponent<UIUpgradeTierContainer>();
  std::vector<CountingRow*> rows;
  for (int i = 0; i < 4; ++i) {
    // Each row sits inside a holder of its own, because the container hides the holder and not the
    // row.
    auto& holder = engine.ActiveScene().CreateObject("Holder" + std::to_string(i), &panel);
    rows.push_back(&engine.ActiveScene().CreateObject("Row", &holder).AddComponent<CountingRow>());
  }
  engine.Step();
  auto tier = upgrade_test::MakeTier("T", 0, {upgrade_test::MakeUpgrade("OFF001"), upgrade_test::MakeUpgrade("OFF002"),
                                             upgrade_test::MakeUpgrade("OFF003")});
  // The index is stored as given and is unrelated to the number of rows or upgrades.
  tierRow.SetContainer(tier, 2);
  EXPECT_EQ(tierRow.allUpgradeContainers.size(), 4u);
  EXPECT_EQ(tierRow.tierIndex(), 2);
  EXPECT_EQ(tierRow.connectedTierData(), tier);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rows[static_cast<size_t>(i)]->connectedUpgrade, tier->allUpgrades[static_cast<size_t>(i)]);
    EXPECT_TRUE(rows[static_cast<size_t>(i)]->gameObject().Parent()->ActiveSelf());
  }
  // The spare row stays in the container's list of four, without an upgrade and with its holder
  // switched off.
  EXPECT_EQ(rows[3]->connectedUpgrade, nullptr);
  EXPECT_FALSE(rows[3]->gameObject().Parent()->ActiveSelf());
}

}  // namespace
