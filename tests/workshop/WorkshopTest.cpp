/*
 * Drives the workshop screen end to end: each test seeds save rows, boots the game through its
 * load scene to the home scene, opens the workshop tab and then buys through the UI or the
 * screen's own components. The fixture's tests run on a small made-up database and record every
 * save commit, so they can check what was written together as well as the wallet and panels. Rows
 * can be carried from one game into the next, which shows what survives a restart. The last test
 * stands outside the fixture, adds no database of its own and follows the stored levels into a
 * run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EventWiring.h"
#include "engine/core/Scene.h"
#include "engine/save/MemorySaveBackend.h"
#include "engine/ui/UIDriver.h"
#include "home/HomeTestKit.h"
#include "profile/CommitLog.h"
#include "hud/GameTestStart.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "progression/PlayerUpgradesManager.h"
#include "progression/UpgradeTestData.h"
#include "hud/UIUpgradeManager.h"
#include "workshop/UIMainUpgradeManager.h"

namespace {

// Ends with a slash so that tests can append a child path directly.
constexpr const char* kWorkshop = "HomeCanvas/Sections/WorkshopScreen/Workshop/";

// The home screen's workshop over a small database: offense tiers open / locked 100 / locked 0 /
// locked 200, one tier in each other column.
class WorkshopTest : public ::testing::Test {
 protected:
  // Save store and database must both be in place before LoadScene is loaded, because the game
  // starts up from there. The given rows become the whole save of the new game.
  void Launch(GameTestStart::SaveRows rows) {
    auto database = std::make_shared<SOUpgradeDatabase>();
    database->id = SOUpgradeDatabase::kAssetId;
    using upgrade_test::MakeTier;
    using upgrade_test::MakeUpgrade;
    // The number is the unlock price in rubies. The name matters too: it forms the save key, as in
    // "Priced-is-unlocked", and the panel's name in UI paths, as in "Content/Open/Row0".
    database->allOffenseUpgradeTiers = {MakeTier("Open", 0, {MakeUpgrade("OFF001"), MakeUpgrade("OFF002")}),
                                        MakeTier("Priced", 100, {MakeUpgrade("OFF003")}),
                                        MakeTier("Free", 0, {MakeUpgrade("OFF004")}),
                                        MakeTier("Dear", 200, {MakeUpgrade("OFF005")})};
    database->allDefenseUpgradeTiers = {MakeTier("Walls", 0, {MakeUpgrade("DEF001")})};
    database->allUtilityUpgradeTiers = {MakeTier("Tools", 0, {MakeUpgrade("UTIL001")})};
    game = std::make_unique<GameTestStart>();
    memory = std::make_unique<engine::MemorySaveBackend>();
    memory->Rows() = std::move(rows);
    auto logged = std::make_unique<CommitLog>(*memory);
    // The pointer is taken before the log is moved into the save store, which owns it from then
    // on. It is valid only while that game's engine keeps the store.
    commits = logged.get();
    game->engine.SetSaveStore(std::make_unique<engine::SaveStore>(std::move(logged)));
    game->engine.assets().Add(database);
    game->engine.LoadSceneNow("LoadScene");
    ASSERT_TRUE(game->StepUntilScene("HomeScene"));
    game->engine.Step();
    PassFirstRunPanels(driver());
    ASSERT_TRUE(driver().Click("HomeCanvas/TabBar/WorkshopTab"));
  }
  // Simulates quitting and starting again on the same save. The rows are copied out first, since
  // Launch replaces the backend that holds them. The driver goes before the game because it was
  // built on that game's engine.
  void Relaunch() {
    auto rows = memory->Rows();
    driver_.reset();
    game.reset();
    Launch(std::move(rows));
  }
  UIMainUpgradeManager& Manager() { return *engine().FindComponent<UIMainUpgradeManager>(true); }
  std::vector<bool> OffensePanelsShown() {
    std::vector<bool> out;
    for (const auto& panel : Manager().offenseTierContainers) out.push_back(panel->gameObject().ActiveSelf());
    return out;
  }
  static bool Locked(const UIMainUpgradeTierContainer& panel) { return panel.lockedOverlay->ActiveSelf(); }
  // Looked up on each call, so after a relaunch it gives the new game's wallet; a reference kept
  // from before would dangle.
  PlayerCurrencyManager& Wallet() { return *PlayerManager::instance->playerCurrencyManager.Get(); }
  engine::Engine& engine() { return game->engine; }
  engine::ui::UIDriver& driver() {
    // Built on first use and then kept, so it must be reset whenever the game is replaced.
    if (!driver_) driver_ = std::make_unique<engine::ui::UIDriver>(engine());
    return *driver_;
  }

  std::unique_ptr<GameTestStart> game;
  std::unique_ptr<engine::MemorySaveBackend> memory;
  CommitLog* commits = nullptr;
  std::unique_ptr<engine::ui::UIDriver> driver_;
};

// Each row is a type name and the value as text. Most tests pass two runs, because a count of one
// brings up the free ruby popup.
GameTestStart::SaveRows Player(int runs, int rubies) {
  return {{"total-runs", {"int", std::to_string(runs)}}, {"player-rubies", {"int", std::to_string(rubies)}}};
}

// The prices run 0, 100, 0, 200. At first the walk passes Open and stops at Priced, giving two
// panels. Unlocking Priced adds just Free, although Dear is flagged as unlocked; the next launch
// walks past all four.
TEST_F(WorkshopTest, AColumnShowsItsTiersDownToTheFirstPricedLockAndOneMorePanelPerUnlock) {
  auto rows = Player(2, 100);
  rows["Dear-is-unlocked"] = {"bool", "true"};  // flagged, but behind a priced lock: hidden
  Launch(rows);
  auto& offense = Manager().offenseTierContainers;
  // Stops the test here on a wrong count, since the lines below index up to the third panel.
  ASSERT_EQ(offense.size(), 4u);
  EXPECT_EQ(OffensePanelsShown(), (std::vector<bool>{true, true, false, false}));
  EXPECT_FALSE(Locked(*offense[0]));
  EXPECT_TRUE(Locked(*offense[1]));
  EXPECT_EQ(offense[1]->unlockTierTitleText->text, "Priced");
  EXPECT_EQ(offense[1]->rubyUnlockCostText->text, "<sprite name=ruby>100");
  // Two upgrades fill two rows; the other holders stay hidden.
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(offense[0]->contentContainer[static_cast<size_t>(i)]->ActiveSelf(), i < 2) << i;
  auto holdersShown = [](const UIMainUpgradeTierContainer& panel) {
    std::vector<bool> out;
    for (const auto& holder : panel.contentContainer) out.push_back(holder->ActiveSelf());
    return out;
  };
  EXPECT_EQ(holdersShown(*offense[1]), (std::vector<bool>{false, false, false, false})) << "a lock hides every row";

  // Unlocking with exactly the price opens the panel, shows the one below and lists its upgrades.
  commits->commits.clear();
  offense[1]->UnlockUpgradeTier();
  // Expects a single commit holding both keys, so a save can't have the rubies spent without the
  // tier unlocked, or the reverse.
  EXPECT_EQ(commits->commits, (std::vector<std::vector<std::string>>{{"player-rubies", "Priced-is-unlocked"}}));
  EXPECT_EQ(Wallet().rubies, 0);
  EXPECT_FALSE(Locked(*offense[1]));
  EXPECT_EQ(OffensePanelsShown(), (std::vector<bool>{true, true, true, false}));
  EXPECT_EQ(holdersShown(*offense[1]), (std::vector<bool>{true, false, false, false})) << "its one upgrade's row only";
  EXPECT_FALSE(Locked(*offense[2]));  // price 0 shows open
  const auto& popup = *Manager().upgradeInfoPopup.Get();
  // The popup's list must hold the new tier's single upgrade and nothing from Open.
  ASSERT_EQ(popup.upgradesToShow.size(), 1u);
  EXPECT_EQ(popup.upgradesToShow[0]->upgradeID, "OFF003");
  EXPECT_TRUE(engine().save().Load<bool>("Priced-is-unlocked", false));

  // Next visit: the column runs on to the next priced lock.
  Relaunch();
  EXPECT_EQ(OffensePanelsShown(), (std::vector<bool>{true, true, true, true}));
  // Fetches the manager again, because the earlier reference belonged to the game that Relaunch
  // destroyed.
  EXPECT_FALSE(Locked(*Manager().offenseTierContainers[3]));  // its flag was set all along
}

TEST_F(WorkshopTest, TooFewRubiesChangeNothing) {
  // One ruby short of the second tier's price of 100, the closest refusal to the boundary.
  Launch(Player(2, 99));
  auto& offense = Manager().offenseTierContainers;
  offense[1]->UnlockUpgradeTier();
  EXPECT_EQ(Wallet().rubies, 99);
  EXPECT_TRUE(Locked(*offense[1]));
  // Checks that the key is absent, which is stricter than reading it as false.
  EXPECT_FALSE(engine().save().KeyExists("Priced-is-unlocked"));
  auto& row = *static_cast<UIMainUpgradeContainer*>(offense[0]->allUpgradeContainers[0].Get());
  row.connectedGameplayData->currCost = 0;  // the shown price does not decide: the price now does
  const int level = row.connectedGameplayData->level;
  // One ruby below the real price but not below the zero just written as the shown cost. A
  // purchase that trusted the shown cost would go through and raise the level.
  Wallet().rubies = row.connectedUpgrade->GetRubyCostAtLevel(level) - 1;
  row.UpgradeClicked();
  EXPECT_EQ(row.connectedGameplayData->level, level);
}

TEST_F(WorkshopTest, ALevelBoughtWithTheExactPriceSpendsAndRaisesInOneSaveBatch) {
  Launch(Player(2, 0));
  auto& row = *static_cast<UIMainUpgradeContainer*>(Manager().offenseTierContainers[0]->allUpgradeContainers[0].Get());
  const int level = row.connectedGameplayData->level;
  const int price = row.connectedUpgrade->GetRubyCostAtLevel(level);
  Wallet().OnRubiesRewarded(engine::Box(price));
  // Cleared after the reward, so the log holds only what the click commits.
  commits->commits.clear();
  ASSERT_TRUE(driver().Click(std::string(kWorkshop) + "Columns/Offense/List/Content/Open/Row0/Row/BuyBtn").ok);
  EXPECT_EQ(Wallet().rubies, 0);
  EXPECT_EQ(row.connectedGameplayData->level, level + 1);
  EXPECT_EQ(commits->commits, (std::vector<std::vector<std::string>>{{"player-rubies", "player-upgrade-OFF001"}}));
  EXPECT_EQ(engine().save().Load<int32_t>("player-upgrade-OFF001", 0), level + 1);
  // After the purchase the button must show the refreshed cost. A missing button yields an empty
  // string and fails the comparison.
  EXPECT_EQ(driver().Text(std::string(kWorkshop) + "Columns/Offense/List/Content/Open/Row0/Row/BuyBtn").value_or(""),
            "<sprite=2>" + std::to_string(row.connectedGameplayData->currCost));
}

// Counts the workshop's purchase announcements and keeps their payloads.
struct UpgradeHeard : engine::Component {
  // One entry per announcement, true when it carried no payload. Comparing with {true} therefore
  // checks both the count and the emptiness.
  std::vector<bool> payloadsEmpty;
  void Heard(const engine::Box& data) { payloadsEmpty.push_back(data.IsNull()); }
};

TEST_F(WorkshopTest, EachLevelBoughtIsAnnouncedOnceWithoutPayloadAndAClickThatCannotPayIsNot) {
  Launch(Player(2, 0));
  auto& heard = engine().ActiveScene().CreateObject("Heard").AddComponent<UpgradeHeard>();
  // Wired before the first click, so that a wrong announcement from the unpaid attempt would be
  // heard too.
  Wire(heard.gameObject(), "onFactoryUpgrade", &heard, &UpgradeHeard::Heard);
  auto& row = *static_cast<UIMainUpgradeContainer*>(Manager().offenseTierContainers[0]->allUpgradeContainers[0].Get());
  const int price = row.connectedUpgrade->GetRubyCostAtLevel(row.connectedGameplayData->level);
  row.UpgradeClicked();  // no rubies
  EXPECT_TRUE(heard.payloadsEmpty.empty());
  Wallet().OnRubiesRewarded(engine::Box(price));
  row.UpgradeClicked();
  EXPECT_EQ(heard.payloadsEmpty, std::vector<bool>{true});
  // Unlocking a tier buys no level: no announcement.
  Wallet().OnRubiesRewarded(engine::Box(100));
  // The purchase emptied the wallet, so the 100 rubies just rewarded pay exactly for this tier.
  // The list must stay at its one earlier entry.
  Manager().offenseTierContainers[1]->UnlockUpgradeTier();
  EXPECT_EQ(heard.payloadsEmpty, std::vector<bool>{true});
}

TEST_F(WorkshopTest, TheGiftOfFiftyRubiesComesOnceAfterTheFirstRun) {
  Launch(Player(1, 10));
  const std::string popup = std::string(kWorkshop) + "FreeRubies";
  ASSERT_TRUE(driver().IsShown(popup));
  ASSERT_TRUE(driver().Click(popup + "/Panel/ClaimBtn").ok);
  EXPECT_EQ(Wallet().rubies, 60);
  EXPECT_FALSE(driver().IsShown(popup));
  // The run count in the save is still one, so the popup can stay away only because the claim was
  // stored; 10 + 50 remains 60.
  Relaunch();
  EXPECT_FALSE(driver().IsShown(popup));
  EXPECT_EQ(Wallet().rubies, 60);

  // Starts from fresh rows with no claim in them, which leaves the run count as the only reason
  // for the missing popup.
  driver_.reset();
  game.reset();
  Launch(Player(2, 10));  // a second finished run: no gift, claimed or not
  EXPECT_FALSE(driver().IsShown(popup));
}

}  // namespace

// The shipped "Fortifications" tier holds upgrades no run stat reads: neither the workshop nor the
// in-run panel sells them, even to a save that unlocked the tier and bought levels of them, and
// those levels still load.
TEST(WorkshopShippedDataTest, UpgradesNothingReadsAreOfferedNowhereAndTheirStoredLevelsStillLoad) {
  // More rubies than the 8000 the hidden tier would cost, so a lack of money can't explain its
  // absence.
  GameTestStart::SaveRows rows = Player(5, 20000);
  for (const char* tier : {"Retaliation", "Burn Field", "Push Wave", "Fortifications"})
    rows[std::string(tier) + "-is-unlocked"] = {"bool", "true"};
  // A level bought for an upgrade that is no longer sold, used to show that loading doesn't depend
  // on the offer.
  rows["player-upgrade-DEF008"] = {"int", "4"};
  GameTestStart game(rows);
  engine::ui::UIDriver ui(game.engine);
  game.engine.LoadSceneNow("LoadScene");
  ASSERT_TRUE(game.StepUntilScene("HomeScene"));
  game.engine.Step();
  PassFirstRunPanels(ui);
  ASSERT_TRUE(ui.Click("HomeCanvas/TabBar/WorkshopTab"));
  EXPECT_EQ(PlayerUpgradesManager::OfProfile()->GetUpgradeData("DEF008")->level, 4);

  std::vector<std::string> panels;
  for (const auto& panel : game.engine.FindComponent<UIMainUpgradeManager>(true)->defenseTierContainers)
    panels.push_back(panel->connectedTierData()->tierName);
  EXPECT_EQ(panels, (std::vector<std::string>{"Tower Basics", "Retaliation", "Burn Field", "Push Wave"}));
  // Looks for the panel by path as well, which would catch one built in the scene but left out of
  // the manager's list.
  const std::string unsold = std::string(kWorkshop) + "Columns/Defense/List/Content/Fortifications";
  EXPECT_FALSE(ui.Find(unsold)) << "no panel, so no unlock button for 8000 rubies";

  ASSERT_TRUE(ui.Click("HomeCanvas/TabBar/HomeTab"));
  ASSERT_TRUE(ui.Click(kHomeStart));
  ASSERT_TRUE(game.StepUntilScene("GameplayScene"));
  game.engine.StepFrames(2);
  std::vector<std::string> rowsSold;
  for (const auto& row : game.engine.FindComponent<UIUpgradeManager>(true)->defenseUpgradeContainers)
    rowsSold.push_back(row->connectedUpgrade->upgradeID);
  // DEF008 is missing between DEF007 and DEF009 even though the save holds it at level 4. The
  // comparison also fixes the order of the rows.
  EXPECT_EQ(rowsSold, (std::vector<std::string>{"DEF001", "DEF002", "DEF003", "DEF004", "DEF005", "DEF006", "DEF007",
                                                "DEF009", "DEF010"}));
}
