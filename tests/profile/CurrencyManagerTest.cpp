/*
 * Tests the wallet of the profile: its starting balances, how a change is saved and announced,
 * which payloads it accepts, and what happens at the limits of a 32-bit number. Each test opens
 * the load scene first, which sets up the profile, and then calls the wallet's handlers directly
 * with boxed amounts. Probe objects listen to the events and keep the totals they carry. Tests of
 * what lasts start the game a second time on the same save and read the balances again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ProfileTestSupport.h"
#include "core/EventWiring.h"
#include "core/GameEvent.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"

namespace {

// Records the totals the wallet fires.
class TotalProbe : public engine::Component {
 public:
  std::vector<engine::Box> calls;
  // Keeps the whole box, so a test can check the type of the payload as well as its value.
  void OnEvent(const engine::Box& data) { calls.push_back(data); }
};

// The probe is created in the active scene and hears only what is fired after this call, so it has
// to be made after the scene is opened and before the change under test.
TotalProbe& Probe(engine::Engine& engine, const char* eventName) {
  auto& object = engine.ActiveScene().CreateObject(std::string("Probe ") + eventName);
  auto& probe = object.AddComponent<TotalProbe>();
  Wire(object, GameEvent::Get(engine, eventName), &probe, &TotalProbe::OnEvent);
  return probe;
}

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. Call it again
// after a relaunch instead of keeping the old reference.
PlayerCurrencyManager& Wallet() {
  PlayerCurrencyManager* wallet = PlayerManager::instance->playerCurrencyManager.Get();
  EXPECT_NE(wallet, nullptr);
  return *wallet;
}

TEST(CurrencyManagerTest, AFreshInstallHasFiveCoresAndNothingElse) {
  ProfileStart start;
  start.OpenLoadScene();
  PlayerCurrencyManager& wallet = Wallet();
  EXPECT_EQ(wallet.rubies, 0);
  EXPECT_EQ(wallet.gems, 0);
  EXPECT_EQ(wallet.cores, 5);
  for (const char* key : {"player-rubies", "player-gems", "player-cores"})
    EXPECT_FALSE(start.engine.save().KeyExists(key)) << key << ": defaults are not written back";
  // The price may equal the balance: 5 cores pay for 5 but not for 6, and a price of 0 can be met
  // with an empty balance.
  EXPECT_TRUE(wallet.CanAffordCores(5));
  EXPECT_FALSE(wallet.CanAffordCores(6));
  EXPECT_TRUE(wallet.CanAffordRubies(0));
  EXPECT_FALSE(wallet.CanAffordGems(1));
}

TEST(CurrencyManagerTest, EachChangeIsSavedAtOnceAndFiresTheNewTotal) {
  // Held by pointer so that Relaunch can replace it. The engine, probe and wallet references taken
  // below belong to the first launch and must not be used after that.
  auto launch = std::make_unique<ProfileStart>();
  launch->OpenLoadScene();
  engine::Engine& engine = launch->engine;
  auto& gemTotals = Probe(engine, "onGemsRewarded");
  auto& rubyTotals = Probe(engine, "onRubiesRewarded");
  auto& coreTotals = Probe(engine, "onCoresRewarded");
  PlayerCurrencyManager& wallet = Wallet();

  wallet.OnGemsRewarded(engine::Box(500));
  wallet.OnGemsRewarded(engine::Box(-200));  // a spend
  EXPECT_EQ(wallet.gems, 300);
  EXPECT_EQ(engine.save().Load("player-gems", 0), 300);
  ASSERT_EQ(gemTotals.calls.size(), 2u);
  ASSERT_NE(gemTotals.calls[1].As<int>(), nullptr);
  EXPECT_EQ(*gemTotals.calls[1].As<int>(), 300) << "the total, not the amount";

  wallet.OnCoresRewarded(engine::Box(-5));  // the wallet does not refuse; callers test first
  wallet.OnCoresRewarded(engine::Box(-1));
  EXPECT_EQ(wallet.cores, -1);
  EXPECT_EQ(*coreTotals.calls.back().As<int>(), -1);

  // The rubies and cores calls each add 5467895 and the gems call adds 1000. That gives 0 +
  // 5467895 rubies, 300 + 1000 gems and -1 + 5467895 = 5467894 cores.
  wallet.Rewarded1000Rubies();
  wallet.Rewarded1000Gems();
  wallet.Rewarded1000Cores();
  EXPECT_EQ(wallet.rubies, 5467895);
  EXPECT_EQ(wallet.gems, 1300);
  EXPECT_EQ(wallet.cores, 5467894);
  EXPECT_EQ(rubyTotals.calls.size(), 1u);

  Relaunch(launch);
  launch->OpenLoadScene();
  // After the relaunch these values can only come from the save, which shows that each change was
  // written when it was made.
  EXPECT_EQ(Wallet().rubies, 5467895);
  EXPECT_EQ(Wallet().gems, 1300);
  EXPECT_EQ(Wallet().cores, 5467894);
}

TEST(CurrencyManagerTest, OnlyABoxedIntChangesABalance) {
  ProfileStart start;
  start.OpenLoadScene();
  engine::Engine& engine = start.engine;
  auto& rubyTotals = Probe(engine, "onRubiesRewarded");
  PlayerCurrencyManager& wallet = Wallet();
  // There is no conversion between number types: a 64-bit, 16-bit or unsigned 12 would fit an int
  // and is still ignored, and so is an empty box.
  const engine::Box wrong[] = {engine::Box(12.0f),         engine::Box(12.0),   engine::Box(int64_t{12}),
                               engine::Box(int16_t{12}),    engine::Box(12u),    engine::Box(true),
                               engine::Box(std::string("12")), engine::Box()};
  for (const engine::Box& payload : wrong) {
    wallet.OnRubiesRewarded(payload);
    wallet.OnGemsRewarded(payload);
    wallet.OnCoresRewarded(payload);
  }
  EXPECT_EQ(wallet.rubies, 0);
  EXPECT_EQ(wallet.gems, 0);
  EXPECT_EQ(wallet.cores, 5);
  // An ignored payload must leave no trace: no event with an unchanged total, and no save row
  // holding a default.
  EXPECT_TRUE(rubyTotals.calls.empty());
  for (const char* key : {"player-rubies", "player-gems", "player-cores"}) EXPECT_FALSE(engine.save().KeyExists(key));
}

TEST(CurrencyManagerTest, SumsStopAtTheThirtyTwoBitLimits) {
  ProfileStart start;
  start.OpenLoadScene();
  PlayerCurrencyManager& wallet = Wallet();
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

  // Leaves room for 10 more, so the next call goes far past the limit and the balance stops at
  // kMax, in memory and in the save.
  wallet.OnRubiesRewarded(engine::Box(kMax - 10));
  wallet.Rewarded1000Rubies();  // would wrap to a large debt
  EXPECT_EQ(wallet.rubies, kMax);
  EXPECT_EQ(start.engine.save().Load("player-rubies", 0), kMax);
  wallet.OnRubiesRewarded(engine::Box(-1));
  EXPECT_EQ(wallet.rubies, kMax - 1) << "a saturated balance still counts down normally";

  // 0 + kMin lands exactly on the lower limit; the further -1 must hold there and not wrap round
  // to a large positive balance.
  wallet.OnGemsRewarded(engine::Box(kMin));
  wallet.OnGemsRewarded(engine::Box(-1));
  EXPECT_EQ(wallet.gems, kMin);
  // The 5 starting cores push this sum over the limit by 5, so it is cut to kMax as well.
  wallet.OnCoresRewarded(engine::Box(kMax));
  EXPECT_EQ(wallet.cores, kMax);
}

TEST(CurrencyManagerTest, DirectCheatsNeitherSaveNorFire) {
  auto launch = std::make_unique<ProfileStart>();
  launch->OpenLoadScene();
  auto& gemTotals = Probe(launch->engine, "onGemsRewarded");
  // This is the one change that saves and fires. The direct calls after it alter only the balance
  // in memory, so the event count stays at 1 and the next launch shows 40 again.
  Wallet().OnGemsRewarded(engine::Box(40));
  Wallet().SetGemsDirectCheat(999);
  Wallet().SetRubiesDirectCheat(77);
  Wallet().SetCoresDirectCheat(0);
  EXPECT_EQ(Wallet().gems, 999);
  EXPECT_EQ(gemTotals.calls.size(), 1u);
  Relaunch(launch);
  launch->OpenLoadScene();
  EXPECT_EQ(Wallet().gems, 40) << "the saved balance returns";
  EXPECT_EQ(Wallet().rubies, 0);
  EXPECT_EQ(Wallet().cores, 5);
}

TEST(CurrencyManagerTest, ALaterProfileCopyBringsNoSecondWallet) {
  ProfileStart start;
  start.OpenLoadScene();
  PlayerCurrencyManager* first = &Wallet();
  first->OnGemsRewarded(engine::Box(10));
  start.engine.save().Save("player-gems", 70);  // a copy that loaded would show 70
  start.OpenLoadScene();
  // Opening the load scene a second time brings another copy of the profile, but the first wallet
  // must stay in place at the same address, with its balance in memory untouched.
  EXPECT_EQ(&Wallet(), first);
  EXPECT_EQ(Wallet().gems, 10);
  // Searches the engine without going through the profile's instance, so a second wallet that had
  // loaded the 70 could show up here.
  EXPECT_EQ(start.engine.FindComponent<PlayerCurrencyManager>()->gems, 10);
}

}  // namespace
