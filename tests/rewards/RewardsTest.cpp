/*
 * Checks what each kind of reward does when granted, how lists of rewards are saved and how broken
 * reward data is reported. Rewards come from the shipped assets by id, except where a test builds
 * one to control its fields. Granting needs a live profile for currencies and unlocks, so those
 * tests start with AtHome, which runs the game as far as the home screen. Effects are read back
 * from the wallet, the tracked stats and the save, and events are caught by wiring a Recorder to
 * them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EventWiring.h"
#include "engine/data/DataFile.h"
#include "game/DataFixture.h"
#include "game/GameData.h"
#include "hud/GameTestStart.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "profile/PlayerTrackedStats.h"
#include "rewards/PlayerRewards.h"
#include "rewards/RewardData.h"
#include "skins/SkinInfo.h"

namespace {

// Records what one event carried.
class Recorder : public engine::Component {
 public:
  // Payloads are kept in order of arrival, so a test can check both how often an event fired and
  // what each firing carried.
  std::vector<engine::Box> payloads;
  void On(const engine::Box& data) { payloads.push_back(data); }
};

// Uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value. A
// missing id is therefore reported by name, and a null pointer is returned.
std::shared_ptr<SOPlayerReward> Reward(engine::Engine& engine, const char* id) {
  auto reward = engine.assets().Find<SOPlayerReward>(id);
  EXPECT_TRUE(reward) << id;
  return reward;
}

// The game at home with a profile, so currency rewards have a wallet.
struct AtHome {
  explicit AtHome(GameTestStart::SaveRows rows = {{"total-runs", {"int", "3"}}}) : start(std::move(rows)) {
    // The profile comes into being on the way from the load scene to the home scene, so Wallet and
    // Tracked can be used once this constructor is done.
    start.engine.LoadSceneNow("LoadScene");
    start.StepUntilScene("HomeScene");
  }
  PlayerCurrencyManager& Wallet() { return *PlayerManager::instance->playerCurrencyManager; }
  PlayerTrackedStats& Tracked() { return *PlayerManager::instance->playerTrackedStats; }
  GameTestStart start;
};

TEST(RewardsTest, EveryShippedKindHasItsTitleAndStaysFoundByItsId) {
  GameTestStart game;
  const std::pair<const char*, const char*> titles[] = {
      {"rubies_250", "250 Rubies"}, {"gems_40", "40 Gems"},       {"cores_10", "10 Cores"},
      {"tier_2", "Unlock Tier 2"},  {"research", "Research"},     {"damage_challenge", "Dungeons"},
      {"skin_SKIN002", "Ember Skin"}, {"skin_section", "Skins"},
  };
  for (const auto& [id, title] : titles) {
    const auto reward = Reward(game.engine, id);
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->GetRewardTitle(), title) << id;
    EXPECT_FALSE(reward->GetRewardSprite().empty()) << id;
  }
  // The lookup checks the type as well as the id: research exists as a reward, but asking for it
  // as a currency reward finds nothing.
  EXPECT_TRUE(game.engine.assets().Find<SOPlayerCurrencyReward>("gems_40"));
  EXPECT_FALSE(game.engine.assets().Find<SOPlayerCurrencyReward>("research"));
}

// tierIndex counts from zero while players see tiers from one, so index 0 reads "Unlock Tier 1".
TEST(RewardsTest, TierTitleCountsFromOne) {
  SOPlayerDifficultyTierReward first;
  first.tierIndex = 0;
  EXPECT_EQ(first.GetRewardTitle(), "Unlock Tier 1");
}

TEST(RewardsTest, CurrencyRewardsCreditTheWalletEachTimeTheyAreGranted) {
  AtHome home;
  Recorder& gems = home.start.engine.ActiveScene().CreateObject("Probe").AddComponent<Recorder>();
  // Wired before the first grant, since the recorder is expected to see both of them.
  Wire(gems.gameObject(), "onGemsRewarded", &gems, &Recorder::On);
  const int before = home.Wallet().gems;
  const auto reward = Reward(home.start.engine, "gems_40");
  reward->GiveReward();
  reward->GiveReward();
  EXPECT_EQ(home.Wallet().gems, before + 80);
  EXPECT_EQ(home.start.engine.save().Load("player-gems", 0), before + 80);
  ASSERT_EQ(gems.payloads.size(), 2u);
  // The event carries the new balance, not the amount added: the second grant of 40 reports before
  // + 80.
  EXPECT_EQ(*gems.payloads[1].As<int32_t>(), before + 80);
  // The asset is shared by everyone who looks up this id, so granting must not alter its amount,
  // or later grants would differ.
  EXPECT_EQ(std::static_pointer_cast<SOPlayerCurrencyReward>(reward)->currencyRewardAmount, 40) << "the asset is unchanged";

  const int rubies = home.Wallet().rubies, cores = home.Wallet().cores;
  Reward(home.start.engine, "rubies_250")->GiveReward();
  Reward(home.start.engine, "cores_10")->GiveReward();
  EXPECT_EQ(home.Wallet().rubies, rubies + 250);
  EXPECT_EQ(home.Wallet().cores, cores + 10);
}

TEST(RewardsTest, CurrencyRewardWithoutAProfileChangesNothing) {
  GameTestStart game;
  // No scene has been loaded, so there is no PlayerManager and no wallet to credit. The grant must
  // then do nothing, without writing a balance to the save either.
  ASSERT_FALSE(PlayerManager::instance);
  Reward(game.engine, "rubies_250")->GiveReward();
  EXPECT_FALSE(game.engine.save().KeyExists("player-rubies"));
}

TEST(RewardsTest, UnlockRewardsOpenTheirPartOfTheProgressWhereverTheyAreGranted) {
  AtHome home({{"total-runs", {"int", "3"}}, {"highest-stage-reached", {"list<int>", "[41,75,0,0,0]"}}});
  engine::Engine& engine = home.start.engine;
  PlayerTrackedStats& tracked = home.Tracked();
  Reward(engine, "research")->GiveReward();
  Reward(engine, "damage_challenge")->GiveReward();
  Reward(engine, "skin_section")->GiveReward();
  EXPECT_TRUE(tracked.isResearchUnlocked);
  EXPECT_TRUE(tracked.isDamageChallengeUnlocked);
  EXPECT_TRUE(tracked.isSkinSectionUnlocked);
  // The flags are checked in the save as well as in memory, because an unlock has to survive the
  // next launch.
  EXPECT_TRUE(engine.save().Load("is-research-unlocked", false));
  EXPECT_TRUE(engine.save().Load("is-damage-challenge-unlocked", false));
  EXPECT_TRUE(engine.save().Load("is-skin-section-unlocked", false));

  // A tier reward opens its tier for the tier arrows: the tier below counts as reached at 60,
  // never lowered; the first tier and tiers past the list change nothing.
  struct Case {
    int tierIndex;
    std::vector<int> after;
  } cases[] = {{1, {60, 75, 0, 0, 0}}, {2, {60, 75, 0, 0, 0}}, {0, {60, 75, 0, 0, 0}}, {5, {60, 75, 0, 0, 0}},
               {4, {60, 75, 0, 60, 0}}};
  // The cases run one after another on the same stats, so each expectation includes the earlier
  // ones. Index 1 raises entry 0 from 41 to 60, index 2 leaves entry 1 at 75 since that is already
  // above 60, indexes 0 and 5 touch nothing, and index 4 raises entry 3 from 0 to 60.
  for (const Case& c : cases) {
    SOPlayerDifficultyTierReward tier;
    tier.tierIndex = c.tierIndex;
    // A reward built by hand has no event set, so it is given the one registered with this engine;
    // the stats are updated through it.
    tier.onDifficultyTierUnlocked = GameEvent::Get(engine, kDifficultyTierUnlockedEvent);
    tier.GiveReward();
    EXPECT_EQ(tracked.highestStageReached, c.after) << "tier index " << c.tierIndex;
    EXPECT_EQ(engine.save().Load("highest-stage-reached", std::vector<int>{}), c.after) << "tier index " << c.tierIndex;
  }
}

TEST(RewardsTest, SkinRewardAnnouncesVariantZeroOfItsLine) {
  AtHome home;
  Recorder& skins = home.start.engine.ActiveScene().CreateObject("Probe").AddComponent<Recorder>();
  Wire(skins.gameObject(), kPlayerSkinUnlockEvent, &skins, &Recorder::On);
  Reward(home.start.engine, "skin_SKIN002")->GiveReward();
  ASSERT_EQ(skins.payloads.size(), 1u);
  // The payload must hold a SkinInfo. As gives null for another type, which the next check catches
  // before anything is read.
  const auto* info = skins.payloads[0].As<SkinInfo>();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->skinID, "SKIN002");
  EXPECT_EQ(info->tierNum, 0);
}

TEST(RewardsTest, ASavedListOfRewardsReadsBackAsTheSameAssets) {
  GameTestStart game;
  engine::Engine& engine = game.engine;
  // gems_40 appears twice on purpose: the list must keep its order and its duplicates.
  const std::vector<std::shared_ptr<SOPlayerReward>> list = {Reward(engine, "gems_40"), Reward(engine, "tier_2"),
                                                              Reward(engine, "gems_40")};
  SaveRewardList(engine.save(), "rewards-to-give", list);
  // Comparing shared pointers compares identity, so the loaded list has to point at the registered
  // assets and not at equal copies.
  EXPECT_EQ(LoadRewardList(engine.save(), engine.assets(), "rewards-to-give"), list);

  // An id the data no longer has is left out; the others still come.
  engine.save().Save("rewards-to-give", std::vector<std::string>{"gone", "research"});
  // The list is stored as plain ids, which is why the test can write one by hand with an id that
  // no asset has.
  const auto kept = LoadRewardList(engine.save(), engine.assets(), "rewards-to-give");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0]->id, "research");
}

TEST(RewardsTest, ABrokenRewardFileNamesTheFieldAndTheExpectation) {
  GameTestStart game;
  const std::pair<const char*, const char*> cases[] = {
      {R"({"allRewards": [{"id": "a", "kind": "Gem", "rewardSprite": "gem", "currencyRewardAmount": -5}]})",
       "/allRewards/0/currencyRewardAmount"},
      {R"({"allRewards": [{"id": "a", "kind": "Ticket", "rewardSprite": "gem"}]})", "/allRewards/0/kind"},
      {R"({"allRewards": [{"id": "a", "kind": "Research", "rewardSprite": "x"},
                          {"id": "a", "kind": "SkinSection", "rewardSprite": "x"}]})", "/allRewards/1/id"},
      {R"({"allRewards": [{"id": "s", "kind": "Skin", "rewardSprite": "x", "skinID": "", "skinLineName": "A"}]})",
       "/allRewards/0/skinID"},
  };
  for (const auto& [text, field] : cases) {
    // Each case gets an empty registry, so the last check can tell whether the loader registered
    // anything at all.
    engine::AssetRegistry assets;
    const std::string line = data_fixture::LoadError(
        [&] { LoadRewardData(game.engine, assets, engine::DataFile::FromText("rewards.json", text)); }, text);
    EXPECT_NE(line.find(field), std::string::npos) << line;
    EXPECT_NE(line.find("rewards.json"), std::string::npos) << line;
    // Matters most for the duplicate id, where the first entry is valid on its own: the whole file
    // is checked before any reward is registered.
    EXPECT_TRUE(assets.All<SOPlayerReward>().empty()) << "nothing registered from a broken file";
  }
}

}  // namespace
