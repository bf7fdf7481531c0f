/*
 * Plays the boss fight as a player would and checks the boss's growth, its coin payouts, and how a
 * win or a loss ends. A test builds a save with BossPlayer, usually walks the home screens with
 * EnterBossFight, then hits the boss through TakeDamage or the tower through DamageTower. Results
 * are read back from the boss, the wallet, the popups and the save. The boss pointer belongs to
 * the loaded scene, so it is fetched only after StepUntilScene and two more frames, when its stats
 * are set.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/CharacterDefense.h"
#include "battle/CharacterInventory.h"
#include "battle/CharacterStats.h"
#include "battle/UnitHP.h"
#include "battle/UnitStats.h"
#include "engine/text/Format.h"
#include "engine/fx/FloatingText.h"
#include "modes/DamageChallengeBossEnemy.h"
#include "modes/DungeonData.h"
#include "modes/DungeonTestKit.h"
#include "profile/PlayerCurrencyManager.h"

namespace {

// Both are prefixes ending in a slash; a test appends a widget name such as HomeBtn or Text, which
// the two popups share.
constexpr const char* kVictory = "DungeonCanvas/VictoryPopup/Content/Panel/";
constexpr const char* kDefeat = "DungeonCanvas/DefeatPopup/Content/Panel/";

// A returning player with the first boss level open, and what else the save should hold.
HomeFixture BossPlayer(GameTestStart::SaveRows extra = {}) {
  // merge adds only keys that are not there yet, so extra can add rows but does not replace these
  // two.
  GameTestStart::SaveRows rows = Rows({{"total-runs", IntRow(4)}, {"highest-stage-reached", StagesRow("[5]")}});
  rows.merge(extra);
  return HomeFixture(std::move(rows));
}

// Home, the dungeon screen, the boss tile, Enter: as a player reaches the fight.
DamageChallengeBossEnemy* EnterBossFight(HomeFixture& home) {
  home.OpenHome();
  PassFirstRunPanels(home.ui);
  // The clicks depend on each other and stop at the first that fails. A null result means the
  // fight was not reached, which is why callers assert on it before using the boss.
  if (!home.ui.Click(kDungeonsBtn) || !home.ui.Click(Tile(0, "EnterBtn")) ||
      !home.ui.Click(std::string(kInfoPanel) + "EnterBtn"))
    return nullptr;
  if (!home.start.StepUntilScene(kBossFightScene)) return nullptr;
  home.start.engine.StepFrames(2);  // the boss's first frame has set its stats
  return DamageChallengeBossEnemy::instance.Get();
}

// Reads row 0 of the boss table, the row that belongs to the tile EnterBossFight clicks. It stays
// a double because the boss's health is one.
double FirstBossHealth(HomeFixture& home) {
  return home.start.engine.assets().Find<SOBossChallengeDatabase>(SOBossChallengeDatabase::kAssetId)->allBossChallengeData[0].bossHealth;
}

// A save without the key counts as 0 gems, so tests can compare balances before and after a
// reward.
int SavedGems(HomeFixture& home) { return home.Save().Load("player-gems", 0); }

TEST(BossFightTest, TheBossTakesItsLevelsStatsAndGrowsEveryTenScaledSeconds) {
  // Both speeds must give the same growth after ten scaled seconds: damage 10, then 10 x 1.2 = 12,
  // then 12 x 1.2 = 14.4. Mass grows by the same factor while move speed stays put.
  for (const float speed : {1.0f, 2.0f}) {
    HomeFixture home = BossPlayer();
    DamageChallengeBossEnemy* boss = EnterBossFight(home);
    ASSERT_NE(boss, nullptr);
    EXPECT_LE(boss->currentHealth, FirstBossHealth(home));  // less the first hits
    EXPECT_GT(boss->currentHealth, FirstBossHealth(home) - 100.0);
    EXPECT_FLOAT_EQ(boss->unitStats->dmg, 10.0f);
    EXPECT_FLOAT_EQ(boss->unitStats->moveSpd, 0.1f);
    const float mass = boss->_theRB->Mass();
    engine::Engine& engine = home.start.engine;
    engine.time().SetTimeScale(speed);
    // Starts the ten seconds here, so the frames spent entering the fight do not count.
    boss->scalingCounter = 0.0f;
    // At 60 frames a second, ten scaled seconds are 600 frames at speed 1 and 300 at speed 2.
    const int tenSeconds = static_cast<int>(std::lround(600.0f / speed));
    // Stops six frames short of the growth, then steps twelve to land six frames past it. The
    // margin keeps rounding in the summed frame times from deciding the result.
    engine.StepFrames(tenSeconds - 6);
    EXPECT_FLOAT_EQ(boss->unitStats->dmg, 10.0f) << speed;
    engine.StepFrames(12);
    EXPECT_FLOAT_EQ(boss->unitStats->dmg, 12.0f) << speed;
    EXPECT_NEAR(boss->_theRB->Mass(), mass * 1.2f, 1e-3f) << speed;
    engine.StepFrames(tenSeconds);
    EXPECT_NEAR(boss->unitStats->dmg, 14.4f, 1e-4f) << speed;
    EXPECT_FLOAT_EQ(boss->unitStats->moveSpd, 0.1f);
  }
}

TEST(BossFightTest, EveryHundredDamageWithinAHitPaysCoinsOnceAndTheRestIsDropped) {
  HomeFixture home = BossPlayer();
  DamageChallengeBossEnemy* boss = EnterBossFight(home);
  ASSERT_NE(boss, nullptr);
  const CharacterInventory* wallet = home.ui.Find("CharacterInventory")->GetComponent<CharacterInventory>();
  // The hits share one counter. 60 leaves 60; the next 60 makes 120, which pays and drops the
  // extra 20. 250 pays once, not twice, and 99.5 stays just below the threshold.
  struct Hit {
    float damage;
    float counterAfter;
    bool pays;
  } hits[] = {{60, 60, false}, {60, 0, true}, {30, 30, false}, {250, 0, true}, {99.5f, 99.5f, false}};
  // Hits landed while entering may have left something in the counter, which would shift the whole
  // table.
  boss->dmgCoinCounter = 0.0f;
  float coins = wallet->playerCoins;
  // Negative means no payout seen yet; the first one becomes the amount that later payouts must
  // equal.
  float onePayout = -1.0f;
  for (const Hit& h : hits) {
    // No frames are stepped inside the loop, so a change in the wallet comes from this hit.
    boss->TakeDamage(h.damage);
    EXPECT_FLOAT_EQ(boss->dmgCoinCounter, h.counterAfter) << h.damage;
    if (h.pays) {
      const float paid = wallet->playerCoins - coins;
      EXPECT_GT(paid, 0.0f) << h.damage;
      if (onePayout >= 0.0f) {
        EXPECT_FLOAT_EQ(paid, onePayout) << "every payout is the same";
      }
      onePayout = paid;
      const auto* text = boss->deathFeedback->gameObject().GetComponentInChildren<engine::FloatingTextPlayer>(true);
      ASSERT_NE(text, nullptr);
      EXPECT_EQ(text->Text(), engine::Format("<sprite=0>+{0}", paid));
    } else {
      EXPECT_FLOAT_EQ(wallet->playerCoins, coins) << h.damage;
    }
    coins = wallet->playerCoins;
  }
}

// A payout is the run's coins per stage times its coin gain, whatever the damage of the hit.
TEST(BossFightTest, APayoutIsCoinsPerStageTimesCoinGain) {
  HomeFixture home = BossPlayer();
  DamageChallengeBossEnemy* boss = EnterBossFight(home);
  ASSERT_NE(boss, nullptr);
  CharacterStats* stats = CharacterStats::instance.Get();
  ASSERT_NE(stats, nullptr);
  // Both stats are written through below, so they must exist first.
  ASSERT_TRUE(stats->finalCoinPerStage && stats->finalCoinGain);
  const CharacterInventory* wallet = home.ui.Find("CharacterInventory")->GetComponent<CharacterInventory>();
  // The expected pay ignores the hit: 5 x 1.5 = 7.5 for 100 damage, and 4 x 2 = 8 for 250. The
  // text keeps a fraction but shows a whole amount without decimals.
  struct Case {
    float perStage, gain, hit, paid;
    const char* text;
  } cases[] = {{5.0f, 1.5f, 100.0f, 7.5f, "<sprite=0>+7.5"}, {4.0f, 2.0f, 250.0f, 8.0f, "<sprite=0>+8"},
               {3.0f, 1.0f, 120.0f, 3.0f, "<sprite=0>+3"}};
  for (const Case& c : cases) {
    stats->finalCoinPerStage->finalStat = c.perStage;
    stats->finalCoinGain->finalStat = c.gain;
    // With the counter at zero each hit of 100 or more gives exactly one payout, whatever the case
    // before left behind.
    boss->dmgCoinCounter = 0.0f;
    const float before = wallet->playerCoins;
    boss->TakeDamage(c.hit);
    EXPECT_FLOAT_EQ(wallet->playerCoins - before, c.paid) << c.perStage << " x " << c.gain;
    const auto* text = boss->deathFeedback->gameObject().GetComponentInChildren<engine::FloatingTextPlayer>(true);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), c.text) << c.perStage << " x " << c.gain;
  }
}

// The level chosen on the dungeon screen picks the boss's row and the level the popup names and pays;
// of a level's rewards only the first is granted.
TEST(BossFightTest, TheChosenLevelPicksTheBossAndTheVictorysLevelAndReward) {
  struct Case {
    int level;
    const char* victory;
    int gems, rubies;
  } cases[] = {{0, "STONE BRUTE HAS BEEN DEFEATED!", 40, 0},
               {1, "IRON BRUTE HAS BEEN DEFEATED!", 100, 0},
               {2, "MOLTEN BRUTE HAS BEEN DEFEATED!", 0, 0}};
  for (const Case& c : cases) {
    // A new fixture for each level, so rewards and keys from one case do not reach the next.
    HomeFixture home = BossPlayer();
    home.OpenHome();
    engine::Engine& engine = home.start.engine;
    // Level and target scene are set by hand before LoadScene runs. This replaces the clicks of
    // EnterBossFight, which choose tile 0.
    DungeonKeys()->SetDungeonTier(c.level);
    PlayerManager::instance->SetSceneToLoad(kBossFightScene);
    engine.LoadSceneNow("LoadScene");
    ASSERT_TRUE(home.start.StepUntilScene(kBossFightScene)) << c.level;
    engine.StepFrames(2);
    DamageChallengeBossEnemy* boss = DamageChallengeBossEnemy::instance.Get();
    ASSERT_NE(boss, nullptr) << c.level;
    const BossChallengeData& row = engine.assets()
                                       .Find<SOBossChallengeDatabase>(SOBossChallengeDatabase::kAssetId)
                                       ->allBossChallengeData[static_cast<size_t>(c.level)];
    EXPECT_FLOAT_EQ(boss->unitStats->dmg, row.bossDamage) << c.level;
    EXPECT_LE(boss->currentHealth, row.bossHealth) << c.level;  // less the first hits
    EXPECT_GT(boss->currentHealth, row.bossHealth - 100.0) << c.level;
    EXPECT_FLOAT_EQ(boss->healthSlider->MaxValue(), static_cast<float>(row.bossHealth)) << c.level;

    // The health bar follows the boss's own health.
    boss->TakeDamage(10.0f);
    EXPECT_FLOAT_EQ(boss->healthSlider->Value(), static_cast<float>(boss->currentHealth)) << c.level;
    // Asks for a drop of 9 after a hit of 10, which leaves room for float rounding but still
    // proves that the bar moved.
    EXPECT_LT(boss->healthSlider->Value(), static_cast<float>(row.bossHealth) - 9.0f) << c.level;

    const int gems = SavedGems(home);
    const int rubies = home.Save().Load("player-rubies", 0);
    // The cast to float may round the health down, so the extra point makes sure the hit takes it
    // to zero or below.
    boss->TakeDamage(static_cast<float>(boss->currentHealth) + 1.0f);
    ASSERT_TRUE(home.ui.IsShown(std::string(kVictory) + "HomeBtn")) << c.level;
    EXPECT_EQ(home.Text(std::string(kVictory) + "Text"), c.victory);
    EXPECT_EQ(SavedGems(home) - gems, c.gems) << c.level;
    EXPECT_EQ(home.Save().Load("player-rubies", 0) - rubies, c.rubies) << c.level;
  }
}

TEST(BossFightTest, HealthIsADoubleAndEveryHitAtOrBelowZeroAnnouncesTheKillButPaysTheRewardOnce) {
  HomeFixture home = BossPlayer();
  DamageChallengeBossEnemy* boss = EnterBossFight(home);
  ASSERT_NE(boss, nullptr);
  // Near 1e10 neighbouring floats are 1024 apart, so subtracting 1 in float would change nothing.
  boss->currentHealth = 1e10;
  boss->TakeDamage(1.0f);
  EXPECT_EQ(boss->currentHealth, 1e10 - 1.0);  // a float would not see the hit
  EXPECT_EQ(home.Text("DungeonCanvas/BossBar/Health/HealthText"), "9999999999");

  const int gems = SavedGems(home);
  // Health is not clamped: 10 - 15 gives -5, and the later hit of 5 gives -10.
  boss->currentHealth = 10.0;
  boss->TakeDamage(15.0f);
  EXPECT_EQ(boss->currentHealth, -5.0);
  ASSERT_TRUE(home.ui.IsShown(std::string(kVictory) + "HomeBtn"));
  EXPECT_EQ(home.Text(std::string(kVictory) + "Text"), "STONE BRUTE HAS BEEN DEFEATED!");
  EXPECT_EQ(SavedGems(home), gems + 40);  // granted at the victory, before any button
  // This second hit below zero must leave the popup open and the gems at the same 40 above the
  // start.
  boss->TakeDamage(5.0f);
  EXPECT_EQ(boss->currentHealth, -10.0);
  EXPECT_TRUE(home.ui.IsShown(std::string(kVictory) + "HomeBtn"));
  EXPECT_EQ(SavedGems(home), gems + 40);
  // Its hit-point record keeps the level's health: the boss stays on the field.
  EXPECT_FLOAT_EQ(boss->unitHP->GetCurrHP(), static_cast<float>(FirstBossHealth(home)));
  EXPECT_FALSE(boss->isDead);
}

TEST(BossFightTest, AWonFightIsGrantedOnceAndLeavesHomeWhateverTheTowerDoesNext) {
  HomeFixture home = BossPlayer();
  DamageChallengeBossEnemy* boss = EnterBossFight(home);
  ASSERT_NE(boss, nullptr);
  // The default of -1 tells a missing key from a count of 0.
  EXPECT_EQ(home.Save().Load("dungeon-keys-0", -1), 1);
  const int gems = SavedGems(home);
  boss->TakeDamage(static_cast<float>(boss->currentHealth) + 1.0f);
  ASSERT_TRUE(home.ui.IsShown(std::string(kVictory) + "HomeBtn"));
  CharacterDefense::instance->DamageTower(1e9f);
  // 150 frames are 2.5 seconds, time in which a defeat popup could still open over the victory.
  home.start.engine.StepFrames(150);
  EXPECT_FALSE(home.ui.IsShown(std::string(kDefeat) + "HomeBtn"));
  ASSERT_TRUE(home.ui.Click(std::string(kVictory) + "HomeBtn"));
  EXPECT_TRUE(home.start.StepUntilScene("HomeScene"));
  // Checked again at home, because leaving through the popup must not grant the reward a second
  // time.
  EXPECT_EQ(SavedGems(home), gems + 40);
}

TEST(BossFightTest, ALostFightLeavesTheMainGamesRunInProgressAlone) {
  HomeFixture home = BossPlayer();
  DamageChallengeBossEnemy* boss = EnterBossFight(home);
  ASSERT_NE(boss, nullptr);
  // An interrupted run of the main game waits in the save.
  PlayerManager::instance->isMidRun = true;
  // The run is marked in memory and in the save, so a defeat that cleared either and saved it
  // would show in the checks below.
  home.Save().Save("is-mid-run", true);
  home.Save().Save("mid-run-stage-num", 12);
  const int gems = SavedGems(home);
  CharacterDefense::instance->DamageTower(1e9f);
  // The tower is dead as soon as the call returns, while the popup may take up to three seconds.
  ASSERT_TRUE(CharacterDefense::instance->isDead);
  ASSERT_TRUE(home.ui.WaitUntilShown(std::string(kDefeat) + "HomeBtn", 3.0f));
  EXPECT_EQ(home.Text(std::string(kDefeat) + "Text"), "STONE BRUTE HAS WON THE BATTLE THIS TIME!");
  // The defaults differ from the expected values, so a deleted key fails as well as a changed one.
  EXPECT_TRUE(home.Save().Load("is-mid-run", false));
  EXPECT_EQ(home.Save().Load("mid-run-stage-num", 0), 12);
  EXPECT_EQ(SavedGems(home), gems);
  // A kill after the fall opens no victory and pays nothing.
  boss->TakeDamage(static_cast<float>(boss->currentHealth) + 1.0f);
  EXPECT_FALSE(home.ui.IsShown(std::string(kVictory) + "HomeBtn"));
  EXPECT_EQ(SavedGems(home), gems);
  ASSERT_TRUE(home.ui.Click(std::string(kDefeat) + "HomeBtn"));
  EXPECT_TRUE(home.start.StepUntilScene("HomeScene"));
  EXPECT_TRUE(home.Save().Load("is-mid-run", false));
}

}  // namespace
