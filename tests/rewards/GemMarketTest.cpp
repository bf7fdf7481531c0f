/*
 * Drives the gem market through its real UI and checks the wallet, the save and what the tiles
 * show after each step. Tests start a MarketFixture with a given save, open the market from the
 * home screen, then either click a price button or call the item container directly to get past
 * the UI. An item's bought state lives in the save under its set label and index, so tests read it
 * both from the overlay and by key. Restocking depends on the engine clock, which those tests
 * replace with a fake one before the market opens. The last two tests leave the UI out and check
 * the shipped wheel and market data and the errors their loaders raise.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Clock.h"
#include "engine/save/MemorySaveBackend.h"
#include "game/DataFixture.h"
#include "home/HomeFixture.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "rewards/PlayerRewards.h"
#include "rewards/UIMarketItemContainer.h"
#include "rewards/UIMarketManager.h"
#include "rewards/UIMarketSet.h"
#include "rewards/UIUniversalGemPurchaseBtn.h"
#include "rewards/WheelData.h"
#include "skins/PlayerSkinManager.h"
#include "skins/UIPlayerSkinManager.h"

namespace {

constexpr const char* kMarketBtn = "HomeCanvas/Sections/HomeScreen/MarketBtn";
constexpr const char* kRubies = "HomeCanvas/MarketScreen/Content/List/Content/Rubies/";
constexpr const char* kCores = "HomeCanvas/MarketScreen/Content/List/Content/Cores/";

struct MarketFixture : HomeFixture {
  // Three past runs put the profile beyond the tutorial, and the gem balance is written into the
  // save so that the wallet loads it like a returning player's.
  explicit MarketFixture(int gems) : HomeFixture(Rows({{"total-runs", {"int", "3"}}, {"player-gems", {"int", std::to_string(gems)}}})) {
    OpenHome();
  }
  // A launch on a fake clock standing at `now`.
  MarketFixture(GameTestStart::SaveRows rows, engine::DateTime now) : HomeFixture(std::move(rows)) {
    // The clock goes in before the home screen opens, so whatever runs from then on already reads
    // the fake time.
    start.engine.SetClock(std::make_shared<engine::FakeClock>(now));
    OpenHome();
  }
  void Open() {
    ASSERT_TRUE(ui.Click(kMarketBtn));
    ui.WaitFrames(2);
  }
  UIMarketManager& Market() { return *ui.Find("HomeCanvas/MarketScreen")->GetComponent<UIMarketManager>(); }
  // The set path already ends in a slash, so kRubies and 2 give ".../Rubies/Row0/Item2". Find's
  // result is dereferenced at once, so the set and index must exist. Row0 is fixed, which limits
  // this helper to items of a set's first row.
  UIMarketItemContainer& Item(const std::string& set, int i) {
    return *ui.Find(set + "Row0/Item" + std::to_string(i))->GetComponent<UIMarketItemContainer>();
  }
  PlayerCurrencyManager& Wallet() { return *PlayerManager::instance->playerCurrencyManager; }
  // Returns whether the click landed, not whether a purchase went through. A button covered by the
  // overlay gives false, and callers use that to show that a sold item cannot be pressed.
  bool Buy(const std::string& set, int i) {
    const std::string button = set + "Row0/Item" + std::to_string(i) + "/BuyBtn";
    // Brings the button into view first, since the sets sit in a scrolling list.
    ui.ScrollTo(button);
    return static_cast<bool>(ui.Click(button));
  }
};

TEST(GemMarketTest, ItemsSaveUnderTheirSetLabelAndIndexAndShowTheirTilesAndPrice) {
  MarketFixture game(0);
  game.Open();
  EXPECT_EQ(game.Item(kRubies, 2).marketItemIDString, "Rubies-2");
  EXPECT_EQ(game.Item(kCores, 0).marketItemIDString, "Cores-0");
  // A currency tile shows the bare amount; another reward its title.
  EXPECT_EQ(game.Text(std::string(kRubies) + "Row0/Item0/Tile0/Title"), "250");
  EXPECT_EQ(game.Text(std::string(kCores) + "Row0/Item2/Tile0/Title"), "Ember Skin");
  EXPECT_EQ(game.Text(std::string(kRubies) + "Row0/Item1/BuyBtn/Price"), "<sprite name=gem>150");
  EXPECT_FALSE(game.ui.IsShown(std::string(kRubies) + "Row0/Item0/Bought"));
}

TEST(GemMarketTest, ThePriceButtonLetsThePurchaseGoAheadOnlyWithEnoughGems) {
  struct Case {
    int gems;
    bool called;
  };
  // The limit is inclusive: with a cost of 100, a balance of 99 is refused while exactly 100
  // passes. Each case launches its own game, so no balance carries over.
  for (const Case c : {Case{99, false}, Case{100, true}, Case{101, true}}) {
    MarketFixture game(c.gems);
    // The market button only serves as a host object here. The component is set up by hand and its
    // handler is called directly, so no market item is involved.
    auto& button = game.ui.Find(kMarketBtn)->AddComponent<UIUniversalGemPurchaseBtn>();
    button.gemCost = 100;
    int calls = 0;
    button.onPurchaseSuccess.AddFn(&button, [&calls] { ++calls; });
    button.PurchaseBtnClicked();
    EXPECT_EQ(calls, c.called ? 1 : 0) << c.gems << " gems";
    // Checked for the passing cases too: the button only decides whether to raise
    // onPurchaseSuccess, and charging is left to whoever listens.
    EXPECT_EQ(game.Wallet().gems, c.gems) << "the button itself takes no gems";
  }
}

// Follows one balance through four attempts: 400 gems buy Cores-1 for 300, and the remaining 100
// must survive a repeat purchase, one that costs too much and one whose save fails. The steps
// build on each other, so their order matters.
TEST(GemMarketTest, APurchaseChargesGrantsAndMarksInOneBatchAndABoughtItemIsRefused) {
  MarketFixture game(400);
  game.Open();
  PlayerCurrencyManager& wallet = game.Wallet();
  const int rubies = wallet.rubies;
  const int cores = wallet.cores;

  // Cores-1 holds three rewards: 10 cores, 1000 and 250 rubies, for 300 gems.
  ASSERT_TRUE(game.Buy(kCores, 1));
  // 400 - 300 = 100. The wallet fields are checked here and the saved values below, because both
  // have to agree after a purchase.
  EXPECT_EQ(wallet.gems, 100);
  EXPECT_EQ(wallet.cores, cores + 10);
  EXPECT_EQ(wallet.rubies, rubies + 1250);
  EXPECT_TRUE(game.Save().Load("Cores-1", false));
  EXPECT_EQ(game.Save().Load("player-gems", 0), 100);
  EXPECT_TRUE(game.ui.IsShown(std::string(kCores) + "Row0/Item1/Bought"));
  EXPECT_FALSE(game.Buy(kCores, 1)) << "the overlay covers the price";

  // Whoever calls, a bought item neither grants nor charges again.
  UIMarketItemContainer& bought = game.Item(kCores, 1);
  // Calling the container directly skips the overlay, so the refusal has to come from the item's
  // own bought state.
  EXPECT_FALSE(bought.RewardItems());
  // A price of 0 rules out a lack of gems as the reason for the refusal.
  EXPECT_FALSE(bought.PurchaseItem(0));
  EXPECT_EQ(wallet.rubies, rubies + 1250);
  EXPECT_EQ(wallet.gems, 100);

  // Short of gems: refused, nothing changes.
  EXPECT_FALSE(game.Item(kRubies, 1).PurchaseItem(150));
  // The refused item must not be marked either, or it would show as bought without having been
  // paid for.
  EXPECT_FALSE(game.Save().Load("Rubies-1", false));
  EXPECT_EQ(wallet.gems, 100);

  // A failing mark rolls back the charge and the grant with it.
  auto& backend = dynamic_cast<engine::MemorySaveBackend&>(game.Save().Backend());
  // Only the write of the bought mark fails. The 100 gems left cover the price of 50, so the
  // purchase gets past the balance check and fails while saving.
  backend.failWrite = [](std::string_view key) { return key == "Rubies-0"; };
  // The save error reaches the caller instead of turning into a plain false, which is the answer
  // for a refused purchase.
  EXPECT_THROW(game.Item(kRubies, 0).PurchaseItem(50), engine::SaveError);
  backend.failWrite = nullptr;
  // These read the save, not the wallet: still 100 gems rather than 50, and none of the item's 250
  // rubies on top of the earlier 1250.
  EXPECT_EQ(game.Save().Load("player-gems", 0), 100);
  EXPECT_EQ(game.Save().Load("player-rubies", 0), rubies + 1250);
  EXPECT_FALSE(game.Save().Load("Rubies-0", false));
}

// Items 0 and 2 are bought and item 1 is left alone, so a restored state that was all bought or
// all unbought would fail.
TEST(GemMarketTest, BoughtStaysBoughtAcrossARestartUntilItsSetIsReset) {
  MarketFixture game(1000);
  game.Open();
  ASSERT_TRUE(game.Buy(kRubies, 0));
  ASSERT_TRUE(game.Buy(kRubies, 2));
  // Opening home again and then the market makes the items show their state afresh, so the
  // overlays seen next come from what was saved.
  game.OpenHome();
  game.Open();
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(game.ui.IsShown(std::string(kRubies) + "Row0/Item" + std::to_string(i) + "/Bought"), i != 1) << i;

  // kRubies ends in a slash for joining paths. Dropping that last character gives the path of the
  // set object itself, which holds the UIMarketSet.
  game.ui.Find(std::string(kRubies).substr(0, std::string(kRubies).size() - 1))->GetComponent<UIMarketSet>()->ResetAllMarketItems();
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(game.ui.IsShown(std::string(kRubies) + "Row0/Item" + std::to_string(i) + "/Bought")) << i;
    // A reset writes false instead of deleting the key, and does so for item 1 as well, which was
    // never bought.
    EXPECT_TRUE(game.Save().KeyExists("Rubies-" + std::to_string(i)));
    // The default of true makes this pass only on a stored false; a missing key would read as
    // true.
    EXPECT_FALSE(game.Save().Load("Rubies-" + std::to_string(i), true));
  }
  EXPECT_TRUE(game.Buy(kRubies, 0)) << "buyable again";
}

// Cores-2 sells the Ember line's first variant: shown owned and refused once the player has it,
// whichever screen it came from, so gems are never charged for nothing.
TEST(GemMarketTest, AnItemWhoseRewardsAreAllOwnedIsShownOwnedAndRefused) {
  const std::string item = std::string(kCores) + "Row0/Item2/";
  {
    MarketFixture game(1000);
    PlayerSkinManager::instance->Unlock(SkinInfo("SKIN002", 0));  // bought on the skins screen
    game.ui.WaitFrames(2);
    // The unlock raises a reward toast. It is closed and given a second to go away before the test
    // clicks on the home screen.
    ASSERT_TRUE(game.ui.Click("PersistentUICanvas/RewardToast/Content/Card/CloseBtn"));
    game.ui.WaitSeconds(1.0f);
    game.Open();
    EXPECT_TRUE(game.ui.IsShown(item + "Bought"));
    EXPECT_EQ(game.Text(item + "Bought/Text"), "OWNED");
    EXPECT_FALSE(game.Buy(kCores, 2)) << "the overlay covers the price";
    // The wallet holds 1000 gems against a price of 200, so ownership is the only thing left to
    // refuse the purchase.
    EXPECT_FALSE(game.Item(kCores, 2).PurchaseItem(200));
    EXPECT_FALSE(game.Item(kCores, 2).RewardItems());
    EXPECT_EQ(game.Wallet().gems, 1000);
    // Owned and bought are separate states: the overlay appears for both, but the saved mark is
    // set only by a purchase.
    EXPECT_FALSE(game.Save().Load("Cores-2", false)) << "not marked bought";
    // An item with anything still to give sells as before.
    EXPECT_FALSE(game.ui.IsShown(std::string(kCores) + "Row0/Item0/Bought"));
  }
  {
    // The opposite case starts from a new game where the skin is not owned, so the same item sells
    // normally and its overlay reads BOUGHT instead of OWNED.
    MarketFixture game(1000);
    game.Open();
    ASSERT_FALSE(game.ui.IsShown(item + "Bought"));
    ASSERT_TRUE(game.Buy(kCores, 2));
    EXPECT_EQ(game.Wallet().gems, 800) << "the skins screen's price of a first variant";
    EXPECT_TRUE(PlayerSkinManager::instance->IsSkinUnlocked("SKIN002", 0));
    EXPECT_EQ(game.Text(item + "Bought/Text"), "BOUGHT");
  }
}

// The market restocks once a day, at the first opening after 08:00 that follows the last restock.
TEST(GemMarketTest, EverySetRestocksAtTheFirstOpeningAfterTheNextEightOClock) {
  using engine::DateTime;
  struct Case {
    const char* name;
    std::optional<DateTime> lastRestock;  // none: a save from before restocking
    DateTime now;
    bool restocked;
  };
  // Most cases measure from this evening. A restock on 2 May at 18:00 makes 3 May at 08:00 the
  // next one due, so 07:59 that morning is too early and 08:00 sharp is enough. A restock at 07:00
  // is due again at 08:00 the same day, so 07:30 is too early but 18:00 is not.
  const DateTime evening = DateTime::FromCivil(2026, 5, 2, 18, 0, 0);
  const Case cases[] = {
      {"never restocked", std::nullopt, evening, true},
      {"later the same day", evening, DateTime::FromCivil(2026, 5, 2, 23, 59, 0), false},
      {"next morning before eight", evening, DateTime::FromCivil(2026, 5, 3, 7, 59, 0), false},
      {"next morning at eight", evening, DateTime::FromCivil(2026, 5, 3, 8, 0, 0), true},
      {"before eight, restocked the morning before", DateTime::FromCivil(2026, 5, 2, 7, 0, 0),
       DateTime::FromCivil(2026, 5, 2, 7, 30, 0), false},
      {"after eight, restocked before it", DateTime::FromCivil(2026, 5, 2, 7, 0, 0), evening, true},
      {"clock set back", evening, DateTime::FromCivil(2026, 4, 30, 12, 0, 0), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rubies-0 starts out bought, which makes a restock visible: its mark is cleared if one
    // happened and stays if not.
    GameTestStart::SaveRows rows = Rows({{"total-runs", {"int", "3"}}, {"player-gems", {"int", "1000"}}, {"Rubies-0", {"bool", "true"}}});
    // The key is left out entirely for a save that has never restocked. Otherwise the time is
    // stored as quoted ISO text.
    if (c.lastRestock)
      rows[UIMarketManager::kLastRestockKey] = {"datetime", "\"" + c.lastRestock->ToIso() + "\""};
    MarketFixture game(rows, c.now);
    game.Open();
    EXPECT_EQ(game.ui.IsShown(std::string(kRubies) + "Row0/Item0/Bought"), !c.restocked);
    // With a default of true, a restock has to leave a stored false behind; removing the key would
    // not pass.
    EXPECT_EQ(game.Save().Load("Rubies-0", true), !c.restocked);
    const DateTime saved = game.Save().Load(UIMarketManager::kLastRestockKey, DateTime{});
    // A restock records the time of the opening itself, not 08:00, and a visit without one leaves
    // the old time alone. The optional is read only when no restock is expected, and each of those
    // cases has a value.
    EXPECT_EQ(saved, c.restocked ? c.now : *c.lastRestock) << "the moment of the last restock";
  }
}

// A day's purchase stays bought through that day's visits and sells again the next day.
TEST(GemMarketTest, AnItemBoughtTodaySellsAgainTomorrow) {
  MarketFixture game(1000);
  auto clock = std::make_shared<engine::FakeClock>(engine::DateTime::FromCivil(2026, 5, 2, 9, 0, 0));
  // The clock is kept in a shared pointer so the test can move it later. It is installed before
  // the first market opening, where the restock is decided.
  game.start.engine.SetClock(clock);
  game.Open();
  ASSERT_TRUE(game.Buy(kRubies, 0));
  // The first opening was at 09:00, so the next restock is due on 3 May at 08:00 and 21:00 the
  // same day is still too early.
  clock->Set(engine::DateTime::FromCivil(2026, 5, 2, 21, 0, 0));
  game.OpenHome();
  game.Open();
  EXPECT_FALSE(game.Buy(kRubies, 0)) << "once a day";
  clock->Set(engine::DateTime::FromCivil(2026, 5, 3, 8, 30, 0));
  game.OpenHome();
  game.Open();
  EXPECT_TRUE(game.Buy(kRubies, 0));
  // Two purchases at 50 gems each were charged: 1000 - 50 - 50 = 900. The refused one in between
  // cost nothing.
  EXPECT_EQ(game.Wallet().gems, 900);
}

TEST(GemMarketTest, RewardsBeyondTheTilesAreGrantedUnseenAndMissingOnesAreSkipped) {
  MarketFixture game(0);
  game.Open();
  UIMarketItemContainer& item = game.Item(kRubies, 0);
  const auto gems40 = game.start.engine.assets().Find<SOPlayerReward>("gems_40");
  // Three entries for two tiles, with a null in the middle. The last one has no tile of its own,
  // yet it must still be granted.
  item.rewards = {gems40, nullptr, gems40};
  item.rewardContainers.resize(2);
  // Initialised again so that the tiles are filled from the replaced reward list.
  item.InitializeContainer("Rubies", 0);
  EXPECT_EQ(game.Text(std::string(kRubies) + "Row0/Item0/Tile0/Title"), "40");
  ASSERT_TRUE(item.RewardItems());
  // 40 + 40 = 80 from an empty wallet: the null is passed over without ending the loop, and the
  // entry past the tiles counts. RewardItems grants without charging, so the item's price plays no
  // part.
  EXPECT_EQ(game.Wallet().gems, 80);
}

TEST(GemMarketTest, TheShippedWheelAndMarketNameOnlyKnownRewardsAndGiveEveryWeightedRankASlot) {
  GameTestStart game;
  const auto wheel = game.engine.assets().Find<ChanceWheelData>(ChanceWheelData::kId);
  const auto market = game.engine.assets().Find<MarketData>(MarketData::kId);
  ASSERT_TRUE(wheel && market);
  // A spin needs more than three slots to have a prize after the day's three spins.
  EXPECT_GT(wheel->wheelSlots.size(), 3u);
  for (const RarityWeight& w : wheel->rarityWeights) {
    // A rank with no weight may go without a slot. Any other could be drawn, and would then have
    // nothing to land on.
    if (w.weight <= 0) continue;
    bool hasSlot = false;
    for (const auto& slot : wheel->wheelSlots) hasSlot = hasSlot || slot.rank == w.rank;
    EXPECT_TRUE(hasSlot) << "a weighted rank with no slot";
  }
  for (const auto& set : market->allMarketSets)
    for (const auto& item : set.items) {
      EXPECT_GT(item.gemCost, 0) << set.marketLabelString;
      for (const auto& reward : item.rewards) EXPECT_TRUE(reward);
      // A lone skin costs what the skins screen asks for the variant it grants (the first).
      if (item.rewards.size() == 1 && std::dynamic_pointer_cast<SOPlayerSkinReward>(item.rewards[0])) {
        // Compares against the skins screen's own cost function, so changing the price in one
        // place alone fails here.
        EXPECT_EQ(item.gemCost, UIPlayerSkinManager::GetSkinUnlockCost(0)) << set.marketLabelString;
      }
    }
}

// Each case breaks one rule, and the error must carry the path of the offending field. For
// duplicates that is the second occurrence, such as /rarityWeights/1/rank when Rare is listed
// twice.
TEST(GemMarketTest, BrokenWheelOrMarketDataStopsTheLoadNamingTheField) {
  GameTestStart game;
  struct Case {
    bool wheel;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {true, R"({"wheelSlots": [{"reward": "nope", "rank": "Common"}], "rarityWeights": []})", "/wheelSlots/0/reward"},
      {true, R"({"wheelSlots": [{"reward": "gems_40", "rank": "Gold"}], "rarityWeights": []})", "/wheelSlots/0/rank"},
      {true, R"({"wheelSlots": [], "rarityWeights": []})", "/wheelSlots"},
      {true, R"({"wheelSlots": [{"reward": "gems_40", "rank": "Common"}], "rarityWeights": [{"rank": "Common", "weight": -1}]})",
       "/rarityWeights/0/weight"},
      {true, R"({"wheelSlots": [{"reward": "gems_40", "rank": "Common"}],
                 "rarityWeights": [{"rank": "Rare", "weight": 1}, {"rank": "Rare", "weight": 2}]})", "/rarityWeights/1/rank"},
      {true, R"({"spinDuration": 0, "wheelSlots": [{"reward": "gems_40", "rank": "Common"}], "rarityWeights": []})", "/spinDuration"},
      {false, R"({"allMarketSets": [{"marketLabelString": "A", "items": []}, {"marketLabelString": "A", "items": []}]})",
       "/allMarketSets/1/marketLabelString"},
      {false, R"({"allMarketSets": [{"marketLabelString": "A", "items": [{"gemCost": -5, "rewards": ["gems_40"]}]}]})",
       "/allMarketSets/0/items/0/gemCost"},
      {false, R"({"allMarketSets": [{"marketLabelString": "A", "items": [{"gemCost": 5, "rewards": []}]}]})",
       "/allMarketSets/0/items/0/rewards"},
  };
  for (const Case& c : cases) {
    // The same flag picks the file name here and the loader below, so a case's text always goes to
    // the loader it was written for.
    const engine::DataFile file = engine::DataFile::FromText(c.wheel ? kWheelDataFile : kMarketDataFile, c.text);
    // The game's own assets are passed in, so gems_40 resolves to a shipped reward and a case can
    // get past it to the field it is really about.
    const std::string line = data_fixture::LoadError(
        [&] {
          if (c.wheel)
            LoadWheelData(game.engine.assets(), file);
          else
            LoadMarketData(game.engine.assets(), file);
        },
        c.text);
    EXPECT_NE(line.find(c.message), std::string::npos) << line;
  }
}

}  // namespace
