/*
 * Runs the engine frame by frame through "LoadScene" and checks which scene is open at the end.
 * The start's save rows decide whether the profile counts as new or returning, and PlayerManager's
 * target names the scene asked for. The tests then compare the active scene, the loader's bar and
 * text, and the stored rows. PlayerManager::instance exists once the loading scene has been
 * opened, so OpenLoadScene has to come before LoadThrough.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProfileTestSupport.h"
#include "core/PersistentUICanvas.h"
#include "core/SoundsManager.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "profile/LoadManager.h"
#include "profile/PlayerManager.h"
#include "profile/PlayerTrackedStats.h"

namespace {

using SaveRows = std::map<std::string, engine::SaveBackend::Row, std::less<>>;

// A one-row save in the backend's own form, a type tag and the value as text; FinishedRuns(1) is
// the smallest returning player.
SaveRows FinishedRuns(int runs) { return {{"total-runs", {"int", std::to_string(runs)}}}; }

// A game start with "LoadScene" and empty stand-ins for the scenes it opens.
struct LoadStart : ProfileStart {
  explicit LoadStart(SaveRows rows = {}) : ProfileStart(5, std::move(rows)) {
    // The base constructor has already built the engine, so the scenes can be registered here. The
    // lambda copies the pointer, which points at a string literal and so outlives the loop.
    for (const char* name : {"HomeScene", "GameplayScene", "TutorialScene1"})
      engine.RegisterScene(name, [name](engine::Scene& s) { s.CreateObject(std::string("In ") + name); });
  }
  // Looked up afresh at each call, and null once the loading scene has given way to the next one.
  LoadManager* Loader() { return engine.FindComponent<LoadManager>(); }
  std::string Scene() { return engine.ActiveScene().Name(); }
  // Goes to "LoadScene" the way every caller does, after naming the target.
  void LoadThrough(const std::string& target) {
    PlayerManager::instance->SetSceneToLoad(target);
    engine.LoadScene("LoadScene");
    // One step carries out the requested load, so Loader() finds the new scene's loader right
    // after this.
    engine.Step();
  }
};

TEST(LoadManagerTest, APlayerWithoutAFinishedRunAlwaysLandsInTheFirstTutorial) {
  for (const char* asked : {"HomeScene", "GameplayScene"}) {
    LoadStart start;
    start.OpenLoadScene();
    EXPECT_EQ(PlayerManager::instance->sceneToLoad, "HomeScene") << "the first start's target";
    start.engine.StepFrames(60);
    EXPECT_EQ(start.Scene(), "TutorialScene1");
    start.LoadThrough(asked);
    start.engine.StepFrames(60);
    EXPECT_EQ(start.Scene(), "TutorialScene1") << "asked for " << asked;
  }
  // One finished run is enough for the target to be honoured, HomeScene first and then
  // GameplayScene.
  LoadStart returning(FinishedRuns(1));
  returning.OpenLoadScene();
  returning.engine.StepFrames(60);
  EXPECT_EQ(returning.Scene(), "HomeScene");
  returning.LoadThrough("GameplayScene");
  returning.engine.StepFrames(60);
  EXPECT_EQ(returning.Scene(), "GameplayScene");
}

// A run count that no longer reads must not make a returning player new: the first tutorial would
// end the saved run in progress and lose its rubies.
TEST(LoadManagerTest, AProfileWithProgressIsNeverNewWhateverItsRunCountSays) {
  using Row = engine::SaveBackend::Row;
  // The tag says int but the text is a quoted word, so the row exists without yielding a number.
  const Row broken{"int", "\"six\""};
  const Row savedRun{"bool", "true"};
  struct Case {
    const char* what;
    SaveRows rows;
    const char* scene;
    // The presence of a progress row counts, not its value: a wallet holding 0 rubies still makes
    // the player a returning one. Such a profile gets a count of 2 in place of the broken,
    // negative or missing one; without progress the count is 0.
    int runs;
  } cases[] = {
      {"run in progress", {{"total-runs", broken}, {"is-mid-run", savedRun}, {"mid-run-rubies", {"float", "6105"}}},
       "HomeScene", 2},
      {"best stage", {{"total-runs", broken}, {"highest-stage-reached", {"list<int>", "[12,0,0,0,0]"}}}, "HomeScene", 2},
      {"wallet", {{"total-runs", broken}, {"player-rubies", {"int", "0"}}}, "HomeScene", 2},
      {"negative count", {{"total-runs", {"int", "-3"}}, {"player-gems", {"int", "40"}}}, "HomeScene", 2},
      {"count missing, run in progress", {{"is-mid-run", savedRun}, {"mid-run-rubies", {"float", "6105"}}}, "HomeScene", 2},
      {"count broken, nothing else", {{"total-runs", broken}}, "TutorialScene1", 0},
      {"new player", {}, "TutorialScene1", 0},
  };
  for (const Case& c : cases) {
    LoadStart start(c.rows);
    start.OpenLoadScene();
    start.engine.StepFrames(60);
    EXPECT_EQ(start.Scene(), c.scene) << c.what;
    EXPECT_EQ(PlayerManager::instance->playerTrackedStats->totalRuns, c.runs) << c.what;
    if (c.rows.contains("mid-run-rubies")) {
      // The fallback 0.0f differs from 6105, so a deleted row cannot pass.
      EXPECT_EQ(start.engine.save().Load("mid-run-rubies", 0.0f), 6105.0f) << c.what << ": the saved run is kept";
      EXPECT_TRUE(start.engine.save().Load("is-mid-run", false)) << c.what;
    }
  }
}

TEST(LoadManagerTest, TheBarAndPercentFollowTheLoadAndTheSceneOpensHalfARealSecondAfter90) {
  LoadStart start(FinishedRuns(3));
  start.engine.time().SetTimeScale(4.0f);  // a sped-up run that ended
  start.OpenLoadScene();
  EXPECT_EQ(start.engine.time().timeScale(), 1.0f) << "entering the loading scene resets the game speed";
  // Set after the scene is open, because entering it has just put the scale back to 1.
  start.engine.time().SetTimeScale(0.0f);  // even a pause does not hold the real-time wait

  std::vector<std::string> texts;
  std::vector<float> bars;
  double heldAt = -1;
  // The frame limit ends the loop if the scene never changes; the scene check below then fails
  // instead of the test hanging.
  while (start.Scene() == "LoadScene" && start.engine.FrameCount() < 300) {
    start.engine.Step();
    LoadManager* loader = start.Loader();
    if (!loader) break;
    // Text and bar are recorded together, and only when the text changes, so texts[i] and bars[i]
    // belong to the same frame.
    if (texts.empty() || texts.back() != loader->loadText->text) {
      texts.push_back(loader->loadText->text);
      bars.push_back(loader->loadingSlider->Value());
    }
    // Keeps the first moment at which progress reached 0.9; -1 means not seen yet.
    if (heldAt < 0 && loader->CurrentLoad() && loader->CurrentLoad()->progress >= 0.9f)
      heldAt = start.engine.time().unscaledTime();
  }
  const double openedAt = start.engine.time().unscaledTime();
  EXPECT_EQ(start.Scene(), "HomeScene");
  // The percentage is the float progress x 100 in the default number text, so a progress of
  // 0.675f reads as its float product shows.
  EXPECT_EQ(texts, (std::vector<std::string>{"0%", "22.5%", "45%", "67.49999%", "90%"}));
  // Checked before the loop so that the steps of 0.225 (0, 0.225, 0.45, 0.675, 0.9) are compared
  // one for one.
  ASSERT_EQ(bars.size(), 5u);
  for (size_t i = 0; i < bars.size(); ++i) EXPECT_FLOAT_EQ(bars[i], 0.225f * static_cast<float>(i));
  ASSERT_GE(heldAt, 0);
  // The small allowance covers rounding in the summed frame times; the upper limit below allows
  // three more frames.
  EXPECT_GE(openedAt - heldAt, 0.5 - 1e-6);
  EXPECT_LE(openedAt - heldAt, 0.5 + 3.0 / 60.0) << "opened soon after the hold";
}

TEST(LoadManagerTest, AMissingTargetOpensTheHomeSceneInsteadOfHangingOnTheBar) {
  LoadStart start(FinishedRuns(2));
  start.OpenLoadScene();
  start.engine.StepFrames(60);
  start.LoadThrough("NoSuchDungeon");
  start.engine.StepFrames(60);
  EXPECT_EQ(start.Scene(), "HomeScene");
  // The log line shows that HomeScene came from the fallback and was not simply the target.
  EXPECT_TRUE(start.engine.log().Contains("Scene to load 'NoSuchDungeon' does not exist; loading HomeScene"));
}

TEST(LoadManagerTest, TheKeptObjectsComeOnceHoweverOftenTheLoadingSceneIsVisited) {
  LoadStart start(FinishedRuns(2));
  start.OpenLoadScene();
  start.engine.StepFrames(60);
  PlayerManager* profile = PlayerManager::instance.Get();
  SoundsManager* sounds = SoundsManager::instance.Get();
  PersistentUICanvas* canvas = PersistentUICanvas::instance.Get();
  ASSERT_TRUE(profile && sounds && canvas);
  for (const char* target : {"GameplayScene", "HomeScene", "GameplayScene", "HomeScene"}) {
    start.LoadThrough(target);
    EXPECT_TRUE(start.Loader()) << "every visit has its loader";
    start.engine.StepFrames(60);
  }
  // Comparing addresses shows that the first objects survived the four further visits; the counts
  // below show that no duplicates stayed beside them.
  EXPECT_EQ(PlayerManager::instance.Get(), profile);
  EXPECT_EQ(SoundsManager::instance.Get(), sounds);
  EXPECT_EQ(PersistentUICanvas::instance.Get(), canvas);
  EXPECT_EQ(start.engine.PersistentScene().FindComponents<PlayerManager>(true).size(), 1u);
  EXPECT_EQ(start.engine.PersistentScene().FindComponents<SoundsManager>(true).size(), 1u);
  EXPECT_EQ(start.engine.PersistentScene().FindComponents<PersistentUICanvas>(true).size(), 1u);
  EXPECT_EQ(start.Scene(), "HomeScene");
}

}  // namespace
