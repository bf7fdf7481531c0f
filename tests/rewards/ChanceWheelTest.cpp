#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Clock.h"
#include "engine/save/MemorySaveBackend.h"
#include "home/HomeFixture.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "rewards/SOPlayerReward.h"
#include "rewards/UIChanceWheelManager.h"
#include "skins/PlayerSkinManager.h"

namespace {

constexpr const char* kWheel = "HomeCanvas/Wheel";
constexpr const char* kFreeSpin = "HomeCanvas/Wheel/Content/Panel/FreeSpinBtn";
constexpr const char* kAdSpin = "HomeCanvas/Wheel/Content/Panel/AdSpinBtn";
constexpr const char* kAdCount = "HomeCanvas/Wheel/Content/Panel/AdSpinBtn/Count";

// The wallet's three balances as one comparable value.
struct Balances {
  int rubies = 0, gems = 0, cores = 0;
  bool operator==(const Balances&) const = default;
};

struct WheelFixture : HomeFixture {
  explicit WheelFixture(GameTestStart::SaveRows rows = ReturningPlayer(3)) : HomeFixture(std::move(rows)) { OpenHome(); }

  UIChanceWheelManager& Wheel() { return *ui.Find(kWheel)->GetComponent<UIChanceWheelManager>(); }
  engine::FakeClock& Clock() { return dynamic_cast<engine::FakeClock&>(start.engine.clock()); }
  void Open() {
    ASSERT_TRUE(ui.Click("HomeCanvas/Sections/HomeScreen/WheelBtn"));
    ui.WaitSeconds(0.4f);
  }
  Balances Wallet() {
    const PlayerCurrencyManager& w = *PlayerManager::instance->playerCurrencyManager;
    return {w.rubies, w.gems, w.cores};
  }
  // The wallet after granting `slot`'s prize once more, without touching the real one's save. A
  // prize that is no amount of a currency (a skin line) leaves it as it is.
  static Balances Plus(Balances b, const SOPlayerReward& reward) {
    const std::string title = reward.GetRewardTitle();
    if (title.empty() || title[0] < '0' || title[0] > '9') return b;
    const int amount = std::stoi(title);
    if (title.ends_with("Rubies")) b.rubies += amount;
    if (title.ends_with("Gems")) b.gems += amount;
    if (title.ends_with("Cores")) b.cores += amount;
    return b;
  }
  std::vector<int> SavedClaims() { return Save().Load(UIChanceWheelManager::CLAIMED_PRIZES_KEY, std::vector<int>{}); }
};

// A save whose wheel was reset today (the fixture's clock) with `claimed` already won.
GameTestStart::SaveRows ClaimedToday(const char* claimed, GameTestStart::SaveRows rows = ReturningPlayer(3)) {
  rows[UIChanceWheelManager::LAST_SPIN_RESET_KEY] = {"datetime", "\"2026-05-02T00:00:00.0000000\""};
  rows[UIChanceWheelManager::CLAIMED_PRIZES_KEY] = {"list<int>", claimed};
  return rows;
}

TEST(ChanceWheelTest, RankWeightsSkipFullyClaimedRanksAndDrawsOnABoundaryGoToTheEarlierRank) {
  WheelFixture game;
  UIChanceWheelManager& wheel = game.Wheel();
  // The shipped wheel: Common 0,2,4,7; Uncommon 1,6; Rare 3; Epic 5, 8 (the Verdant line); weights
  // 60, 25, 10, 5.
  ASSERT_EQ(wheel.slotsByRarity[WheelRank::Epic], (std::vector<int>{5, 8}));
  ASSERT_EQ(wheel.slotsByRarity[WheelRank::Common], (std::vector<int>{0, 2, 4, 7}));
  struct Case {
    std::set<int> claimed;
    float draw;
    float total;
    WheelRank rank;
  };
  const Case cases[] = {
      {{}, 0, 100, WheelRank::Common},
      {{}, 60, 100, WheelRank::Common},
      {{}, 60.01f, 100, WheelRank::Uncommon},
      {{}, 85, 100, WheelRank::Uncommon},
      {{}, 100, 100, WheelRank::Epic},
      {{5, 8}, 95, 95, WheelRank::Rare},  // the Epic prizes won: Epic cannot be drawn
      {{0, 2, 4}, 30, 100, WheelRank::Common},  // one Common prize left keeps the whole weight
      {{0, 2, 4, 7}, 0, 40, WheelRank::Uncommon},
      {{0, 2, 4, 7, 1, 6, 3}, 5, 5, WheelRank::Epic},
  };
  for (const Case& c : cases) {
    wheel.claimedPrizeIndices = c.claimed;
    const auto weights = wheel.AvailableWeights();
    EXPECT_FLOAT_EQ(weights.total, c.total) << c.draw;
    EXPECT_EQ(UIChanceWheelManager::RankForDraw(weights, c.draw), c.rank) << "draw " << c.draw << " total " << c.total;
  }
  // A rank weighted twice: the later weight stands for the rank, the total counts both.
  wheel.claimedPrizeIndices.clear();
  wheel.rarityWeights = {{WheelRank::Common, 10}, {WheelRank::Epic, 5}, {WheelRank::Common, 20}};
  const auto repeated = wheel.AvailableWeights();
  EXPECT_FLOAT_EQ(repeated.weight[0], 20);
  EXPECT_FLOAT_EQ(repeated.total, 35);
  EXPECT_EQ(UIChanceWheelManager::RankForDraw(repeated, 26), WheelRank::Common);
  EXPECT_EQ(UIChanceWheelManager::RankForDraw(repeated, 35), WheelRank::Common) << "past every weight: Common";
}

TEST(ChanceWheelTest, TheFirstStartResetsAndEachNewDayRestoresEverySpinButAClockSetBackDoesNot) {
  WheelFixture game;
  UIChanceWheelManager& wheel = game.Wheel();
  const engine::DateTime today = game.Clock().Today();
  EXPECT_EQ(game.Save().Load(UIChanceWheelManager::LAST_SPIN_RESET_KEY, engine::DateTime{}), today);
  EXPECT_TRUE(game.Save().Load(UIChanceWheelManager::FREE_SPIN_KEY, false));
  EXPECT_EQ(game.Save().Load(UIChanceWheelManager::AD_SPIN_KEY, 0), 2);
  game.Open();
  EXPECT_TRUE(game.ui.IsShown(kFreeSpin));
  EXPECT_FALSE(game.ui.IsShown(kAdSpin));

  // The day's three spins: the free one, then the two offers (their completions).
  ASSERT_TRUE(game.ui.Click(kFreeSpin));
  EXPECT_FALSE(game.ui.IsShown(kFreeSpin));
  EXPECT_FALSE(game.ui.IsShown(kAdSpin)) << "no button while the wheel turns";
  game.ui.WaitSeconds(5.2f);
  EXPECT_TRUE(game.ui.IsShown(kAdSpin));
  EXPECT_EQ(game.Text(kAdCount), "(2/2)");
  wheel.OnAdSpinCompleted();
  game.ui.WaitSeconds(5.2f);
  EXPECT_EQ(game.Text(kAdCount), "(1/2)");
  wheel.OnAdSpinCompleted();
  game.ui.WaitSeconds(5.2f);
  EXPECT_EQ(game.Text(kAdCount), "TMRW");
  EXPECT_FALSE(game.ui.IsInteractable(kAdSpin));
  const std::vector<int> claims = game.SavedClaims();
  EXPECT_EQ(claims.size(), 3u);
  wheel.OnAdSpinCompleted();  // no offer spin left: nothing
  EXPECT_EQ(game.SavedClaims(), claims);

  // Later the same day, and with the clock set back a day: everything stays as it was.
  for (const engine::TimeSpan shift : {engine::TimeSpan::FromHours(5), -engine::TimeSpan::FromDays(1)}) {
    game.Clock().Set(engine::DateTime::FromCivil(2026, 5, 2, 18, 0, 0) + shift);
    game.OpenHome();
    UIChanceWheelManager& again = game.Wheel();
    EXPECT_FALSE(again.hasFreeSpinAvailable);
    EXPECT_EQ(again.adSpinsRemaining, 0);
    EXPECT_EQ(game.SavedClaims(), claims);
    for (int i = 0; i < static_cast<int>(again.wheelSlots.size()); ++i) {
      const bool won = std::find(claims.begin(), claims.end(), i) != claims.end();
      EXPECT_EQ(again.wheelSlots[static_cast<size_t>(i)]->alreadyReceivedOverlay->ActiveSelf(), won) << "slot " << i;
    }
  }

  // Just past midnight of the next day: one free and two offer spins, every prize winnable.
  game.Clock().Set(engine::DateTime::FromCivil(2026, 5, 3, 0, 0, 1));
  game.OpenHome();
  UIChanceWheelManager& next = game.Wheel();
  EXPECT_TRUE(next.hasFreeSpinAvailable);
  EXPECT_EQ(next.adSpinsRemaining, 2);
  EXPECT_TRUE(next.claimedPrizeIndices.empty());
  EXPECT_TRUE(game.SavedClaims().empty());
  EXPECT_EQ(game.Save().Load(UIChanceWheelManager::LAST_SPIN_RESET_KEY, engine::DateTime{}),
            engine::DateTime::FromCivil(2026, 5, 3));
  for (const auto& slot : next.wheelSlots) EXPECT_FALSE(slot->alreadyReceivedOverlay->ActiveSelf());
}

TEST(ChanceWheelTest, ThePrizeIsRecordedAndGrantedOnceWhenTheSpinIsSpentAndTheTurnOnlyShowsIt) {
  WheelFixture game;
  game.Open();
  UIChanceWheelManager& wheel = game.Wheel();
  const Balances before = game.Wallet();
  ASSERT_TRUE(game.ui.Click(kFreeSpin));
  // Before a single frame of the turn: spent, recorded and granted.
  const int prize = wheel.lastPrizeIndex;
  ASSERT_GE(prize, 0);
  const SOPlayerReward& reward = *wheel.wheelSlots[static_cast<size_t>(prize)]->assignedPlayerReward;
  const Balances granted = WheelFixture::Plus(before, reward);
  EXPECT_EQ(game.Wallet(), granted);
  EXPECT_FALSE(game.Save().Load(UIChanceWheelManager::FREE_SPIN_KEY, true));
  EXPECT_EQ(game.SavedClaims(), std::vector<int>{prize});

  // Quitting mid-turn loses nothing and the next start never grants it again.
  game.ui.WaitSeconds(1.0f);
  game.OpenHome();
  game.ui.WaitSeconds(6.0f);
  EXPECT_EQ(game.Wallet(), granted);
  EXPECT_TRUE(game.Wheel().wheelSlots[static_cast<size_t>(prize)]->alreadyReceivedOverlay->ActiveSelf());
}

TEST(ChanceWheelTest, AWholeTurnEndsInsideTheChosenSectorAndGrantsNothingMore) {
  WheelFixture game;
  game.Open();
  UIChanceWheelManager& wheel = game.Wheel();
  const int n = static_cast<int>(wheel.wheelSlots.size());
  for (int spin = 0; spin < 3; ++spin) {
    const Balances before = game.Wallet();
    if (spin == 0)
      ASSERT_TRUE(game.ui.Click(kFreeSpin));
    else
      wheel.OnAdSpinCompleted();
    const Balances granted = game.Wallet();
    const int i = wheel.lastPrizeIndex;
    EXPECT_EQ(granted, WheelFixture::Plus(before, *wheel.wheelSlots[static_cast<size_t>(i)]->assignedPlayerReward));
    game.ui.WaitSeconds(2.5f);
    EXPECT_TRUE(wheel.isSpinning);
    game.ui.WaitSeconds(2.7f);
    EXPECT_FALSE(wheel.isSpinning);
    EXPECT_EQ(game.Wallet(), granted) << "the end of the turn grants nothing";
    const float angle = wheel.wheelObject->RotationZ();
    const float sector = 360.0f / static_cast<float>(n) * static_cast<float>(i);
    EXPECT_GE(angle, sector + 15 - 1e-3f) << "slot " << i;
    EXPECT_LE(angle, sector + 35 + 1e-3f) << "slot " << i;
    EXPECT_NE(game.Text("HomeCanvas/Wheel/Content/Panel/PrizeText").find(
                  wheel.wheelSlots[static_cast<size_t>(i)]->assignedPlayerReward->GetRewardTitle()),
              std::string::npos);
  }
}

TEST(ChanceWheelTest, ANewPlayersCoreCounterShowsAndFollowsTheCoresTheWheelPays) {
  // Every prize of today won but the ten cores: the day's free spin must pay them.
  GameTestStart::SaveRows rows = ReturningPlayer(3);
  rows[UIChanceWheelManager::LAST_SPIN_RESET_KEY] = {"datetime", "\"2026-05-02T00:00:00.0000000\""};
  rows[UIChanceWheelManager::CLAIMED_PRIZES_KEY] = {"list<int>", "[0,1,2,4,5,6,7,8]"};
  rows["player-cores"] = {"int", "7"};
  WheelFixture game(rows);
  constexpr const char* kCores = "HomeCanvas/TopRow/Cores";
  EXPECT_TRUE(game.ui.IsShown(kCores)) << "shown from the first day, where the wheel already pays cores";
  EXPECT_EQ(game.Text(std::string(kCores) + "/Amount"), "7");
  game.Open();
  ASSERT_TRUE(game.ui.Click(kFreeSpin));
  ASSERT_EQ(game.Wheel().lastPrizeIndex, 3);
  EXPECT_EQ(game.Wallet().cores, 17);
  game.ui.WaitSeconds(6.0f);  // the prize shows once the wheel stops
  EXPECT_TRUE(game.ui.IsShown(kCores));
  EXPECT_EQ(game.Text(std::string(kCores) + "/Amount"), "17");
}

TEST(ChanceWheelTest, ASpinIsNotSpentWhenNoPrizeIsLeftOrWhenItsBatchFails) {
  // Every prize of today already won, the free spin still there (e.g. data changed since).
  GameTestStart::SaveRows rows = ReturningPlayer(3);
  rows[UIChanceWheelManager::LAST_SPIN_RESET_KEY] = {"datetime", "\"2026-05-02T00:00:00.0000000\""};
  rows[UIChanceWheelManager::CLAIMED_PRIZES_KEY] = {"list<int>", "[0,1,2,3,4,5,6,7,8]"};
  WheelFixture game(rows);
  game.Open();
  const Balances before = game.Wallet();
  ASSERT_TRUE(game.ui.Click(kFreeSpin));
  EXPECT_FALSE(game.Save().KeyExists(UIChanceWheelManager::FREE_SPIN_KEY)) << "the spin was not spent";
  EXPECT_TRUE(game.Wheel().hasFreeSpinAvailable);
  EXPECT_TRUE(game.ui.IsShown(kFreeSpin));
  EXPECT_EQ(game.Wallet(), before);

  // A failing save of the claims leaves the spin, the claims and the wallet's saved balances.
  WheelFixture fresh;
  fresh.Open();
  auto& backend = dynamic_cast<engine::MemorySaveBackend&>(fresh.Save().Backend());
  auto dump = [&backend] {
    std::string out;
    for (const auto& [key, row] : backend.Rows()) out += key + "=" + row.value + ";";
    return out;
  };
  const std::string rowsBefore = dump();
  backend.failWrite = [](std::string_view key) { return key == UIChanceWheelManager::CLAIMED_PRIZES_KEY; };
  EXPECT_THROW(fresh.Wheel().OnFreeSpinButton(), engine::SaveError);
  backend.failWrite = nullptr;
  EXPECT_EQ(dump(), rowsBefore);
  EXPECT_TRUE(fresh.Wheel().hasFreeSpinAvailable);
}

}  // namespace

