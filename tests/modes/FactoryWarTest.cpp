/*
 * Plays the factory war scene and checks what the factory sends out, how it takes damage, how the
 * win is paid and shown, and where minions are told to go. Most tests build a FactoryWar, which
 * enters the scene through the profile and the loading scene and then swaps in a small level with
 * known timings. A listener on the spawner records the frame and the enemy of each spawn. The
 * tests step the engine themselves, so spawns can be compared by exact frame numbers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "battle/Enemy.h"
#include "battle/EnemySpawner.h"
#include "battle/UnitHP.h"
#include "battle/UnitStats.h"
#include "modes/DungeonData.h"
#include "modes/DungeonTestKit.h"
#include "modes/EnemyFactoryManager.h"
#include "modes/UIBossChallengePopups.h"

namespace {

constexpr const char* kVictory = "DungeonCanvas/VictoryPopup/Content/Panel/";

// The factory war opened as the dungeon screen opens it, with a test level put in before its
// first frame: a Normal every `rate` seconds, sets at `timers`.
struct FactoryWar {
  explicit FactoryWar(float rate, std::vector<float> timers, std::vector<EnemyTypeListWrapper> sets)
      : home(Rows({{"total-runs", IntRow(4)}, {"highest-stage-reached", StagesRow("[8]")}})) {
    home.OpenHome();
    // The level and the target scene are both set before LoadScene is opened, because the loading
    // scene goes on to the scene stored in the profile.
    DungeonKeys()->SetDungeonTier(0);
    PlayerManager::instance->SetSceneToLoad(kFactoryWarScene);
    engine::Engine& engine = home.start.engine;
    engine.LoadSceneNow("LoadScene");
    engine.StepUntil([&] { return home.start.Scene() == kFactoryWarScene; }, 600);
    factory = home.ui.Find("EnemyFactoryManager")->GetComponent<EnemyFactoryManager>();
    auto level = std::make_shared<SOFactoryWarData>();
    level->baseSpawnRate = rate;
    level->baseMinionDmg = 7.0f;
    level->baseMinionHealth = 50.0f;
    level->startingTowerHealth = 500.0f;
    level->enemySpawnsList = std::move(sets);
    // The table is cut down to one row, which fits the level index 0 chosen above. Both the table
    // and the timers have to be replaced before SetLevel, which takes its values from them.
    factory->allFactoryWarData = {level};
    factory->spawnTimers.clear();
    for (float t : timers) factory->spawnTimers.push_back({t, false});
    // The scene's first frame has passed: the test level starts over from here.
    factory->SetLevel();
    // The first frame has already moved the counters. Left as they were, they would bring the
    // first spawns early and upset the frame counts the tests rely on.
    factory->spawnIndex = 0;
    factory->spawnCounter = factory->spawnMinionSetCounter = factory->closestEnemyCounter = 0.0f;
    EnemySpawner* spawner = factory->enemySpawner.Get();
    // The listener captures this, so the object must stay where it was built and must not be
    // copied or moved.
    spawner->onEnemySpawn.AddFn(spawner, [this](Enemy* enemy) {
      spawns.push_back({home.start.engine.FrameCount(), enemy});
    });
  }
  HomeFixture home;
  EnemyFactoryManager* factory = nullptr;
  // The enemies are not owned here. They return to a pool when they die, so a pointer kept from an
  // earlier spawn may no longer stand for a living enemy.
  std::vector<std::pair<uint64_t, Enemy*>> spawns;
};

EnemyTypeListWrapper Set(std::vector<EnemyTypeNum> entries) { return {std::move(entries)}; }

// The level chosen on the dungeon screen picks the factory's row of the shipped table.
TEST(FactoryWarTest, TheChosenLevelPicksTheFactorysHealthRateAndEnemyStats) {
  for (int level = 0; level < 3; ++level) {
    HomeFixture home(Rows({{"total-runs", IntRow(4)}, {"highest-stage-reached", StagesRow("[8]")}}));
    home.OpenHome();
    engine::Engine& engine = home.start.engine;
    DungeonKeys()->SetDungeonTier(level);
    PlayerManager::instance->SetSceneToLoad(kFactoryWarScene);
    engine.LoadSceneNow("LoadScene");
    ASSERT_TRUE(home.start.StepUntilScene(kFactoryWarScene)) << level;
    engine.StepFrames(2);
    const auto* factory = home.ui.Find("EnemyFactoryManager")->GetComponent<EnemyFactoryManager>();
    const SOFactoryWarData& row = *engine.assets()
                                       .Find<SOFactoryWarDatabase>(SOFactoryWarDatabase::kAssetId)
                                       ->allFactoryWarData[static_cast<size_t>(level)];
    // Compares addresses: the factory must hold the table's own row, not a copy with equal values.
    EXPECT_EQ(factory->currFactoryWarData.get(), &row) << level;
    EXPECT_FLOAT_EQ(factory->maxHealth, row.startingTowerHealth) << level;
    EXPECT_FLOAT_EQ(factory->baseSpawnRate, row.baseSpawnRate) << level;
    EXPECT_FLOAT_EQ(factory->finalEnemyStats.hp, row.baseMinionHealth) << level;
    EXPECT_FLOAT_EQ(factory->finalEnemyStats.dmg, row.baseMinionDmg) << level;
    // Unlike the values above, range and speed are the same for all three levels.
    EXPECT_FLOAT_EQ(factory->finalEnemyStats.range, 0.0f) << level;
    EXPECT_FLOAT_EQ(factory->finalEnemyStats.moveSpd, 1.0f) << level;
    // The health bar spans the factory's health and follows its hits; the text shows whole numbers.
    const auto* bar = factory->factoryHealthSlider.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->MaxValue(), row.startingTowerHealth) << level;
    EXPECT_FLOAT_EQ(bar->Value(), row.startingTowerHealth) << level;
    home.ui.Find("Factory")->GetComponent<EnemyBarrier>()->DamageFactory(10.5f);
    EXPECT_FLOAT_EQ(bar->Value(), row.startingTowerHealth - 10.5f) << level;
    // The fraction is cut off, not rounded up. With a health of 500, a hit of 10.5 leaves 489.5
    // and the text reads 489, which is 500 - 11. This works for rows whose health is a whole
    // number.
    EXPECT_EQ(home.Text("DungeonCanvas/FactoryBar/Health/HealthText"),
              std::to_string(static_cast<int>(row.startingTowerHealth) - 11))
        << level;
  }
}

TEST(FactoryWarTest, ARegularEnemyComesOutEachTimeTheRateHasGatheredAndTheOvershootIsDropped) {
  // 0.21 s is 12.6 frames: with the overshoot dropped every spawn waits 13 whole frames.
  FactoryWar war(0.21f, {}, {});
  // That is 81 frames: six spawns at 13 frames each, and three frames to spare.
  war.home.start.engine.StepFrames(13 * 6 + 3);
  ASSERT_GE(war.spawns.size(), 6u);
  // If the overshoot were carried over, the gaps would average 12.6 frames and some would be 12,
  // so an even 13 shows that it is dropped.
  for (size_t i = 1; i < war.spawns.size(); ++i) EXPECT_EQ(war.spawns[i].first - war.spawns[i - 1].first, 13u) << i;
  const Enemy& first = *war.spawns.front().second;
  const Enemy::TypeRow& row = Enemy::TypeRowOf(EnemyType::Normal);
  EXPECT_EQ(first.enemyType, EnemyType::Normal);
  // An enemy's stats are the level's base value times the factor of its type: the health of 50 and
  // damage of 7 come from the test level, the speed of 1 from the factory.
  EXPECT_FLOAT_EQ(first.unitHP->maxHP, 50.0f * row.hpFactor);
  EXPECT_FLOAT_EQ(first.unitStats->dmg, 7.0f * row.damageFactor);
  EXPECT_FLOAT_EQ(first.unitStats->moveSpd, 1.0f * row.moveSpeedFactor);
}

TEST(FactoryWarTest, TimedSetsGoOutInOrderOnePerFrame) {
  // A rate of 1000 seconds keeps regular enemies out of the test, so each recorded spawn comes
  // from a set. Both timers fall due at the same moment, which is what puts the limit of one set
  // per frame to the test.
  FactoryWar war(1000.0f, {1.0f, 1.0f},
                 {Set({{EnemyType::Bruiser, 3}, {EnemyType::Speeder, 2}}), Set({{EnemyType::Normal, 1}})});
  engine::Engine& engine = war.home.start.engine;
  engine.StepUntil([&] { return !war.spawns.empty(); }, 120);
  // Stepping stopped in the frame of the first spawn, so five entries mean that the whole set came
  // out in that one frame, in the order of its list.
  ASSERT_EQ(war.spawns.size(), 5u);
  const std::vector<EnemyType> order{EnemyType::Bruiser, EnemyType::Bruiser, EnemyType::Bruiser, EnemyType::Speeder,
                                     EnemyType::Speeder};
  for (size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(war.spawns[i].second->enemyType, order[i]) << i;
    EXPECT_TRUE(war.spawns[i].second->gameObject().ActiveInHierarchy()) << i;
    EXPECT_NEAR(war.spawns[i].second->Position().y, 8.9f, 0.5f) << i;
  }
  engine.StepFrames(1);
  ASSERT_EQ(war.spawns.size(), 6u);
  EXPECT_EQ(war.spawns[5].first, war.spawns[0].first + 1);
  // The index counts the sets already sent, so with two sets it ends one past the last.
  EXPECT_EQ(war.factory->spawnIndex, 2);
}

TEST(FactoryWarTest, TheFactorysFallIsTheWinAndLaterHitsRepeatItWithoutPayingAgain) {
  FactoryWar war(1000.0f, {}, {});
  war.home.start.engine.StepFrames(2);
  EnemyFactoryManager* factory = war.factory;
  EXPECT_FLOAT_EQ(factory->maxHealth, 500.0f);
  // Lowered so that a single hit of 120 brings the factory down. The health is not held at 0: it
  // goes to 100 - 120 = -20, and the text shows that too.
  factory->currHealth = 100.0f;
  const int gems = war.home.Save().Load("player-gems", 0);
  const int rubies = war.home.Save().Load("player-rubies", 0);
  // Through the barrier, as a touching minion strikes it.
  war.home.ui.Find("Factory")->GetComponent<EnemyBarrier>()->DamageFactory(120.0f);
  EXPECT_FLOAT_EQ(factory->currHealth, -20.0f);
  EXPECT_EQ(war.home.Text("DungeonCanvas/FactoryBar/Health/HealthText"), "-20");
  EXPECT_FALSE(factory->gameObject().ActiveSelf());
  ASSERT_TRUE(war.home.ui.IsShown(std::string(kVictory) + "HomeBtn"));
  EXPECT_EQ(war.home.Text(std::string(kVictory) + "Text"), "SCRAP WORKS HAS BEEN DEFEATED!");
  // Taken as a difference from the balance before the hit, so the amount does not depend on what
  // the wallet started with.
  const int paid = war.home.Save().Load("player-rubies", 0) - rubies;
  EXPECT_EQ(paid, 250);
  // The barrier sits on the Factory object, which can still be hit after the object of the manager
  // has been switched off. The health falls further, but the reward must not come twice.
  war.home.ui.Find("Factory")->GetComponent<EnemyBarrier>()->DamageFactory(10.0f);
  EXPECT_FLOAT_EQ(factory->currHealth, -30.0f);
  EXPECT_EQ(war.home.Save().Load("player-rubies", 0) - rubies, 250);
  EXPECT_EQ(war.home.Save().Load("player-gems", 0), gems);
  // Off, the factory sends nobody more.
  const size_t sent = war.spawns.size();
  // 0.01 s is shorter than one frame, so a factory that was still running would send many enemies
  // within these 30 frames.
  factory->baseSpawnRate = 0.01f;
  war.home.start.engine.StepFrames(30);
  EXPECT_EQ(war.spawns.size(), sent);
}

// Every hit after the win announces it again; the popup, already open, must not replay its opening.
TEST(FactoryWarTest, LaterHitsLeaveTheOpenVictoryPopupAsItIs) {
  FactoryWar war(1000.0f, {}, {});
  war.home.start.engine.StepFrames(2);
  EnemyBarrier* barrier = war.home.ui.Find("Factory")->GetComponent<EnemyBarrier>();
  war.factory->currHealth = 10.0f;
  barrier->DamageFactory(20.0f);
  ASSERT_TRUE(war.home.ui.IsShown(std::string(kVictory) + "HomeBtn"));
  auto* popup = war.home.ui.Find("DungeonCanvas/VictoryPopup")->GetComponent<UIBossChallengeVictoryPopup>();
  ASSERT_NE(popup, nullptr);
  engine::ui::Animator* anim = popup->_theAnim.Get();
  ASSERT_NE(anim, nullptr);
  war.home.start.engine.StepFrames(2);
  EXPECT_TRUE(anim->IsPlaying(UIWindow::kOpenState));
  // Taken while the opening is still playing. A restart would put the state's time back to its
  // start, so after the next hit and one more frame it would be smaller than this value, not
  // greater.
  const float midway = anim->StateTime();
  barrier->DamageFactory(5.0f);
  war.home.start.engine.StepFrames(1);
  EXPECT_GT(anim->StateTime(), midway) << "an opening under way goes on";
  war.home.start.engine.StepSeconds(2.0f);
  // Asserted because the loop below proves something only once the opening is over.
  ASSERT_FALSE(anim->IsPlaying(UIWindow::kOpenState));
  for (int hit = 0; hit < 4; ++hit) {
    barrier->DamageFactory(5.0f);
    // One frame is enough for a replay to show up. The half second afterwards spreads the hits
    // out, so that each one meets a popup at rest.
    war.home.start.engine.StepFrames(1);
    EXPECT_FALSE(anim->IsPlaying(UIWindow::kOpenState)) << "hit " << hit;
    war.home.start.engine.StepSeconds(0.5f);
  }
  EXPECT_TRUE(war.home.ui.IsShown(std::string(kVictory) + "HomeBtn"));
  EXPECT_EQ(war.home.Text(std::string(kVictory) + "Text"), "SCRAP WORKS HAS BEEN DEFEATED!");
}

TEST(FactoryWarTest, MinionsHeadForTheLowestEnemyOrElseTheFactorysSpawnPoint) {
  FactoryWar war(1000.0f, {0.5f}, {Set({{EnemyType::Normal, 1}})});
  engine::Engine& engine = war.home.start.engine;
  // Two frames are far less than the 0.5 s timer, so there is no enemy yet and the target falls
  // back to the spawn point.
  engine.StepFrames(2);
  EXPECT_EQ(war.factory->closestEnemy.Get(), nullptr);
  const engine::Vec2 spawnPoint = war.home.ui.Find("FactorySpawnPoint")->Position().XY();
  EXPECT_EQ(war.factory->MinionTarget(), spawnPoint);
  engine.StepFrames(90);  // the set is out and a target check has run
  ASSERT_EQ(war.spawns.size(), 1u);
  Enemy* enemy = war.spawns[0].second;
  EXPECT_EQ(war.factory->closestEnemy.Get(), enemy);
  // Both positions are read in the same frame, since the enemy may move between frames.
  EXPECT_EQ(war.factory->MinionTarget(), enemy->Position().XY());
  // The damage is far above any health this level gives, so one hit is sure to kill. With no other
  // enemy out, the target has to return to the spawn point.
  enemy->unitHP->TakeDamage(1e9f);  // its return to the pool updates the target at once
  engine.StepFrames(60);
  EXPECT_EQ(war.factory->MinionTarget(), spawnPoint);
}

}  // namespace
