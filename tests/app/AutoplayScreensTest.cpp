#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Autoplay.h"
#include "game/GameData.h"
#include "engine/core/Engine.h"
#include "profile/FinishedRunRecord.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "profile/PlayerTrackedStats.h"

namespace {

// Autoplay goes through the screens as a new player would: the first tutorial the loading scene
// sends them to, then the home start button (the second tutorial after one finished run, then the
// battle), each run recorded and paid by the game-over screen, and Home.
TEST(AutoplayScreensTest, ANewPlayersRunsGoThroughTheScreensAndLeaveTheirResultsInTheSave) {
  engine::Engine engine(engine::EngineDef{1.0f / 60.0f, 4242u, 4});
  RegisterGameModules(engine);
  LoadGameData(engine);
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  AutoplaySettings settings;
  settings.runs = 3;
  Autoplay autoplay(engine, settings, out);
  std::vector<std::string> scenes;
  autoplay.onStage = [&](const AutoplayStage& line) {
    if (line.stage == 1) scenes.push_back(engine.ActiveScene().Name());
  };
  EXPECT_EQ(autoplay.Run(), 0);
  std::fclose(out);

  EXPECT_EQ(scenes, (std::vector<std::string>{"TutorialScene1", "TutorialScene2", "GameplayScene"}));
  EXPECT_EQ(engine.ActiveScene().Name(), "HomeScene") << "the last Home press lands at home";
  ASSERT_EQ(autoplay.Runs().size(), 3u);
  int best = 0;
  for (const AutoplayRun& run : autoplay.Runs()) best = std::max(best, run.stage);
  EXPECT_GE(autoplay.Runs()[0].stage, 10) << "the first tutorial's tower holds through stage 9";

  const PlayerManager& profile = *PlayerManager::instance;
  EXPECT_EQ(profile.playerTrackedStats->totalRuns, 3);
  EXPECT_EQ(engine.save().Load("total-runs", 0), 3);
  EXPECT_EQ(engine.save().Load("highest-stage-reached", std::vector<int>{}).at(0), best);
  EXPECT_GT(profile.playerCurrencyManager->rubies, 0);
  EXPECT_EQ(engine.save().Load("player-rubies", -1), profile.playerCurrencyManager->rubies);
  EXPECT_FALSE(engine.save().Load("is-mid-run", true));
  EXPECT_FALSE(LoadFinishedRun(engine.save())) << "every result recorded and cleared";
}

}  // namespace
