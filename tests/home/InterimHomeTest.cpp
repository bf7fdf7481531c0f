/*
 * Presses start on the interim home screen at four run counts and checks the target scene, the
 * mid-run mark and the path through the loading scene. The expected values are the same as for the
 * home hub, so a change to the routing has to be made in both.
 */
#include <gtest/gtest.h>

#include "home/UIInterimHomeManager.h"
#include "hud/GameTestStart.h"
#include "profile/PlayerManager.h"

namespace {

TEST(InterimHomeTest, StartOpensTheRunThroughTheLoadingSceneAndMarksItAsTheHomeHubWould) {
  struct Case {
    int finishedRuns;
    const char* target;
    bool marked;
  } cases[] = {
      {0, "GameplayScene", true}, {1, "TutorialScene2", false}, {2, "GameplayScene", true}, {7, "GameplayScene", true}};
  for (const Case& c : cases) {
    GameTestStart start(ReturningPlayer(c.finishedRuns));
    start.engine.LoadSceneNow("HomeScene");
    start.engine.Step();
    start.engine.LoadSceneNow("LoadScene");  // the profile root joins; then back home
    // With no finished runs the loading scene goes to the first tutorial by itself, which is why
    // home is then loaded directly.
    ASSERT_TRUE(start.StepUntilScene(c.finishedRuns == 0 ? "TutorialScene1" : "HomeScene"));
    start.engine.LoadSceneNow("HomeScene");
    start.engine.Step();
    PlayerManager& profile = *PlayerManager::instance;
    // Set on purpose, so that the start has a leftover resume flag to clear.
    profile.SetIsLoadingRun(true);

    start.engine.FindComponent<UIInterimHomeManager>()->StartBtnClicked();
    EXPECT_EQ(profile.sceneToLoad, c.target) << c.finishedRuns << " runs";
    EXPECT_EQ(profile.isMidRun, c.marked) << c.finishedRuns << " runs";
    EXPECT_EQ(start.engine.save().Load("is-mid-run", false), c.marked) << c.finishedRuns << " runs";
    EXPECT_FALSE(profile.isLoadingRun) << "a started run restores nothing";
    start.engine.Step();
    EXPECT_EQ(start.Scene(), "LoadScene");
    ASSERT_TRUE(start.StepUntilScene(c.finishedRuns == 0 ? "TutorialScene1" : c.target));
  }
}

}  // namespace
