/*
 * Opens "LoadScene" on an in-memory save and checks what the profile root loads, writes and keeps.
 * The tests reach the profile through PlayerManager::instance and compare its fields with the save
 * store, the engine's random generator and the frame-rate target. A second visit to the scene must
 * leave the first profile in place, while a relaunch builds a new one from the stored rows. Rows
 * or services a test supplies have to be in place before the scene opens, because creation reads
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProfileTestSupport.h"
#include "engine/platform/Random.h"
#include "engine/services/FakeServices.h"
#include "profile/PlayerManager.h"
#include "profile/PlayerSettingsManager.h"
#include "profile/PlayerTrackedStats.h"
#include "progression/UpgradeGameplayData.h"

namespace {

TEST(PlayerManagerTest, FirstStartDrawsAndKeepsTheSeed) {
  auto first = std::make_unique<ProfileStart>();
  auto social = std::make_shared<engine::FakeSocialPlatformService>();
  // Installed before the scene opens, since Initialise() is called while the profile is being
  // created.
  first->engine.services().social = social;
  first->OpenLoadScene();
  EXPECT_EQ(social->calls, std::vector<std::string>{"Initialise()"});
  PlayerManager* player = PlayerManager::instance.Get();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->sceneToLoad, "HomeScene");
  EXPECT_FALSE(player->isMidRun);
  EXPECT_FALSE(player->isLoadingRun);
  EXPECT_EQ(player->numTimesLoaded, 0);
  // Same half-open range as the draw: 10000 is possible, 1000000000 is not.
  EXPECT_GE(player->playerSeed, 10000);
  EXPECT_LT(player->playerSeed, 1000000000);
  EXPECT_EQ(first->engine.time().targetFrameRate(), 60);
  EXPECT_FALSE(first->engine.save().KeyExists("is-mid-run")) << "defaults are not written back";
  // The seed is saved when first drawn, so it stays the player's seed.
  EXPECT_EQ(first->engine.save().Load("player-seed", 0), player->playerSeed);
  // Copied out, because the relaunch destroys the object that player points to.
  const int seed = player->playerSeed;

  Relaunch(first);
  EXPECT_FALSE(PlayerManager::instance);
  // With the generator in another state, an equal seed has to come from the stored row.
  first->engine.random().InitState(999);  // another launch draws another number
  first->OpenLoadScene();
  EXPECT_EQ(PlayerManager::instance->playerSeed, seed);
}

TEST(PlayerManagerTest, TheSeedIsDrawnBeforeTheLookupEvenWhenStored) {
  ProfileStart start(5, {});
  start.engine.save().Save("player-seed", 4242);
  // A copy of the generator, moved on by the one draw that creation should make. If creation
  // skipped the draw for a stored seed, or drew twice, the two generators would be out of step and
  // their next numbers would differ.
  engine::Random expected = start.engine.random();
  expected.Range(10000, 1000000000);
  start.OpenLoadScene();
  EXPECT_EQ(PlayerManager::instance->playerSeed, 4242);
  EXPECT_EQ(start.engine.random().NextUInt(), expected.NextUInt()) << "one draw, as at every creation";
}

TEST(PlayerManagerTest, ProfileRootIsKeptAcrossScenesWithItsManagers) {
  ProfileStart start;
  start.engine.RegisterScene("HomeScene", [](engine::Scene&) {});
  start.OpenLoadScene();
  PlayerManager* player = PlayerManager::instance.Get();
  ASSERT_NE(player, nullptr);
  start.engine.LoadSceneNow("HomeScene");
  start.engine.Step();
  EXPECT_EQ(PlayerManager::instance.Get(), player);
  // Living in the persistent scene is what lets the profile outlast the change to HomeScene.
  EXPECT_EQ(&player->gameObject().GetScene(), &start.engine.PersistentScene());
  ASSERT_TRUE(player->playerTrackedStats);
  EXPECT_EQ(player->playerTrackedStats->stageData->TierCount(), 5);
  EXPECT_NE(player->gameObject().GetComponent<PlayerSettingsManager>(), nullptr);

  // The fixed order: profile root, tracked progress, ... , the inert settings last.
  const auto& components = player->gameObject().Components();
  // Stops the test before the indexing below if components are missing.
  ASSERT_GE(components.size(), 3u);
  EXPECT_NE(dynamic_cast<PlayerManager*>(components[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<PlayerTrackedStats*>(components[1].get()), nullptr);
}

TEST(PlayerManagerTest, SecondVisitOfLoadSceneCreatesNoSecondProfile) {
  ProfileStart start;
  start.engine.RegisterScene("HomeScene", [](engine::Scene&) {});
  start.OpenLoadScene();
  PlayerManager* player = PlayerManager::instance.Get();
  PlayerTrackedStats* stats = player->playerTrackedStats.Get();
  // Leaves a run flag and a load count in memory, so that a second profile taking over or
  // reloading would show.
  player->SetIsMidRun(true);
  player->AddLoadedCount();
  start.engine.LoadSceneNow("HomeScene");
  start.engine.Step();

  auto social = std::make_shared<engine::FakeSocialPlatformService>();
  start.engine.services().social = social;
  std::vector<std::string> writes;
  // The failure hook serves as a recorder here: it notes each key and returns false, so the writes
  // still go through.
  start.Backend().failWrite = [&](std::string_view key) {
    writes.emplace_back(key);
    return false;
  };
  // Taken just before the visit; a seed drawn by the second copy would move the engine's generator
  // past this one.
  const engine::Random rngBefore = start.engine.random();
  // Any value but 60 will do, so that finding 60 afterwards proves it was set again.
  start.engine.time().SetTargetFrameRate(30);
  start.engine.LoadSceneNow("LoadScene");
  start.engine.Step();

  EXPECT_EQ(PlayerManager::instance.Get(), player);
  EXPECT_TRUE(social->calls.empty()) << "the social client is started by the first copy only";
  EXPECT_TRUE(writes.empty()) << "the copy saved " << (writes.empty() ? "" : writes.front());
  engine::Random expected = rngBefore;
  EXPECT_EQ(start.engine.random().NextUInt(), expected.NextUInt()) << "the copy drew no seed";
  EXPECT_EQ(start.engine.time().targetFrameRate(), 60) << "the copy still sets the frame-rate target";
  // A second PlayerTrackedStats that ran its loading would have counted another launch, giving 2.
  EXPECT_EQ(stats->launchNum, 1);
  EXPECT_EQ(start.engine.save().Load("total-launches", 0), 1);
  EXPECT_TRUE(player->isMidRun);
  EXPECT_EQ(player->numTimesLoaded, 1);
  // After the step the duplicate has left the active scene, and its tracked stats with it.
  EXPECT_EQ(start.engine.ActiveScene().FindComponents<PlayerManager>(true).size(), 0u);
  EXPECT_EQ(start.engine.ActiveScene().FindComponents<PlayerTrackedStats>(true).size(), 0u);
  EXPECT_EQ(start.engine.PersistentScene().FindComponents<PlayerTrackedStats>(true).size(), 1u);
}

TEST(PlayerManagerTest, RunInProgressFlags) {
  auto start = std::make_unique<ProfileStart>();
  start->OpenLoadScene();
  PlayerManager& player = *PlayerManager::instance;
  engine::SaveStore& save = start->engine.save();

  // Run data written straight to the store, to see which rows each value of the flag touches.
  save.Save("mid-run-coins", 12.5f);
  save.Save("mid-run-stage-num", 7);
  player.AddLoadedCount();
  player.AddLoadedCount();
  EXPECT_EQ(save.Load("num-times-loaded", 0), 2);
  player.SetIsMidRun(true);
  EXPECT_TRUE(player.isMidRun);
  EXPECT_TRUE(save.Load("is-mid-run", false));
  EXPECT_EQ(save.Load("mid-run-coins", 0.0f), 12.5f) << "true touches only the flag";
  EXPECT_EQ(save.Load("mid-run-stage-num", 0), 7);
  EXPECT_EQ(save.Load("num-times-loaded", 0), 2);

  save.Save("mid-run-rubies", 3.0f);
  StoredUpgradeLevels levels;
  levels["OFF001"].level = 4;
  save.Save("mid-run-upgrade-levels", levels);
  // Ending the run clears its stored data as well as the flag: load count, coins and rubies go to
  // 0, the stage to 1 and the upgrade levels to an empty dictionary.
  player.SetIsMidRun(false);
  EXPECT_FALSE(player.isMidRun);
  EXPECT_EQ(player.numTimesLoaded, 0);
  // The fallbacks in these reads differ from the expected values, so a row that was deleted rather
  // than reset would fail.
  EXPECT_EQ(save.Load("num-times-loaded", -1), 0);
  EXPECT_EQ(save.Load("mid-run-coins", -1.0f), 0.0f);
  EXPECT_EQ(save.Load("mid-run-rubies", -1.0f), 0.0f);
  // The stage starts again at 1, not at 0.
  EXPECT_EQ(save.Load("mid-run-stage-num", -1), 1);
  StoredUpgradeLevels fallback;
  // A fallback with one entry tells a stored empty dictionary from a missing row.
  fallback["X"].level = 1;
  EXPECT_TRUE(save.Load("mid-run-upgrade-levels", fallback).empty()) << "an empty dictionary is stored";
  EXPECT_TRUE(save.KeyExists("is-mid-run"));
  EXPECT_FALSE(save.Load("is-mid-run", true));

  // A resumed flag and the debug switch live in memory only.
  player.SetIsLoadingRun(true);
  player.SetTimescaleCheat(true);
  player.SetSceneToLoad("GameplayScene");
  EXPECT_TRUE(player.isLoadingRun && player.hasTimescaleCheat);
  EXPECT_EQ(player.sceneToLoad, "GameplayScene");

  // The references player and save die with the old engine, so the checks after this go through
  // the instance again.
  Relaunch(start);
  start->OpenLoadScene();
  EXPECT_FALSE(PlayerManager::instance->isMidRun);
  EXPECT_FALSE(PlayerManager::instance->isLoadingRun);
  EXPECT_EQ(PlayerManager::instance->sceneToLoad, "HomeScene");
}

TEST(PlayerManagerTest, AnInterruptedRunIsStillMarkedAtTheNextStart) {
  auto start = std::make_unique<ProfileStart>();
  start->OpenLoadScene();
  // No false call follows before the relaunch, as when the game is closed in the middle of a run;
  // both the flag and the count come back from the save.
  PlayerManager::instance->SetIsMidRun(true);
  PlayerManager::instance->AddLoadedCount();
  Relaunch(start);
  start->OpenLoadScene();
  EXPECT_TRUE(PlayerManager::instance->isMidRun);
  EXPECT_EQ(PlayerManager::instance->numTimesLoaded, 1);
}

TEST(PlayerManagerTest, TotalRubyBonusFollowsTheSelectedTier) {
  ProfileStart start;
  start.OpenLoadScene();
  PlayerManager& player = *PlayerManager::instance;
  PlayerTrackedStats& stats = *player.playerTrackedStats;
  // With tier 0 the multiplier is 1, so this is the bonus before any tier factor. Tier 2
  // multiplies it by 2 x 0.6 + 1 = 2.2, which gives 13.2.
  EXPECT_FLOAT_EQ(player.GetTotalRubyBonus(), 6.0f);
  stats.SetCurrentDifficultyTier(2);
  EXPECT_FLOAT_EQ(player.GetTotalRubyBonus(), 6.0f * 2.2f);
  // Compared exactly: the bonus is the same float product, with no other factor in it.
  EXPECT_EQ(player.GetTotalRubyBonus(), 6.0f * stats.GetTierRubyMultiplier());
  // No skin is owned yet, so an open skin section changes nothing.
  stats.UnlockSkinSection();
  EXPECT_FLOAT_EQ(player.GetTotalRubyBonus(), 6.0f * 2.2f);
}

}  // namespace