namespace {

// The Verdant line is won from the wheel as its text says; its later tiers then sell on the skins
// screen at once, and the wheel never draws the line again (winning it twice would add nothing).
TEST(ChanceWheelTest, TheVerdantLineIsWonFromTheWheelThenItsLaterTiersSellAndTheWheelOffersItNoMore) {
  constexpr int kVerdant = 8;
  // Every other prize won today: the free spin can land only on the line.
  WheelFixture game(ClaimedToday("[0,1,2,3,4,5,6,7]", Rows({{"total-runs", {"int", "3"}},
                                                            {"highest-stage-reached", {"list<int>", "[40,0,0,0,0]"}},
                                                            {"player-gems", {"int", "400"}}})));
  UIChanceWheelManager& wheel = game.Wheel();
  ASSERT_EQ(wheel.wheelSlots[kVerdant]->assignedPlayerReward->GetRewardTitle(), "Verdant Skin");
  EXPECT_FALSE(PlayerSkinManager::instance->IsSkinUnlocked("SKIN004", 0));
  game.Open();
  ASSERT_TRUE(game.ui.Click(kFreeSpin));
  EXPECT_EQ(wheel.lastPrizeIndex, kVerdant);
  EXPECT_TRUE(PlayerSkinManager::instance->IsSkinUnlocked("SKIN004", 0));
  game.ui.WaitSeconds(6.0f);
  ASSERT_TRUE(game.ui.Click("PersistentUICanvas/RewardToast/Content/Card/CloseBtn"));
  ASSERT_TRUE(game.ui.Click("HomeCanvas/Wheel/Content/Panel/CloseBtn"));
  game.ui.WaitSeconds(1.0f);

  // Same visit of home: the line's cover is gone and its second tier sells for 400.
  ASSERT_TRUE(game.ui.Click("HomeCanvas/TabBar/SkinsTab"));
  game.ui.WaitFrames(2);
  const std::string line = "HomeCanvas/Sections/SkinsScreen/Skins/List/Content/SKIN004/";
  EXPECT_FALSE(game.ui.IsShown(line + "Locked"));
  EXPECT_EQ(game.Text("HomeCanvas/Sections/SkinsScreen/Skins/Equipped/RubyBonus"), "<sprite name=\"ruby\"> 1.5x");
  ASSERT_TRUE(game.ui.ScrollTo(line + "Tier1/Locked/BuyBtn"));
  game.ui.WaitFrames(1);
  ASSERT_TRUE(game.ui.Click(line + "Tier1/Locked/BuyBtn"));
  game.ui.WaitFrames(20);
  ASSERT_TRUE(game.ui.Click("HomeCanvas/Sections/SkinsScreen/Skins/Purchase/Content/Panel/ConfirmBtn"));
  EXPECT_TRUE(PlayerSkinManager::instance->IsSkinUnlocked("SKIN004", 1));
  EXPECT_EQ(game.Wallet().gems, 0);

  // The next day the owned line's slot shows as won and is never drawn.
  game.Clock().Set(engine::DateTime::FromCivil(2026, 5, 3, 12, 0, 0));
  game.OpenHome();
  UIChanceWheelManager& next = game.Wheel();
  EXPECT_TRUE(next.hasFreeSpinAvailable);
  EXPECT_FALSE(next.SlotOpen(kVerdant));
  EXPECT_TRUE(next.wheelSlots[kVerdant]->alreadyReceivedOverlay->ActiveSelf());
  next.claimedPrizeIndices = {0, 1, 2, 3, 4, 6, 7};
  for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(next.ChoosePrize(), 5) << "the other Epic prize only";
  next.claimedPrizeIndices = {0, 1, 2, 3, 4, 5, 6, 7};
  EXPECT_FALSE(next.CanSpinFree()) << "nothing left to win: the spin is kept";
}

}  // namespace

