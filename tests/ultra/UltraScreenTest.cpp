/*
 * Runs the ultra weapon screen against a made database and checks the offer window, prices, stat
 * purchases and what survives a restart. Launch starts a game on prepared save rows and opens the
 * tab; OpenOffer and WaitClosed bracket the choice window, whose animation takes time. The
 * remaining helpers read the screen, the wallet and the upgrades manager of the running engine, so
 * a test can compare what is drawn with what is held and saved. Relaunch carries the save rows
 * into a new engine, after which references into the old one must not be used.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/save/MemorySaveBackend.h"
#include "engine/ui/UIDriver.h"
#include "hud/GameTestStart.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "progression/PlayerUpgradesManager.h"
#include "ultra/UIChooseUltraUpgradeWindow.h"
#include "ultra/UIUltraUpgradeContainer.h"
#include "ultra/UIUltraUpgradeManager.h"
#include "ultra/UltraTestData.h"

namespace {

using ultra_test::MadeDatabase;
const std::string kScreen = "HomeCanvas/Sections/UltraScreen/UltraWeapons/";
// Built from kScreen, so it has to stay below it: globals of one source file are initialised from
// top to bottom.
const std::string kWindow = kScreen + "ChooseWindow/Content/Panel/";

// The home screen's ultra weapons over a made database, opened through the home button.
class UltraScreenTest : public ::testing::Test {
 public:
  // A row passed in wins over the defaults, because try_emplace leaves an existing key alone.
  // Cores work the other way round: a count of 0 or more overwrites the row, and a negative one
  // leaves it as it was. An ASSERT that fails in here ends Launch but not the test that called it.
  void Launch(int weapons, int cores, GameTestStart::SaveRows rows = {}) {
    weapons_ = weapons;
    if (cores >= 0) rows["player-cores"] = {"int", std::to_string(cores)};
    rows.try_emplace("total-runs", engine::SaveBackend::Row{"int", "2"});  // a new player goes to the tutorial
    // Far enough for the ultra tab, with the second run's gift taken so no first-run panel covers it.
    rows.try_emplace("highest-stage-reached", engine::SaveBackend::Row{"list<int>", "[40,0,0,0,0]"});
    rows.try_emplace("has-claimed-free-gems", engine::SaveBackend::Row{"bool", "true"});
    rows.try_emplace("player-seed", engine::SaveBackend::Row{"int", "424242"});
    // The driver refers to the engine inside game, so it has to go first.
    driver_.reset();
    game.reset();  // one engine at a time, as between two launches
    game = std::make_unique<GameTestStart>(std::move(rows));
    // The made database has to be registered before LoadScene runs, since the screens and managers
    // that start up there work from it.
    game->engine.assets().Add(MadeDatabase(weapons));
    game->engine.LoadSceneNow("LoadScene");
    ASSERT_TRUE(game->StepUntilScene("HomeScene"));
    game->engine.Step();
    ASSERT_TRUE(driver().Click("HomeCanvas/TabBar/UltraTab").ok);
    game->engine.Step();
  }
  void Relaunch() {
    // auto makes a copy of the rows, which is needed because the backend that holds them goes away
    // with game below. The cast relies on the test engine saving to memory.
    auto rows = static_cast<engine::MemorySaveBackend&>(engine().save().Backend()).Rows();
    driver_.reset();
    game.reset();
    // The -1 keeps the saved core count; any other row the first run wrote is carried over too,
    // ahead of Launch's defaults.
    Launch(weapons_, -1, std::move(rows));
  }
  // Presses the unlock button and waits for the window to finish opening; false if it did not open.
  bool OpenOffer() {
    // With too few cores the click itself is still ok, so a refusal is noticed by the wait for the
    // confirm button running out after a second.
    if (!driver().Click(kScreen + "UnlockBtn").ok) return false;
    if (!driver().WaitUntilShown(kWindow + "ConfirmBtn", 1.0f)) return false;
    driver().WaitSeconds(0.4f);
    return true;
  }
  void WaitClosed() {
    // The result of the wait is dropped: a window that stays open is no failure here, and tests
    // that care check for it themselves.
    driver().WaitUntil([&] { return !driver().IsShown(kWindow + "ConfirmBtn"); }, 1.0f);
  }
  UIUltraUpgradeManager& Screen() { return *engine().FindComponent<UIUltraUpgradeManager>(true); }
  UIChooseUltraUpgradeWindow& Window() { return *Screen().uiChooseUpgradeWindow.Get(); }
  // The ids come in the order of the offer, and each is also the name of its object under Offer/,
  // so offer[1] serves both as an expected id and as a path part.
  std::vector<std::string> Offered() {
    std::vector<std::string> ids;
    for (const auto& pick : Window().chooseUltraContainers) ids.push_back(pick->connectedUltraWeaponData()->ultraID);
    return ids;
  }
  // Each row object is named after its weapon id. The tests expect the list in the order of
  // unlocking, not in database order.
  std::vector<std::string> Rows() {
    std::vector<std::string> ids;
    for (const auto& row : Screen().allUltraUpgradeContainers) ids.push_back(row->gameObject().Name());
    return ids;
  }
  std::string Text(const std::string& path) { return driver().Text(kScreen + path).value_or("<none>"); }
  // Drawn as unable to pay, while still taking the press.
  bool Dimmed(const std::string& path) {
    // A path without an object or a button counts as not dimmed, and so does a button that takes
    // no press at all.
    const engine::GameObject* object = driver().Find(path);
    const auto* button = object ? object->GetComponent<engine::ui::Button>() : nullptr;
    return button && button->IsInteractable() && button->dimmed;
  }
  PlayerCurrencyManager& Wallet() { return *PlayerManager::instance->playerCurrencyManager.Get(); }
  PlayerUpgradesManager& Upgrades() { return *PlayerUpgradesManager::OfProfile(); }
  engine::Engine& engine() { return game->engine; }
  // Made on first use over the current engine. Launch clears it, so the first call after a
  // relaunch binds to the new engine.
  engine::ui::UIDriver& driver() {
    if (!driver_) driver_ = std::make_unique<engine::ui::UIDriver>(engine());
    return *driver_;
  }

  std::unique_ptr<GameTestStart> game;
  // Declared after game so that it is destroyed before the engine it refers to.
  std::unique_ptr<engine::ui::UIDriver> driver_;
  int weapons_ = 0;
};

TEST_F(UltraScreenTest, UnlocksCostFiveThenFiftyThroughTheOfferAndThePriceSurvivesARestart) {
  Launch(8, 4);
  EXPECT_EQ(Text("UnlockBtn/Price"), "<sprite name=core>5");
  EXPECT_TRUE(driver().IsShown(kScreen + "Hint"));
  // Four cores for a price of five: the press opens nothing and takes nothing.
  EXPECT_FALSE(OpenOffer());
  EXPECT_EQ(Wallet().cores, 4);

  // 4 + 51 = 55, which is 5 for the first unlock plus 50 for the second, so the test ends at
  // exactly 0.
  Wallet().OnCoresRewarded(engine::Box(51));  // 55: the first two unlocks exactly
  ASSERT_TRUE(OpenOffer());
  // The ids are copied out because they are still needed after the window has closed and made its
  // next offer.
  const std::vector<std::string> offer = Offered();
  ASSERT_EQ(offer.size(), 3u);
  EXPECT_EQ(Window().chosenUltraContainer.Get(), Window().chooseUltraContainers[0].Get()) << "the first starts selected";
  EXPECT_TRUE(driver().IsShown(kWindow + "Offer/" + offer[0] + "/Selected"));

  // Picking the second moves the overlay; confirming unlocks the second.
  ASSERT_TRUE(driver().Click(kWindow + "Offer/" + offer[1]).ok);
  EXPECT_FALSE(driver().IsShown(kWindow + "Offer/" + offer[0] + "/Selected"));
  EXPECT_TRUE(driver().IsShown(kWindow + "Offer/" + offer[1] + "/Selected"));
  ASSERT_TRUE(driver().Click(kWindow + "ConfirmBtn").ok);
  WaitClosed();
  EXPECT_EQ(Wallet().cores, 50);
  EXPECT_EQ(engine().save().Load("player-cores", -1), 50);
  EXPECT_EQ(Rows(), std::vector<std::string>{offer[1]});
  EXPECT_FALSE(driver().IsShown(kScreen + "Hint"));
  // A new weapon starts each stat at level 1: the value is 1 + 0.5 x 1 = 1.5, and the price 10 + 5
  // x 1.5 x 1 = 17.5 is shown as 17, without its fraction.
  for (int i = 0; i < 3; ++i) {
    const std::string stat = "List/Content/" + offer[1] + "/Stat" + std::to_string(i) + "/";
    EXPECT_EQ(Text(stat + "Value"), "1.5") << "level 1";
    EXPECT_EQ(Text(stat + "BuyBtn/Price"), "<sprite name=core>17");
  }
  EXPECT_EQ(Text("UnlockBtn/Price"), "<sprite name=core>50");

  ASSERT_TRUE(OpenOffer());
  // Read before the confirm, while this offer is still the current one; without a pick, the
  // preselected first weapon is the one unlocked.
  const std::string second = Offered()[0];
  ASSERT_TRUE(driver().Click(kWindow + "ConfirmBtn").ok);
  WaitClosed();
  EXPECT_EQ(Wallet().cores, 0);
  EXPECT_EQ(Rows(), (std::vector<std::string>{offer[1], second}));
  EXPECT_EQ(Text("UnlockBtn/Price"), "<sprite name=core>150");

  Relaunch();
  // The count has to be worked out again from the save, as the new engine shares nothing else with
  // the old one; the price of 150 depends on it.
  EXPECT_EQ(Screen().numUltraWeaponUnlocked, 2);
  EXPECT_EQ(Rows(), (std::vector<std::string>{offer[1], second}));
  EXPECT_EQ(Text("UnlockBtn/Price"), "<sprite name=core>150");
}

// Whatever happens between the opening and the confirm, one confirm unlocks at most one weapon and
// charges only what the cores held at that moment allowed.
TEST_F(UltraScreenTest, AConfirmTestsTheCoresAgainAndCountsOnce) {
  struct Case {
    const char* what;
    std::function<void(UltraScreenTest&)> meanwhile;  // between the opening and the first confirm
    int confirms;
    int32_t cores;  // left afterwards, from 100
    size_t unlocked;
  } cases[] = {
      {"a confirm pressed twice while the window closes", [](UltraScreenTest&) {}, 2, 95, 1},
      {"the cores spent elsewhere first",
       [](UltraScreenTest& t) { t.Wallet().OnCoresRewarded(engine::Box(int32_t{-96})); }, 1, 4, 0},
      {"the pick unlocked elsewhere first",
       [](UltraScreenTest& t) {
         t.Upgrades().UnlockUltraWeapon(engine::Box(t.Window().chosenUltraContainer->connectedUltraWeaponData()));
       },
       1, 100, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a new engine and a new save, so cores and unlocks from the case before do not
    // carry over.
    Launch(8, 100);
    ASSERT_TRUE(OpenOffer());
    c.meanwhile(*this);
    for (int i = 0; i < c.confirms; ++i) {
      // The result is ignored on purpose: the second click of the first case may meet a window
      // that no longer takes it.
      driver().Click(kWindow + "ConfirmBtn");
      engine().Step();
    }
    // A pick tapped during the close counts for nothing either.
    if (Window().chooseUltraContainers.size() > 1) Window().chooseUltraContainers[1]->SelectUltraContainer();
    // Called directly and not through a click, so that the confirm arrives even if the closing
    // window no longer takes presses. In every case it is one confirm more than the count in the
    // table.
    Window().ConfirmUpgradeChosen();
    WaitClosed();
    // The double press pays once, 100 - 5 = 95. Spending 96 leaves 4, below the price of 5, so
    // nothing is unlocked or taken. A pick unlocked meanwhile costs nothing, and the 100 stay.
    EXPECT_EQ(Wallet().cores, c.cores);
    EXPECT_EQ(engine().save().Load("player-cores", -1), c.cores);
    EXPECT_EQ(Upgrades().unlockedUltraData.size(), c.unlocked);
    EXPECT_EQ(Rows().size(), c.unlocked) << "one row per unlocked weapon";
    EXPECT_EQ(Screen().numUltraWeaponUnlocked, static_cast<int>(c.unlocked));
    // The price follows the number of unlocked weapons, not the number of purchases, so the weapon
    // unlocked elsewhere also moves it from 5 to 50.
    EXPECT_EQ(Text("UnlockBtn/Price"), c.unlocked ? "<sprite name=core>50" : "<sprite name=core>5");
  }
}

TEST_F(UltraScreenTest, FromTheEleventhUnlockTheButtonIsOffWithoutAPrice) {
  Launch(12, 10000);
  // Unlocking through the manager charges no cores, so the 10000 are still there for the next
  // unlock. W1 to W10 go this way, which leaves W11 and W12 locked.
  for (int i = 1; i <= 10; ++i) Upgrades().UnlockUltraWeapon(engine::Box(Upgrades().ultraWeaponDatabase->allUltraWeapons[static_cast<size_t>(i - 1)]));
  EXPECT_EQ(Screen().numUltraWeaponUnlocked, 10);
  EXPECT_EQ(Text("UnlockBtn/Price"), "<sprite name=core>10000");
  ASSERT_TRUE(OpenOffer());
  // An offer has three picks at most and shrinks to what is still locked.
  EXPECT_EQ(Offered().size(), 2u) << "both locked weapons";
  ASSERT_TRUE(driver().Click(kWindow + "ConfirmBtn").ok);
  WaitClosed();
  EXPECT_EQ(Wallet().cores, 0);
  EXPECT_EQ(Screen().numUltraWeaponUnlocked, 11);
  EXPECT_EQ(Text("UnlockBtn/Price"), "");
  EXPECT_EQ(Text("UnlockBtn/Label"), "UNLOCK WEAPON") << "one weapon is still locked";
  EXPECT_FALSE(driver().IsInteractable(kScreen + "UnlockBtn"));
  Wallet().OnCoresRewarded(engine::Box(100000));
  // The button is off, so the method is called directly: even with 100000 cores it must open no
  // window, which means the limit does not rest on the button alone.
  Screen().UnlockNewUltraWeapon();
  EXPECT_FALSE(Window().IsAwaitingChoice());
  EXPECT_EQ(Wallet().cores, 100000);

  Relaunch();
  EXPECT_EQ(Text("UnlockBtn/Price"), "");
  EXPECT_FALSE(driver().IsInteractable(kScreen + "UnlockBtn"));
}

TEST_F(UltraScreenTest, WithEveryWeaponUnlockedTheButtonIsOffAndNoWindowOpens) {
  Launch(2, 1000);
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(OpenOffer());
    // Two weapons are locked at the first offer and one at the second, so the expected sizes are 2
    // and 1.
    EXPECT_EQ(Offered().size(), static_cast<size_t>(2 - i));
    ASSERT_TRUE(driver().Click(kWindow + "ConfirmBtn").ok);
    WaitClosed();
  }
  EXPECT_EQ(Wallet().cores, 1000 - 5 - 50);
  EXPECT_EQ(Text("UnlockBtn/Label"), "ALL UNLOCKED");
  EXPECT_EQ(Text("UnlockBtn/Price"), "");
  EXPECT_FALSE(driver().IsInteractable(kScreen + "UnlockBtn"));
  Screen().UnlockNewUltraWeapon();
  EXPECT_FALSE(driver().IsShown(kWindow + "ConfirmBtn"));
  EXPECT_EQ(Wallet().cores, 945);
}

TEST_F(UltraScreenTest, StatLevelsBoughtOnTheScreenRaiseValueAndPriceAndTheExactCoresLeaveZero) {
  // 71 cores in all: 5 for the unlock, 17 and 32 for two levels of stat 1, and 17 for one level of
  // stat 0.
  Launch(4, 5 + 17 + 32 + 17);
  ASSERT_TRUE(OpenOffer());
  const std::string id = Offered()[0];
  ASSERT_TRUE(driver().Click(kWindow + "ConfirmBtn").ok);
  WaitClosed();
  const std::string stat1 = "List/Content/" + id + "/Stat1/";
  // Stat 1 twice: 17 at level 1, 32 at level 2; then the price at level 3.
  ASSERT_TRUE(driver().Click(kScreen + stat1 + "BuyBtn").ok);
  ASSERT_TRUE(driver().Click(kScreen + stat1 + "BuyBtn").ok);
  // A reference to the live record, so the checks after later purchases see the new levels without
  // another lookup. It belongs to the running game and is not used after Relaunch.
  const UltraUpgradeData& record = *Upgrades().unlockedUltraData.at(id);
  EXPECT_EQ(record.upgradeLevels, (std::array<int32_t, 3>{1, 3, 1}));
  // The fallback is all zeros, which no unlocked stat has, so a missing key cannot pass as saved
  // levels.
  EXPECT_EQ(engine().save().Load(UltraUpgradeLevelsKey(id), std::array<int32_t, 3>{}), (std::array<int32_t, 3>{1, 3, 1}));
  // At level 3 the value is 1 + 0.5 x 3 = 2.5, and the price 10 + 5 x 3.375 x 3 = 60.625 is shown
  // as 60.
  EXPECT_EQ(Text(stat1 + "Value"), "2.5");
  EXPECT_EQ(Text(stat1 + "BuyBtn/Price"), "<sprite name=core>60");
  EXPECT_EQ(Wallet().cores, 17);
  // 17 cores: stat 1 at 60 is out of reach and its button dimmed; stat 0 at exactly 17 is bought.
  EXPECT_TRUE(Dimmed(kScreen + stat1 + "BuyBtn"));
  EXPECT_FALSE(Dimmed(kScreen + "List/Content/" + id + "/Stat0/BuyBtn"));
  ASSERT_TRUE(driver().Click(kScreen + "List/Content/" + id + "/Stat0/BuyBtn").ok);
  EXPECT_EQ(Wallet().cores, 0);
  EXPECT_EQ(engine().save().Load("player-cores", -1), 0);
  EXPECT_EQ(record.upgradeLevels, (std::array<int32_t, 3>{2, 3, 1}));
  // With 0 cores left no stat can be paid for, whether its next level costs 32, 60 or 17.
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(Dimmed(kScreen + "List/Content/" + id + "/Stat" + std::to_string(i) + "/BuyBtn")) << i;
  // A press on a dimmed stat says why and buys nothing.
  ASSERT_TRUE(driver().Click(kScreen + "List/Content/" + id + "/Stat2/BuyBtn").ok);
  EXPECT_EQ(driver().Text("PersistentUICanvas/MessageToast/Content/MessageText").value_or(""), "Insufficient Cores");
  EXPECT_EQ(record.upgradeLevels, (std::array<int32_t, 3>{2, 3, 1})) << "too few cores: nothing is bought";
  EXPECT_EQ(Wallet().cores, 0);

  Relaunch();
  EXPECT_EQ(Text(stat1 + "Value"), "2.5");
  EXPECT_EQ(Text(stat1 + "BuyBtn/Price"), "<sprite name=core>60");
  // Stat 2 was pressed but never bought, so after the restart it still has the level 1 price.
  EXPECT_EQ(Text("List/Content/" + id + "/Stat2/BuyBtn/Price"), "<sprite name=core>17");
}

}  // namespace
