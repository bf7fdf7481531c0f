/*
 * The tests start a new player's first tutorial and check the guard that keeps the tower standing
 * there. One hits the tower once per stage and compares its hit points before and after the next
 * frame, up to the stage where the healing stops; the other checks the game speed.
 */
#include <gtest/gtest.h>

#include "GameTestStart.h"
#include "battle/CharacterDefense.h"
#include "battle/GameplayManager.h"
#include "hud/Tutorial1Godmode.h"

namespace {

TEST(TutorialGuardTest, TheFirstTutorialHealsTheTowerEveryFrameThroughStage9Only) {
  GameTestStart start;
  start.engine.LoadSceneNow("LoadScene");
  ASSERT_TRUE(start.StepUntilScene("TutorialScene1")) << "a new player starts in the first tutorial";
  start.engine.time().SetTimeScale(3.0f);
  start.engine.Step();
  ASSERT_TRUE(start.engine.FindComponent<Tutorial1Godmode>());
  CharacterDefense& tower = *CharacterDefense::instance;
  GameplayManager& run = *GameplayManager::instance;
  const float maxHP = tower.MaxHP();
  // A maximum of at least 100 lets the tower survive the 60 point hit, and one heal of 100 then
  // refills it.
  ASSERT_GE(maxHP, 100.0f);

  // Returns the hit points right after the hit and again one frame later, so the healing can be
  // told from the damage.
  auto hpAfterAHit = [&] {
    tower.DamageTower(60.0f);
    const float hit = tower.currHP;
    start.engine.Step();
    return std::pair{hit, tower.currHP};
  };
  while (run.stageNum() < 9) {
    const auto [hit, next] = hpAfterAHit();
    // Shows that the hit landed; otherwise a full tower on the next frame would prove nothing.
    EXPECT_LT(hit, maxHP) << "stage " << run.stageNum();
    EXPECT_EQ(next, maxHP) << "healed by 100 (capped) on the next frame at stage " << run.stageNum();
    run.IncreaseStage();
  }
  EXPECT_EQ(run.stageNum(), 9);
  // Stage 9 is the last healed stage; the loop stopped before testing it.
  EXPECT_EQ(hpAfterAHit().second, maxHP);
  run.IncreaseStage();
  const auto [hit, next] = hpAfterAHit();
  EXPECT_LT(next, hit + 1.0f) << "from stage 10 on only the tower's own regeneration is left";
  // With a maximum of 100 and the full 60 taken, the tower stands at 40 and must stay below both
  // 41 and 50.
  EXPECT_LT(next, maxHP - 50.0f);
}

TEST(TutorialGuardTest, TheGuardSetsTheGameSpeedToOneOnItsFirstFrame) {
  GameTestStart start;
  // The speed is changed before the load, so the 1 read after one frame cannot be a leftover
  // default.
  start.engine.time().SetTimeScale(2.5f);
  start.engine.LoadSceneNow("TutorialScene1");
  start.engine.Step();
  EXPECT_EQ(start.engine.time().timeScale(), 1.0f);
}

}  // namespace