namespace {

// A prize is granted and saved the moment the spin is spent, but the currency row and the reward
// toast show it only once the wheel has stopped, not seconds before.
TEST(ChanceWheelTest, ThePrizeShowsInTheCurrencyRowAndTheToastOnlyOnceTheWheelStops) {
  struct Case {
    const char* name;
    const char* claimed;  // every slot but the one the spin must land on
    int slot;
  };
  const Case cases[] = {{"1000 rubies", "[0,1,2,3,4,5,7,8]", 6}, {"the Verdant line", "[0,1,2,3,4,5,6,7]", 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WheelFixture game(ClaimedToday(c.claimed));
    game.Open();
    const std::string rubies = "HomeCanvas/TopRow/Rubies/Amount";
    const std::string toast = "PersistentUICanvas/RewardToast/Content";
    const std::string shownBefore = game.Text(rubies);
    ASSERT_TRUE(game.ui.Click(kFreeSpin));
    ASSERT_EQ(game.Wheel().lastPrizeIndex, c.slot);
    const int saved = game.Save().Load("player-rubies", 0);
    const bool skin = PlayerSkinManager::instance->IsSkinUnlocked("SKIN004", 0);
    EXPECT_EQ(skin, c.slot == 8) << "granted as the spin is spent";
    EXPECT_EQ(saved, c.slot == 6 ? 1000 : 0);
    for (const float at : {0.1f, 2.5f, 4.5f}) {
      game.ui.WaitSeconds(at == 0.1f ? 0.1f : 2.0f);
      ASSERT_TRUE(game.Wheel().isSpinning) << at;
      EXPECT_EQ(game.Text(rubies), shownBefore) << "still turning at " << at << " s";
      EXPECT_FALSE(game.ui.IsShown(toast)) << "still turning at " << at << " s";
    }
    game.ui.WaitSeconds(1.0f);
    ASSERT_FALSE(game.Wheel().isSpinning);
    EXPECT_EQ(game.Text(rubies), std::to_string(saved));
    EXPECT_EQ(game.ui.IsShown(toast), skin);
  }
}

// Leaving home mid-turn lets the held display go: the next toast and the row show at once.
TEST(ChanceWheelTest, LeavingHomeMidTurnReleasesTheHeldDisplay) {
  WheelFixture game(ClaimedToday("[0,1,2,3,4,5,6,7]"));
  game.Open();
  ASSERT_TRUE(game.ui.Click(kFreeSpin));
  game.ui.WaitSeconds(1.0f);
  game.OpenHome();
  game.ui.WaitFrames(2);
  EXPECT_TRUE(game.ui.IsShown("PersistentUICanvas/RewardToast/Content")) << "the Verdant toast, released";
}

}  // namespace
