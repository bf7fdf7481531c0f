/*
 * Checks the progress record that the profile loads when "LoadScene" opens: best stage for each
 * tier, selected tier, counters, unlock flags and launch data. Stored values are fitted to the
 * stage table's tier count on loading, and the setters write to the save as they change a value.
 * Each test puts its rows into the store before opening the scene, then compares the fields with
 * the store. The selected tier is shared state: it decides which entry the stage setter and getter
 * use and which multiplier applies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProfileTestSupport.h"
#include "engine/platform/Clock.h"
#include "profile/PlayerManager.h"
#include "profile/PlayerTrackedStats.h"

namespace {

// Looks up the current profile at each call, so it stays usable after a relaunch. The loading
// scene must have been opened first.
PlayerTrackedStats& Stats() { return *PlayerManager::instance->playerTrackedStats; }

TEST(PlayerTrackedStatsTest, FirstStartValuesAndWrittenDate) {
  auto launch = std::make_unique<ProfileStart>(5);
  // Valid only until Relaunch replaces the object behind launch; the second half of the test uses
  // the pointer.
  ProfileStart& start = *launch;
  start.OpenLoadScene();
  PlayerTrackedStats& stats = Stats();
  EXPECT_EQ(stats.highestStageReached, (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_EQ(stats.highestTierIndexUnlocked, 0);
  EXPECT_EQ(stats.currentTierSelected, 0);
  EXPECT_EQ(stats.totalRuns, 0);
  EXPECT_EQ(stats.totalCardsPurchased, 0);
  EXPECT_FALSE(stats.isResearchUnlocked || stats.isDamageChallengeUnlocked || stats.isSkinSectionUnlocked ||
               stats.isUltraWeaponUnlocked);
  const engine::DateTime now = start.Clock().Now();
  EXPECT_EQ(stats.dateStartedPlaying, now);
  EXPECT_EQ(start.engine.save().Load("date-started", engine::DateTime{}), now) << "the first date is written back";
  EXPECT_EQ(stats.launchNum, 1);
  EXPECT_EQ(start.engine.save().Load("total-launches", 0), 1);
  // Loading defaults leaves no rows behind, apart from values such as the date and the launch
  // count.
  EXPECT_FALSE(start.engine.save().KeyExists("highest-stage-reached"));
  EXPECT_FALSE(start.engine.save().KeyExists("selected-tier"));

  // The next start keeps the first date and counts the launch.
  Relaunch(launch);
  // Three days on, a date taken afresh could no longer equal the first one.
  launch->Clock().Set(now.AddDays(3));
  launch->OpenLoadScene();
  EXPECT_EQ(Stats().dateStartedPlaying, now);
  EXPECT_EQ(Stats().launchNum, 2);
}

// Short lists are filled up with zeros and long ones are cut to the tier count. The highest tier
// is the last index with a stage above 0 in the fitted list, so a gap does not matter: {35, 0, 7,
// 0} gives 2. Cutting comes first, so {0, 0, 9, 0} on two tiers gives 0.
TEST(PlayerTrackedStatsTest, StoredStageListIsFittedToTheTiers) {
  struct Case {
    std::vector<int> stored;
    int tiers;
    std::vector<int> fitted;
    int highestTier;
  };
  const Case cases[] = {
      {{35, 12}, 4, {35, 12, 0, 0}, 1},
      {{35, 0, 7}, 4, {35, 0, 7, 0}, 2},
      {{1, 2, 3, 4, 5, 6}, 4, {1, 2, 3, 4}, 3},  // extra entries dropped
      {{}, 3, {0, 0, 0}, 0},
      {{0, 0, 9, 0}, 2, {0, 0}, 0},  // the reached tier lies past the list
  };
  for (const Case& c : cases) {
    ProfileStart start(c.tiers);
    start.engine.save().Save("highest-stage-reached", c.stored);
    start.OpenLoadScene();
    EXPECT_EQ(Stats().highestStageReached, c.fitted) << "stored size " << c.stored.size();
    EXPECT_EQ(Stats().highestTierIndexUnlocked, c.highestTier) << "stored size " << c.stored.size();
  }
}

TEST(PlayerTrackedStatsTest, HighestStageIsWrittenOnlyOnANewBest) {
  ProfileStart start(5);
  // One stored entry for five tiers becomes {20, 0, 0, 0, 0}.
  start.engine.save().Save("highest-stage-reached", std::vector<int>{20});
  start.engine.save().Save("selected-tier", 0);
  start.OpenLoadScene();
  PlayerTrackedStats& stats = Stats();
  // With the row gone, any write shows as the key coming back. Reaching 20 again equals the best
  // and writes nothing; 21 writes the whole list.
  start.engine.save().DeleteKey("highest-stage-reached");
  stats.SetHighestStageReached(20);
  EXPECT_FALSE(start.engine.save().KeyExists("highest-stage-reached"));
  stats.SetHighestStageReached(21);
  EXPECT_EQ(start.engine.save().Load("highest-stage-reached", std::vector<int>{}), (std::vector<int>{21, 0, 0, 0, 0}));
  EXPECT_EQ(stats.GetHighestStageReached(), 21);
  EXPECT_EQ(stats.highestTierIndexUnlocked, 0) << "computed only when loaded";

  stats.SetCurrentDifficultyTier(3);
  // The best is kept for each tier: 4 is below tier 0's 21 but above the 0 held for tier 3, so it
  // counts.
  stats.SetHighestStageReached(4);
  EXPECT_EQ(stats.highestStageReached, (std::vector<int>{21, 0, 0, 4, 0}));
  EXPECT_EQ(stats.GetHighestStageReached(), 4);

  stats.SetTierStageReachedCheat(0, 5);  // lowers and saves
  EXPECT_EQ(start.engine.save().Load("highest-stage-reached", std::vector<int>{}), (std::vector<int>{5, 0, 0, 4, 0}));
  // Five tiers end at index 4, so 9 neither writes nor lengthens the list.
  stats.SetTierStageReachedCheat(9, 5);  // out of range: nothing
  EXPECT_EQ(stats.highestStageReached.size(), 5u);
}

TEST(PlayerTrackedStatsTest, HasReachedStage) {
  ProfileStart start(5);
  start.OpenLoadScene();
  PlayerTrackedStats& stats = Stats();
  // Stage 0 counts as reached on a valid tier, but a tier outside the list is refused even for
  // stage 0. Index 5 is the first one past the end.
  EXPECT_TRUE(stats.HasReachedStage(0, 0));
  EXPECT_FALSE(stats.HasReachedStage(0, 1));
  EXPECT_FALSE(stats.HasReachedStage(7, 1));
  EXPECT_FALSE(stats.HasReachedStage(5, 0));
  EXPECT_FALSE(stats.HasReachedStage(-1, 0));
  stats.SetTierStageReachedCheat(4, 60);
  EXPECT_TRUE(stats.HasReachedStage(4, 60));
  EXPECT_FALSE(stats.HasReachedStage(4, 61));
}

TEST(PlayerTrackedStatsTest, SelectedTierStaysWithinTheTierList) {
  struct Case {
    int stored;
    int loaded;
  };
  // Values past either end go to the nearest valid tier, 9 to 4 and -3 to 0, while 2 and the last
  // index 4 stay as they are.
  for (const Case c : {Case{9, 4}, Case{-3, 0}, Case{2, 2}, Case{4, 4}}) {
    ProfileStart start(5);
    start.engine.save().Save("selected-tier", c.stored);
    start.OpenLoadScene();
    EXPECT_EQ(Stats().currentTierSelected, c.loaded) << "stored " << c.stored;
    EXPECT_NO_FATAL_FAILURE(Stats().GetCurrentTierMultiplier());
  }

  ProfileStart start(5);
  start.OpenLoadScene();
  PlayerTrackedStats& stats = Stats();
  stats.SetCurrentDifficultyTier(7);
  EXPECT_EQ(stats.currentTierSelected, 4);
  // The store receives the corrected tier, not the 7 that was asked for.
  EXPECT_EQ(start.engine.save().Load("selected-tier", -1), 4);
  stats.SetCurrentDifficultyTier(-1);
  EXPECT_EQ(stats.currentTierSelected, 0);
  stats.SetCurrentDifficultyTier(2);
  EXPECT_EQ(stats.currentTierSelected, 2);
  EXPECT_FLOAT_EQ(stats.GetCurrentTierMultiplier(), 3.0f);  // the test table's factors are 1 + index
  // Only a boxed int selects a tier.
  stats.SetCurrentDifficultyTier(1.0f);
  stats.SetCurrentDifficultyTier(std::string("1"));
  // An empty box is ignored like the float and the string, so tier 2 stays selected and stored.
  stats.SetCurrentDifficultyTier(engine::Box());
  EXPECT_EQ(stats.currentTierSelected, 2);
  EXPECT_EQ(start.engine.save().Load("selected-tier", -1), 2);
}

TEST(PlayerTrackedStatsTest, TierRubyMultiplier) {
  ProfileStart start(5);
  start.OpenLoadScene();
  PlayerTrackedStats& stats = Stats();
  // Each tier adds 0.6 to a base of 1: tier 3 gives 3 x 0.6 + 1 = 2.8.
  const float expected[] = {1.0f, 1.6f, 2.2f, 2.8f, 3.4f};
  for (int tier = 0; tier < 5; ++tier) {
    stats.SetCurrentDifficultyTier(tier);
    EXPECT_FLOAT_EQ(stats.GetTierRubyMultiplier(), expected[tier]) << "tier " << tier;
  }
  stats.SetCurrentDifficultyTier(2);
  // An exact comparison, unlike the loop's, so the result must match this float expression to the
  // last bit.
  EXPECT_EQ(stats.GetTierRubyMultiplier(), 2.0f * 0.6f + 1.0f) << "single precision";
}

TEST(PlayerTrackedStatsTest, CountersAndFlagsAreSavedAtOnce) {
  auto launch = std::make_unique<ProfileStart>(5);
  ProfileStart& start = *launch;
  start.OpenLoadScene();
  PlayerTrackedStats& stats = Stats();
  stats.IncreaseTotalRuns();
  stats.IncreaseTotalRuns();
  stats.IncreaseTotalCardsPurchased();
  stats.UnlockResearch();
  stats.UnlockDamageChallenge();
  stats.UnlockSkinSection();
  stats.UnlockUltraWeapons();
  // Read back before the relaunch, which shows that the values are written by the calls themselves
  // and not at shutdown.
  engine::SaveStore& save = start.engine.save();
  EXPECT_EQ(save.Load("total-runs", 0), 2);
  EXPECT_EQ(save.Load("total-cards-purchased", 0), 1);
  for (const char* key :
       {"is-research-unlocked", "is-damage-challenge-unlocked", "is-skin-section-unlocked", "is-ultra-weapon-unlocked"})
    EXPECT_TRUE(save.Load(key, false)) << key;

  Relaunch(launch);
  launch->OpenLoadScene();
  EXPECT_EQ(Stats().totalRuns, 2);
  EXPECT_EQ(Stats().totalCardsPurchased, 1);
  EXPECT_TRUE(Stats().isResearchUnlocked && Stats().isDamageChallengeUnlocked && Stats().isSkinSectionUnlocked &&
              Stats().isUltraWeaponUnlocked);
}

}  // namespace
