/*
 * Starts the game's profile on in-memory save rows and checks how ultra weapons are offered,
 * unlocked, upgraded, stored and loaded again. UltraLaunch does one start: it registers weapon
 * data, plants save rows, seeds the generator and opens LoadScene, in that order, because the
 * profile reads all of these while the scene loads. Relaunch carries the rows into a second start,
 * which is how the tests tell stored state from state in memory. Tests then act through the
 * upgrades manager and compare four places: its live records, the wallet, the save and the unlock
 * events the probe heard.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "../profile/ProfileTestSupport.h"
#include "core/EventWiring.h"
#include "engine/platform/Random.h"
#include "game/GameData.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "profile/ProfileKeys.h"
#include "progression/PlayerUpgradesManager.h"
#include "ultra/UltraTestData.h"
#include "ultra/UltraWeaponDataLoader.h"

namespace {

using ultra_test::MadeDatabase;
using Result = PlayerUpgradesManager::UltraUnlockResult;
using Offer = std::vector<std::shared_ptr<SOUltraWeaponData>>;
using Rows = std::map<std::string, engine::SaveBackend::Row, std::less<>>;

// Remembers each record announced by onUltraWeaponUnlocked.
class UnlockProbe : public engine::Component {
 public:
  // Holds the shared pointers from the events, not copies, so a test can check that the announced
  // record is the same object the manager keeps.
  std::vector<std::shared_ptr<UltraUpgradeData>> heard;
  void Heard(const engine::Box& data) { heard.push_back(data.Shared<UltraUpgradeData>()); }
};

// One application start on a save: the weapon data (made, or the shipped set when `weapons` is 0),
// then "LoadScene" builds the profile.
struct UltraLaunch {
  struct Def {
    int weapons = 0;
    int32_t cores = -1;          // stored before the start when 0 or more
    uint32_t engineSeed = 12345;  // the generator the player seed is drawn from
    std::function<void(engine::SaveStore&)> before = nullptr;  // plants rows before the start
  };
  // The scene opens only after data, rows and seed are in place. The parameter def hides the
  // member of the same name in the body; both hold the same values.
  UltraLaunch(Rows rows, Def def) : start(std::make_unique<ProfileStart>(5, std::move(rows))), def(def) {
    engine::Engine& engine = start->engine;
    if (def.weapons > 0) {
      // The tests address these made weapons as W1, W2 and so on, up to the count.
      engine.assets().Add(MadeDatabase(def.weapons));
    } else {
      LoadUltraWeaponData(engine.assets());
    }
    // With the default of -1 the key is left alone, so a relaunch finds the cores the earlier
    // start saved.
    if (def.cores >= 0) engine.save().Save(kPlayerCoresKey, def.cores);
    // Runs after the cores are stored, so it can also replace or delete that row.
    if (def.before) def.before(engine.save());
    // Must come before the scene opens: a start without a stored player seed draws one from this
    // generator, so a fixed state makes the offers repeatable.
    engine.random().InitState(def.engineSeed);
    start->OpenLoadScene();
    auto& host = engine.ActiveScene().CreateObject("Probe");
    probe = &host.AddComponent<UnlockProbe>();
    // The probe is wired after the scene has opened, so it hears the unlocks a test makes and
    // nothing raised during loading.
    Wire(host, GameEvent::Get(engine, "onUltraWeaponUnlocked"), probe.Get(), &UnlockProbe::Heard);
  }
  explicit UltraLaunch(Def def) : UltraLaunch(Rows{}, def) {}

  // Looked up afresh on each call. A reference taken from here belongs to the current start, so
  // fetch it again after Relaunch.
  PlayerUpgradesManager& Upgrades() { return *PlayerUpgradesManager::OfProfile(); }
  PlayerCurrencyManager& Wallet() { return *PlayerManager::instance->playerCurrencyManager; }
  engine::SaveStore& Save() { return start->engine.save(); }
  std::shared_ptr<SOUltraWeaponData> Weapon(std::string_view id) {
    return Upgrades().ultraWeaponDatabase->GetUltraWeaponByID(id);
  }
  // A missing key reads as {0, 0, 0}, which cannot be mistaken for the {1, 1, 1} of a new unlock.
  std::array<int32_t, 3> StoredLevels(const std::string& id) {
    return Save().Load(UltraUpgradeLevelsKey(id), std::array<int32_t, 3>{0, 0, 0});
  }
  StoredUltraWeapons StoredUnlocks() { return Save().Load(kUnlockedUltraWeaponsKey, StoredUltraWeapons{}); }
  // Quits and starts again on the same save, with the same data.
  void Relaunch(Def next) {
    // The rows are taken out first because the reset destroys their owner. The reset in turn comes
    // before the new launch is built: without it the assignment would construct the second profile
    // while the first still existed, and both share the static PlayerManager::instance.
    Rows rows = start->Rows();
    start.reset();
    *this = UltraLaunch(std::move(rows), next);
  }
  // Keeps just the weapon count. Repeating the old cores or planted rows would overwrite what the
  // earlier start saved, and the engine seed goes back to its default.
  void Relaunch() { Relaunch(Def{.weapons = def.weapons}); }

  // Relaunch assigns a new launch over this one, and the unique_ptr member rules out copying, so
  // the type has to be movable.
  UltraLaunch(UltraLaunch&&) = default;
  UltraLaunch& operator=(UltraLaunch&&) = default;

  std::unique_ptr<ProfileStart> start;
  Def def;
  engine::Ref<UnlockProbe> probe;
};

// Keeps the order of the picks, so comparing two results checks the order as well as the choice.
std::vector<std::string> Ids(const Offer& offer) {
  std::vector<std::string> ids;
  for (const auto& weapon : offer) ids.push_back(weapon->ultraID);
  return ids;
}

// Keeps the order in which the stored dictionary iterates, which the test with the GONE id relies
// on.
std::vector<std::string> Keys(const StoredUltraWeapons& stored) {
  std::vector<std::string> keys;
  for (const auto& [key, record] : stored) keys.push_back(key);
  return keys;
}

TEST(UltraWeaponsProfileTest, FirstStartHasNothingUnlockedAndOffersFromTheWholeDatabase) {
  UltraLaunch game({});
  PlayerUpgradesManager& upgrades = game.Upgrades();
  ASSERT_NE(upgrades.ultraWeaponDatabase, nullptr);
  EXPECT_TRUE(upgrades.unlockedUltraData.empty());
  EXPECT_FALSE(game.Save().KeyExists(kUnlockedUltraWeaponsKey));  // the default is not written back
  EXPECT_EQ(upgrades.NextUltraUnlockPrice(), 5);

  const Offer offer = upgrades.GetThreeLockedUltraWeapons();
  ASSERT_EQ(offer.size(), 3u);
  const std::vector<std::string> ids = Ids(offer);
  // The set drops repeats, so a size of 3 proves that the three picks differ.
  const std::set<std::string> distinct(ids.begin(), ids.end());
  EXPECT_EQ(distinct.size(), 3u);
  for (const auto& weapon : offer) EXPECT_EQ(game.Weapon(weapon->ultraID), weapon);  // the database's own
}

TEST(UltraWeaponsProfileTest, TheOfferHoldsOneTwoTwoOrThreeOfTheLockedWeapons) {
  struct Case {
    int weapons, unlocked;
    size_t offered;
  };
  // The offer size follows the locked count, which is weapons minus unlocked: 1 gives 1, 2 gives
  // 2, 3 gives 2, and 4 or more gives 3. For example {5, 2, 2} leaves 3 locked and so offers 2,
  // while {5, 5, 0} has none left to offer.
  const Case cases[] = {{1, 0, 1}, {2, 0, 2}, {3, 0, 2}, {4, 0, 3}, {8, 0, 3},
                        {5, 2, 2}, {5, 4, 1}, {6, 4, 2}, {5, 5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.weapons << " weapons, " << c.unlocked << " unlocked");
    UltraLaunch game({.weapons = c.weapons});
    // This way of unlocking is free, so the cases need no cores.
    for (int i = 1; i <= c.unlocked; ++i) game.Upgrades().UnlockUltraWeapon(game.Weapon("W" + std::to_string(i)));
    ASSERT_EQ(game.Upgrades().unlockedUltraData.size(), static_cast<size_t>(c.unlocked));
    const Offer offer = game.Upgrades().GetThreeLockedUltraWeapons();
    EXPECT_EQ(offer.size(), c.offered);
    std::set<std::string> seen;
    for (const auto& weapon : offer) {
      EXPECT_FALSE(game.Upgrades().unlockedUltraData.contains(weapon->ultraID)) << weapon->ultraID;
      EXPECT_TRUE(seen.insert(weapon->ultraID).second) << weapon->ultraID << " offered twice";
    }
  }
}

TEST(UltraWeaponsProfileTest, TheOfferIsTheSameTwiceInOneRunAndLeavesTheGlobalGeneratorAlone) {
  UltraLaunch game({.weapons = 8});
  PlayerUpgradesManager& upgrades = game.Upgrades();
  const Offer first = upgrades.GetThreeLockedUltraWeapons();
  // Whatever else draws in between.
  for (int i = 0; i < 17; ++i) engine::Random::Global().NextUInt();
  // Same player seed and same unlock count, so the offer's own generator starts from the same
  // state and repeats its picks.
  const Offer second = upgrades.GetThreeLockedUltraWeapons();
  EXPECT_EQ(Ids(first), Ids(second));

  // The offer draws from its own generator, seeded with the player seed plus the unlock count: the
  // global one draws on as if no offer had been made, so card draws and spins differ per launch.
  upgrades.UnlockUltraWeapon(first[0]);
  // A copy of the global generator, not a reference. Both stand at the same point here, so a
  // single global draw made by the next offer would put them out of step.
  engine::Random untouched = engine::Random::Global();
  const Offer afterUnlock = upgrades.GetThreeLockedUltraWeapons();
  for (int i = 0; i < 6; ++i) EXPECT_EQ(engine::Random::Global().NextUInt(), untouched.NextUInt()) << i;
  // The 1 is the number of unlocks made so far. This generator replays the draws the manager is
  // expected to make.
  engine::Random own(static_cast<uint32_t>(PlayerManager::instance->playerSeed + 1));
  std::vector<std::string> locked;
  // Built in database order with the unlocked weapon left out. The order matters because a drawn
  // number is an index into this list.
  for (const auto& weapon : upgrades.ultraWeaponDatabase->allUltraWeapons)
    if (weapon->ultraID != first[0]->ultraID) locked.push_back(weapon->ultraID);
  std::vector<std::string> expected;
  for (int pick = 0; pick < 3; ++pick) {
    // The upper bound is exclusive. With 8 weapons and 1 unlocked the list holds 7 ids, so the
    // first draw gives 0 to 6; each pick is then erased, and the next draws run over 6 and 5 ids.
    const int r = own.Range(0, static_cast<int>(locked.size()));
    expected.push_back(locked[static_cast<size_t>(r)]);
    locked.erase(locked.begin() + r);
  }
  EXPECT_EQ(Ids(afterUnlock), expected);
}

TEST(UltraWeaponsProfileTest, ARestartKeepsTheOfferWhileThePlayerSeedIsStoredAndDrawsANewOneWithout) {
  UltraLaunch game({.weapons = 8});
  const int seed = PlayerManager::instance->playerSeed;
  const auto offer = Ids(game.Upgrades().GetThreeLockedUltraWeapons());

  // Stored: another start, even with another generator, finds the same seed and the same offer.
  game.Relaunch({.weapons = 8, .engineSeed = 99});
  EXPECT_EQ(PlayerManager::instance->playerSeed, seed);
  // Nothing was unlocked in between, so the count added to the seed is still 0 and the stored seed
  // alone decides the offer.
  EXPECT_EQ(Ids(game.Upgrades().GetThreeLockedUltraWeapons()), offer);

  // Not stored: the start draws a new player seed, and the offer moves with it.
  game.Relaunch({.weapons = 8,
                 .engineSeed = 99,
                 .before = [](engine::SaveStore& save) { save.DeleteKey(kPlayerSeedKey); }});
  // The engine seed of 99 matters here: redrawing from the default generator state of the first
  // start could give the old player seed again.
  EXPECT_NE(PlayerManager::instance->playerSeed, seed);
  EXPECT_NE(Ids(game.Upgrades().GetThreeLockedUltraWeapons()), offer);
}

// Uses the shipped weapons, so prices are compared with what the stat itself reports and not with
// fixed numbers.
TEST(UltraWeaponsProfileTest, ANewUnlockHasLevelsOneWithoutAKeyAndTwoPurchasesStoreOneThreeOne) {
  UltraLaunch game({.cores = 1000});
  auto weapon = game.Upgrades().GetThreeLockedUltraWeapons().front();
  ASSERT_EQ(game.Upgrades().PurchaseUltraWeaponUnlock(weapon), Result::Unlocked);
  ASSERT_EQ(game.probe->heard.size(), 1u);
  const auto record = game.probe->heard[0];
  EXPECT_EQ(record, game.Upgrades().unlockedUltraData.at(weapon->ultraID));  // the live record itself
  EXPECT_EQ(record->upgradeID, weapon->ultraID);
  EXPECT_EQ(record->connectedUltraWeaponData, weapon);
  EXPECT_EQ(record->upgradeLevels, (std::array<int32_t, 3>{1, 1, 1}));
  // Levels get a key of their own with the first level purchase; until then a missing key stands
  // for level 1 in all three stats.
  EXPECT_FALSE(game.Save().KeyExists(UltraUpgradeLevelsKey(weapon->ultraID)));
  EXPECT_EQ(Keys(game.StoredUnlocks()), std::vector<std::string>{weapon->ultraID});

  // After a restart with no purchase: still {1, 1, 1}, still no levels key, the asset re-attached.
  game.Relaunch();
  auto loaded = game.Upgrades().unlockedUltraData.at(weapon->ultraID);
  EXPECT_EQ(loaded->upgradeLevels, (std::array<int32_t, 3>{1, 1, 1}));
  // The asset is compared with the one in the new start's database, so the link has been made
  // again by id after loading.
  EXPECT_EQ(loaded->connectedUltraWeaponData, game.Weapon(weapon->ultraID));
  EXPECT_FALSE(game.Save().KeyExists(UltraUpgradeLevelsKey(weapon->ultraID)));

  // Two purchases of stat 1, each priced at the level it starts from.
  const UltraWeaponUpgrade& stat = *loaded->connectedUltraWeaponData->Upgrade(1);
  // Read after the relaunch, so the difference below covers the two level purchases and not the
  // price of the unlock.
  const int32_t cores = game.Wallet().cores;
  ASSERT_TRUE(game.Upgrades().PurchaseUltraUpgradeLevel(*loaded, 1));
  ASSERT_TRUE(game.Upgrades().PurchaseUltraUpgradeLevel(*loaded, 1));
  // The first purchase goes from level 1 to 2 and pays the price at 1; the second goes from 2 to 3
  // and pays the price at 2.
  EXPECT_EQ(game.Wallet().cores, cores - stat.GetCoreCost(1) - stat.GetCoreCost(2));
  EXPECT_EQ(game.StoredLevels(weapon->ultraID), (std::array<int32_t, 3>{1, 3, 1}));
  // The two arguments differ in meaning: on the record, 1 is the index of the stat, while on the
  // stat itself, 3 is a level.
  EXPECT_EQ(loaded->GetCoreCost(1), stat.GetCoreCost(3));
  EXPECT_FLOAT_EQ(loaded->GetValue(1), stat.GetValueAtLevel(3));
  EXPECT_EQ(game.Save().Load(kPlayerCoresKey, 0), game.Wallet().cores);

  game.Relaunch();
  EXPECT_EQ(game.Upgrades().unlockedUltraData.at(weapon->ultraID)->upgradeLevels,
            (std::array<int32_t, 3>{1, 3, 1}));
  EXPECT_EQ(game.Upgrades().unlockedUltraData.at(weapon->ultraID)->GetCoreCost(1), stat.GetCoreCost(3));
}

TEST(UltraWeaponsProfileTest, UnlockPricesRunFiveFiftyOneFiftyAlsoAfterARestart) {
  // 205 cores cover exactly the first three prices: 205 - 5 = 200, 200 - 50 = 150, and 150 - 150 =
  // 0.
  UltraLaunch game({.weapons = 8, .cores = 5 + 50 + 150});
  EXPECT_EQ(game.Upgrades().NextUltraUnlockPrice(), 5);
  ASSERT_EQ(game.Upgrades().PurchaseUltraWeaponUnlock(game.Upgrades().GetThreeLockedUltraWeapons()[0]),
            Result::Unlocked);
  EXPECT_EQ(game.Wallet().cores, 200);
  EXPECT_EQ(game.Upgrades().NextUltraUnlockPrice(), 50);
  ASSERT_EQ(game.Upgrades().PurchaseUltraWeaponUnlock(game.Upgrades().GetThreeLockedUltraWeapons()[0]),
            Result::Unlocked);
  EXPECT_EQ(game.Wallet().cores, 150);

  game.Relaunch();
  EXPECT_EQ(game.Upgrades().unlockedUltraData.size(), 2u);
  EXPECT_EQ(game.Wallet().cores, 150);
  // The price depends on how many weapons are unlocked. Two were loaded from the save, so the
  // third price applies.
  EXPECT_EQ(game.Upgrades().NextUltraUnlockPrice(), 150);
  // Exactly the price: bought, leaving 0.
  ASSERT_EQ(game.Upgrades().PurchaseUltraWeaponUnlock(game.Upgrades().GetThreeLockedUltraWeapons()[0]),
            Result::Unlocked);
  EXPECT_EQ(game.Wallet().cores, 0);
  EXPECT_EQ(game.Save().Load(kPlayerCoresKey, -1), 0);
  EXPECT_EQ(game.Upgrades().NextUltraUnlockPrice(), 300);
}

TEST(UltraWeaponsProfileTest, AStatWhosePriceEqualsTheCoresIsBoughtLeavingZeroOneCoreLessIsNot) {
  UltraLaunch game({.weapons = 3});
  game.Upgrades().UnlockUltraWeapon(game.Weapon("W2"));
  auto record = game.Upgrades().unlockedUltraData.at("W2");
  const int32_t price = record->GetCoreCost(0);  // 10 + 5 x 1.5 x 1 = 17
  ASSERT_EQ(price, 17);

  // Brings the wallet to 16, one below the price, whatever amount the profile started with.
  game.Wallet().OnCoresRewarded(engine::Box(price - 1 - game.Wallet().cores));
  EXPECT_FALSE(game.Upgrades().PurchaseUltraUpgradeLevel(*record, 0));
  EXPECT_EQ(record->upgradeLevels[0], 1);
  // A refused purchase must leave no levels key behind, just as it leaves the level at 1.
  EXPECT_FALSE(game.Save().KeyExists(UltraUpgradeLevelsKey("W2")));

  game.Wallet().OnCoresRewarded(engine::Box(1));
  EXPECT_TRUE(game.Upgrades().PurchaseUltraUpgradeLevel(*record, 0));
  EXPECT_EQ(game.Wallet().cores, 0);
  EXPECT_EQ(record->upgradeLevels, (std::array<int32_t, 3>{2, 1, 1}));

  // Not a stat, or not this profile's record: nothing happens.
  game.Wallet().OnCoresRewarded(engine::Box(1000));
  // Stats are numbered 0 to 2, so 3 names none of them.
  EXPECT_FALSE(game.Upgrades().PurchaseUltraUpgradeLevel(*record, 3));
  // It has the right weapon but is not the object held in unlockedUltraData, so a matching id is
  // not enough to buy with.
  UltraUpgradeData stranger(game.Weapon("W2"));
  EXPECT_FALSE(game.Upgrades().PurchaseUltraUpgradeLevel(stranger, 0));
  EXPECT_EQ(game.Wallet().cores, 1000);
  EXPECT_EQ(game.StoredLevels("W2"), (std::array<int32_t, 3>{2, 1, 1}));
}

TEST(UltraWeaponsProfileTest, AnUnlockChargesOnlyAfterAFreshTestAndNeverTwiceForOneWeapon) {
  // One core short of the first price of 5.
  UltraLaunch game({.weapons = 8, .cores = 4});
  PlayerUpgradesManager& upgrades = game.Upgrades();
  const auto pick = upgrades.GetThreeLockedUltraWeapons()[0];

  // Four cores for a price of 5: nothing charged, saved or announced.
  EXPECT_EQ(upgrades.PurchaseUltraWeaponUnlock(pick), Result::CannotAfford);
  EXPECT_EQ(game.Wallet().cores, 4);
  EXPECT_FALSE(game.Save().KeyExists(kUnlockedUltraWeaponsKey));

  game.Wallet().OnCoresRewarded(engine::Box(996));
  // 4 + 996 = 1000 cores, and the first unlock takes 5.
  ASSERT_EQ(upgrades.PurchaseUltraWeaponUnlock(pick), Result::Unlocked);
  EXPECT_EQ(game.Wallet().cores, 995);
  // The confirm pressed again with the same pick: no second charge, no second record.
  EXPECT_EQ(upgrades.PurchaseUltraWeaponUnlock(pick), Result::AlreadyUnlocked);
  EXPECT_EQ(game.Wallet().cores, 995);
  EXPECT_EQ(upgrades.unlockedUltraData.size(), 1u);
  EXPECT_EQ(game.probe->heard.size(), 1u);

  // A weapon the database lacks, a copy of a known one (the database's own asset is used) and none.
  auto unknown = std::make_shared<SOUltraWeaponData>();
  unknown->ultraID = "W99";
  EXPECT_EQ(upgrades.PurchaseUltraWeaponUnlock(unknown), Result::UnknownWeapon);
  EXPECT_EQ(upgrades.PurchaseUltraWeaponUnlock(nullptr), Result::UnknownWeapon);
  auto copy = std::make_shared<SOUltraWeaponData>(*game.Weapon("W8"));
  // The copy must be of a weapon that is still locked, or the result would be AlreadyUnlocked; W7
  // stands in when the first pick was W8.
  if (pick->ultraID == "W8") copy = std::make_shared<SOUltraWeaponData>(*game.Weapon("W7"));
  ASSERT_EQ(upgrades.PurchaseUltraWeaponUnlock(copy), Result::Unlocked);
  EXPECT_EQ(upgrades.unlockedUltraData.at(copy->ultraID)->connectedUltraWeaponData, game.Weapon(copy->ultraID));
  // 995 - 50: the second price was taken once, and the repeated, unknown and null attempts before
  // it cost nothing.
  EXPECT_EQ(game.Wallet().cores, 945);
  EXPECT_EQ(game.Save().Load(kPlayerCoresKey, 0), 945);
  EXPECT_EQ(game.StoredUnlocks().size(), 2u);
}

TEST(UltraWeaponsProfileTest, TheFreeUnlockResponseIgnoresOtherPayloadsRepeatsAndUnknownIds) {
  UltraLaunch game({.weapons = 3});
  PlayerUpgradesManager& upgrades = game.Upgrades();
  // The handler takes a boxed payload. A number, a bare id string and an empty box are not weapon
  // assets, so each is ignored, even though W1 is a valid id.
  upgrades.UnlockUltraWeapon(engine::Box(5));
  upgrades.UnlockUltraWeapon(engine::Box("W1"));
  upgrades.UnlockUltraWeapon(engine::Box());
  auto unknown = std::make_shared<SOUltraWeaponData>();
  // The made database ends at W3, so this is a proper weapon asset with an id it does not have.
  unknown->ultraID = "W4";
  upgrades.UnlockUltraWeapon(unknown);
  EXPECT_TRUE(upgrades.unlockedUltraData.empty());
  EXPECT_FALSE(game.Save().KeyExists(kUnlockedUltraWeaponsKey));

  upgrades.UnlockUltraWeapon(game.Weapon("W1"));
  auto first = upgrades.unlockedUltraData.at("W1");
  upgrades.UnlockUltraWeapon(game.Weapon("W1"));
  EXPECT_EQ(upgrades.unlockedUltraData.size(), 1u);
  EXPECT_EQ(upgrades.unlockedUltraData.at("W1"), first);  // the record is not replaced
  // The repeated unlock is not announced either.
  EXPECT_EQ(game.probe->heard.size(), 1u);
  EXPECT_EQ(game.Wallet().cores, PlayerCurrencyManager::kStartingCores);  // free: nothing charged
}

TEST(UltraWeaponsProfileTest, PastTheEleventhUnlockThereIsNoPriceAndNothingIsCharged) {
  UltraLaunch game({.weapons = 12, .cores = 30000});
  PlayerUpgradesManager& upgrades = game.Upgrades();
  for (int i = 1; i <= 11; ++i) {
    SCOPED_TRACE(i);
    // The weapons are bought by id in a fixed order; a purchase does not require the weapon to be
    // in the current offer.
    ASSERT_EQ(upgrades.PurchaseUltraWeaponUnlock(game.Weapon("W" + std::to_string(i))), Result::Unlocked);
  }
  EXPECT_EQ(game.Wallet().cores, 30000 - 25705);  // the whole table
  EXPECT_FALSE(upgrades.NextUltraUnlockPrice().has_value());
  // 4295 cores are left, so the refusal comes from the missing price and not from the wallet.
  EXPECT_EQ(upgrades.PurchaseUltraWeaponUnlock(game.Weapon("W12")), Result::NoPrice);
  EXPECT_EQ(game.Wallet().cores, 30000 - 25705);
  EXPECT_FALSE(upgrades.unlockedUltraData.contains("W12"));
  // The offer looks at locked weapons and not at prices, so W12 is still listed.
  EXPECT_EQ(upgrades.GetThreeLockedUltraWeapons().size(), 1u);
}

TEST(UltraWeaponsProfileTest, ChargeAndUnlockLandTogetherOrNotAtAll) {
  UltraLaunch game({.weapons = 4, .cores = 100});
  PlayerUpgradesManager& upgrades = game.Upgrades();
  auto& backend = game.start->Backend();

  // Makes the write of the unlock dictionary fail while the write of the cores is allowed, to show
  // that the two are not kept separately.
  backend.failWrite = [](std::string_view key) { return key == kUnlockedUltraWeaponsKey; };
  EXPECT_THROW(upgrades.PurchaseUltraWeaponUnlock(game.Weapon("W1")), engine::SaveError);
  EXPECT_EQ(game.Save().Load(kPlayerCoresKey, 0), 100);  // the charge was rolled back with the unlock
  // The wallet in memory has to agree with the save after the failure, and no record or event may
  // remain from the attempt.
  EXPECT_EQ(game.Wallet().cores, 100);
  EXPECT_TRUE(upgrades.unlockedUltraData.empty());
  EXPECT_TRUE(game.probe->heard.empty());

  backend.failWrite = nullptr;
  ASSERT_EQ(upgrades.PurchaseUltraWeaponUnlock(game.Weapon("W1")), Result::Unlocked);
  auto record = upgrades.unlockedUltraData.at("W1");
  // Now the cores are the write that fails, so the new level must not survive, neither in the
  // record nor under its own key.
  backend.failWrite = [](std::string_view key) { return key == kPlayerCoresKey; };
  EXPECT_THROW(upgrades.PurchaseUltraUpgradeLevel(*record, 0), engine::SaveError);
  EXPECT_EQ(record->upgradeLevels, (std::array<int32_t, 3>{1, 1, 1}));
  EXPECT_FALSE(game.Save().KeyExists(UltraUpgradeLevelsKey("W1")));
  // 100 - 5 for the successful unlock; the failed level purchase took nothing.
  EXPECT_EQ(game.Wallet().cores, 95);
}

TEST(UltraWeaponsProfileTest, AStoredIdTheDataNoLongerHasStaysInTheSaveButOutOfPlay) {
  // Plants two stored unlocks, one of them with an id that the made database of W1 to W3 lacks.
  auto plant = [](engine::SaveStore& save) {
    StoredUltraWeapons stored;
    for (const char* id : {"GONE", "W2"}) {
      UltraUpgradeData record;
      record.upgradeID = id;
      record.upgradeLevels = {7, 7, 7};  // stale: the levels key alone counts
      stored.try_emplace(id, record);
    }
    save.Save(kUnlockedUltraWeaponsKey, stored);
    save.Save(UltraUpgradeLevelsKey("W2"), std::array<int32_t, 3>{2, 1, 4});
  };
  UltraLaunch game({.weapons = 3, .before = plant});
  PlayerUpgradesManager& upgrades = game.Upgrades();
  ASSERT_EQ(upgrades.unlockedUltraData.size(), 1u);
  EXPECT_EQ(upgrades.unlockedUltraData.at("W2")->upgradeLevels, (std::array<int32_t, 3>{2, 1, 4}));
  EXPECT_EQ(upgrades.unlockedUltraData.at("W2")->connectedUltraWeaponData, game.Weapon("W2"));
  // Only the one weapon in play counts towards the price, so this is the second price of 50 and
  // not the third of 150.
  EXPECT_EQ(upgrades.NextUltraUnlockPrice(), 50);

  upgrades.UnlockUltraWeapon(game.Weapon("W1"));
  // Saving writes the weapons in play first, in the order they were loaded or unlocked, then the
  // id without data. Dropping GONE here would lose the player's unlock for good.
  EXPECT_EQ(Keys(game.StoredUnlocks()), (std::vector<std::string>{"W2", "W1", "GONE"}));
}

TEST(UltraWeaponsProfileTest, ABrokenStoredDictionaryLoadsAsNothingUnlocked) {
  auto plant = [](engine::SaveStore& save) {
    // A row of the wrong type under the unlock key. The start has to go on as if nothing were
    // unlocked.
    save.Save(kUnlockedUltraWeaponsKey, std::string("not a dictionary"));
  };
  UltraLaunch game({.weapons = 3, .before = plant});
  EXPECT_TRUE(game.Upgrades().unlockedUltraData.empty());
  // All 3 weapons are locked, and 3 locked weapons give an offer of 2.
  EXPECT_EQ(game.Upgrades().GetThreeLockedUltraWeapons().size(), 2u);
}

// The game's own start: the data loader registers the weapons and the profile root hands them and
// the named unlock event to the manager.
TEST(UltraWeaponsProfileTest, TheGamesStartGivesTheProfileTheShippedWeaponsAndTheUnlockEvent) {
  engine::Engine engine;
  RegisterGameModules(engine);
  // Has to run before the scene loads, because the profile built there takes its weapon database
  // from the registered assets.
  LoadGameData(engine);
  engine.LoadSceneNow("LoadScene");
  PlayerUpgradesManager* upgrades = PlayerUpgradesManager::OfProfile();
  ASSERT_NE(upgrades, nullptr);
  EXPECT_EQ(upgrades->ultraWeaponDatabase, engine.assets().Find<SOUltraWeaponDatabase>(SOUltraWeaponDatabase::kAssetId));
  ASSERT_NE(upgrades->ultraWeaponDatabase, nullptr);
  // The shipped data holds as many weapons as there are in-run kinds, so adding to one without the
  // other fails here.
  EXPECT_EQ(upgrades->ultraWeaponDatabase->allUltraWeapons.size(), UltraWeaponKinds().size());
  // Compares the event object itself: listeners that look the event up by name must reach the one
  // the manager raises.
  EXPECT_EQ(upgrades->onUltraWeaponUnlocked, GameEvent::Get(engine, "onUltraWeaponUnlocked"));
}

}  // namespace
