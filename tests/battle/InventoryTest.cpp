/*
 * Checks the run's wallet of coins and rubies and, in the last test, a separate counter of whole
 * coins. Changes arrive as boxed values whose exact type decides whether they count, and new
 * balances go out as events, so the tests compare the fields with the recorded calls. The wallet
 * gets its balances while the run is built, from the save when resuming and otherwise from the
 * starting coins. After that, stage announcements pay income, and frames run down the double-ruby
 * boost.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "battle/PlayerInventoryManager.h"
#include "battle/StageTestKit.h"
#include "engine/platform/Log.h"

namespace {

using stage_test::RunLoopFixture;

class InventoryTest : public RunLoopFixture {
 protected:
  // The fraction in 25.9 tells the two starting paths apart: a new run gets 25, a resumed run
  // without saved coins gets 25.9. It is set here so that it is in place before any test calls
  // BuildRun.
  InventoryTest() { startingCoins = upgrade_test::MakeResearch(25.9f); }
};

TEST_F(InventoryTest, ANewRunStartsWithTheWholeStartingCoins) {
  MakeProfile();
  BuildRun();
  auto& coins = ProbeOf("onPlayerCoinChanged");
  EXPECT_EQ(CharacterInventory::instance.Get(), wallet);
  EXPECT_EQ(wallet->playerCoins, 25.0f);
  EXPECT_EQ(wallet->playerRubies, 0.0f);
  EXPECT_EQ(wallet->tempRubyBoost, 1.0f);
  EXPECT_TRUE(engine.log().Contains("PlayerManager Is Not Loading Run"));
  engine.Step();
  ASSERT_EQ(coins.calls.size(), 1u) << "the starting coins, on the first frame";
  ASSERT_NE(coins.calls[0].data.As<float>(), nullptr);
  EXPECT_EQ(*coins.calls[0].data.As<float>(), 25.0f);
}

TEST_F(InventoryTest, AResumedRunRestoresTheSavedBalances) {
  engine.save().Save("mid-run-coins", 321.75f);
  engine.save().Save("mid-run-rubies", 8.5f);
  MakeProfile(true, true);
  BuildRun();
  EXPECT_TRUE(engine.log().Contains("PlayerManager Is Loading Run"));
  // A saved balance keeps its fraction, unlike the starting coins of a new run, which are cut to a
  // whole number.
  EXPECT_EQ(wallet->playerCoins, 321.75f);
  EXPECT_EQ(wallet->playerRubies, 8.5f);
}

TEST_F(InventoryTest, AResumedRunWithoutSavedCoinsGetsTheUntruncatedStartingValue) {
  MakeProfile(true, true);
  BuildRun();
  EXPECT_EQ(wallet->playerCoins, 25.9f);
  EXPECT_EQ(wallet->playerRubies, 0.0f);
}

TEST_F(InventoryTest, CoinAndRubyChangesTakeOnlyTheirExactTypes) {
  BuildRun();
  engine.Step();
  // The probes are attached after the first step, so the event for the starting coins is not in
  // their counts.
  auto& coins = ProbeOf("onPlayerCoinChanged");
  auto& rubies = ProbeOf("onPlayerRubiesChanged");
  wallet->ChangeCoins(engine::Box(1.75f));  // an enemy's payout
  EXPECT_FLOAT_EQ(wallet->playerCoins, 26.75f);
  EXPECT_EQ(coins.calls.size(), 1u);
  EXPECT_TRUE(rubies.calls.empty());

  wallet->ChangeCoins(engine::Box(-30));  // a purchase
  EXPECT_FLOAT_EQ(wallet->playerCoins, -3.25f) << "the wallet does not refuse; the rows test CanAfford";
  ASSERT_EQ(coins.calls.size(), 2u);
  ASSERT_EQ(rubies.calls.size(), 1u) << "a whole-number change also fires the unchanged rubies";
  EXPECT_EQ(*rubies.calls[0].data.As<float>(), 0.0f);

  wallet->ChangeRubies(engine::Box(2));
  wallet->ChangeRubies(engine::Box(0.5f));
  EXPECT_FLOAT_EQ(wallet->playerRubies, 2.5f);
  EXPECT_EQ(*rubies.calls.back().data.As<float>(), 2.5f);

  // None of these holds an int or a float. The double 1.0 and the 64-bit 3 are not converted, and
  // the empty box is ignored too, so balances, call counts and the boost all stay as they were.
  for (const engine::Box& wrong :
       {engine::Box(1.0), engine::Box(int64_t{3}), engine::Box(true), engine::Box("4"), engine::Box()}) {
    wallet->ChangeCoins(wrong);
    wallet->ChangeRubies(wrong);
    wallet->StartTemp2xRubyBoost(wrong);
  }
  EXPECT_FLOAT_EQ(wallet->playerCoins, -3.25f);
  EXPECT_FLOAT_EQ(wallet->playerRubies, 2.5f);
  EXPECT_EQ(coins.calls.size(), 2u);
  // The three calls come from the purchase of 30, the whole 2 rubies and the half ruby.
  EXPECT_EQ(rubies.calls.size(), 3u);
  EXPECT_FALSE(wallet->hasTempRubyBoost);

  // At -3.25 even a price of 0 is refused. Adding 13.25 gives exactly 10, which covers a price of
  // 10 but not 11.
  EXPECT_FALSE(wallet->CanAfford(0));
  wallet->ChangeCoins(engine::Box(13.25f));
  EXPECT_TRUE(wallet->CanAfford(10));
  EXPECT_FALSE(wallet->CanAfford(11));
}

TEST_F(InventoryTest, EachStageFromTheSecondPaysTheWholeIncome) {
  BuildRun();
  SetStat(&CharacterStats::finalCoinPerStage, 12.9f);
  SetStat(&CharacterStats::finalRubyPerStage, 0.7f);
  auto& rubies = ProbeOf("onPlayerRubiesChanged");
  engine.Step();  // stage 1 pays nothing
  EXPECT_FLOAT_EQ(wallet->playerCoins, 25.0f);
  EXPECT_TRUE(rubies.calls.empty());
  wallet->StageNumIncreased(engine::Box(2));
  // Incomes of 12.9 and 0.7 are paid as 12 and 0, so coins go from 25 to 37 and rubies stay at 0.
  EXPECT_FLOAT_EQ(wallet->playerCoins, 37.0f);
  EXPECT_FLOAT_EQ(wallet->playerRubies, 0.0f);
  EXPECT_EQ(rubies.calls.size(), 2u) << "after the whole coin change, then the (zero) ruby change";
  // Neither call pays: the first carries a float where an int is expected, and the second
  // announces stage 1.
  wallet->StageNumIncreased(engine::Box(2.0f));
  wallet->StageNumIncreased(engine::Box(1));
  EXPECT_FLOAT_EQ(wallet->playerCoins, 37.0f);
}

TEST_F(InventoryTest, TheDoubleRubyBoostCountsRealSecondsWhileTheGameRuns) {
  BuildRun();
  engine.Step();
  wallet->StartTemp2xRubyBoost(engine::Box(60.0f));
  EXPECT_EQ(CharacterInventory::instance->tempRubyBoost, 2.0f) << "what enemies multiply their rubies by";
  engine.time().SetTimeScale(2.0f);
  // At double speed these 59 seconds are 118 of game time, so a boost measured in game time would
  // already have ended.
  engine.StepSeconds(59.0f);
  EXPECT_TRUE(wallet->hasTempRubyBoost) << "game speed does not shorten it";
  engine.time().SetTimeScale(0.0f);
  engine.StepSeconds(30.0f);
  EXPECT_TRUE(wallet->hasTempRubyBoost) << "a paused game does not count";
  // Of the 60 seconds, 59 have run and the 30 paused ones did not count, which leaves about 1.
  EXPECT_NEAR(wallet->tempRubyBoostCooldown, 1.0f, 0.05f);
  engine.time().SetTimeScale(1.0f);
  engine.StepSeconds(1.1f);
  EXPECT_FALSE(wallet->hasTempRubyBoost);
  EXPECT_EQ(wallet->tempRubyBoost, 1.0f);

  wallet->StartTemp2xRubyBoost(engine::Box(10.0f));
  engine.StepSeconds(5.0f);
  // About 5 seconds are left at this point. Adding the new 3 would give 8, and keeping the longer
  // time 5; either would outlast the 3.1 seconds stepped below.
  wallet->StartTemp2xRubyBoost(engine::Box(3.0f));  // replaces the time left
  engine.StepSeconds(3.1f);
  EXPECT_FALSE(wallet->hasTempRubyBoost);
}

TEST_F(InventoryTest, SaveInventoryWritesBothBalances) {
  BuildRun();
  wallet->ChangeRubies(engine::Box(4.25f));
  wallet->SaveInventory();
  EXPECT_EQ(engine.save().Load("mid-run-coins", 0.0f), 25.0f);
  EXPECT_EQ(engine.save().Load("mid-run-rubies", 0.0f), 4.25f);
  engine.Destroy(wallet->gameObject());
  engine.Step();
  // The instance turns empty once its object is destroyed, so its users have to test it before
  // reading the boost.
  EXPECT_FALSE(CharacterInventory::instance) << "enemies fall back to a factor of 1";
}

TEST(PlayerInventoryManagerTest, WholeCoinsWithExactTypesAndSaturatingSums) {
  engine::Engine engine;
  GameEvent::Declare(engine, {"onPlayerCoinsChanged"});  // not wired by any scene yet
  auto& object = engine.ActiveScene().CreateObject("PlayerInventoryManager");
  auto& coins = object.AddComponent<PlayerInventoryManager>();
  coins.onPlayerCoinsChanged = GameEvent::Get(engine, "onPlayerCoinsChanged");
  auto& probe = object.AddComponent<stage_test::Probe>();
  Wire(object, coins.onPlayerCoinsChanged, &probe, &stage_test::Probe::OnEvent);
  EXPECT_EQ(PlayerInventoryManager::instance.Get(), &coins);

  coins.AddCoins(engine::Box(50));
  coins.RemoveCoins(engine::Box(20));
  // The float and the 64-bit value are ignored without an event, so the count stays at 50 - 20 =
  // 30 and the probe at two calls.
  coins.AddCoins(engine::Box(5.0f));
  coins.RemoveCoins(engine::Box(int64_t{5}));
  EXPECT_EQ(coins.playerCoins, 30);
  ASSERT_EQ(probe.calls.size(), 2u);
  EXPECT_EQ(*probe.calls[1].data.As<int>(), 30);
  EXPECT_TRUE(coins.CanAfford(30));
  EXPECT_FALSE(coins.CanAfford(31));

  // 30 plus the largest int32 does not fit, so the sum stops at the maximum. Removing the smallest
  // int32 amounts to adding 2147483648, which does not fit either, and the count stays at the
  // maximum instead of wrapping round.
  coins.AddCoins(engine::Box(std::numeric_limits<int32_t>::max()));
  EXPECT_EQ(coins.playerCoins, std::numeric_limits<int32_t>::max());
  coins.RemoveCoins(engine::Box(std::numeric_limits<int32_t>::min()));
  EXPECT_EQ(coins.playerCoins, std::numeric_limits<int32_t>::max());
}

}  // namespace
