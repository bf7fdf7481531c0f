/*
 * Checks scene loading, shared assets, application pause and time scale through the engine's
 * public calls. Each test owns a fresh Engine, registers scene builders where it needs them,
 * drives the engine with Step or an immediate load, and then reads the outcome. LoadSceneNow is
 * checked with no Step in between, while a queued or background load is checked only after
 * stepping.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/data/AssetRegistry.h"
#include "engine/platform/Log.h"

using namespace engine;

namespace {

class PauseProbe : public Component {
 public:
  std::vector<bool> pauses;

 protected:
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

TEST(SceneLoad, BackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  Engine engine;
  engine.RegisterScene("Target", [](Scene& s) { s.CreateObject("InTarget"); });
  auto op = engine.LoadSceneAsync("Target");
  op->allowSceneActivation = false;
  // Carries the previous frame's progress into the next check, so a single step back fails at the
  // frame where it happens.
  float last = 0;
  for (int i = 0; i < 10; ++i) {
    engine.Step();
    EXPECT_GE(op->progress, last) << "the bar only moves forward";
    last = op->progress;
  }
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(engine.Find("InTarget"), nullptr);
  op->allowSceneActivation = true;
  engine.Step();
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1.0f);
  EXPECT_EQ(engine.ActiveScene().Name(), "Target");
  EXPECT_NE(engine.Find("InTarget"), nullptr);
}

TEST(SceneLoad, UnknownSceneIsLoggedNotLoaded) {
  Engine engine;
  engine.LoadScene("Nowhere");
  engine.Step();
  EXPECT_TRUE(engine.log().Contains("Nowhere"));
  EXPECT_EQ(engine.ActiveScene().Name(), "Untitled");
}

TEST(SceneLoad, AssetsOutliveScenesAndApplicationPauseReachesActiveComponents) {
  Engine engine;
  struct Counter : Asset {
    int count = 0;
  };
  engine.RegisterScene("A", [&](Scene& s) { s.CreateObject("P").AddComponent<PauseProbe>(); });
  engine.LoadSceneNow("A");
  // The second load of A rebuilds the scene, so a 3 read back afterwards can only come from the
  // asset that was kept.
  engine.assets().GetOrCreate<Counter>("shared")->count = 3;
  engine.LoadSceneNow("A");
  EXPECT_EQ(engine.assets().GetOrCreate<Counter>("shared")->count, 3);
  EXPECT_EQ(engine.assets().GetOrCreate<Counter>("shared"), engine.assets().Find<Counter>("shared"));
  // Looked up after the second load, because that load replaced the scene holding the first probe.
  auto* probe = engine.ActiveScene().FindComponent<PauseProbe>();
  engine.SetApplicationPaused(true);
  engine.SetApplicationPaused(true);  // no change, no call
  engine.SetApplicationPaused(false);
  EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));
}

TEST(SceneLoad, TimeScaleIsFixedForTheFrameAndRealTimeCountsWhileUnpaused) {
  Engine engine;
  engine.time().SetTimeScale(2);
  engine.Step();
  EXPECT_FLOAT_EQ(engine.time().deltaTime(), 2.0f / 60.0f);
  EXPECT_FLOAT_EQ(engine.time().RealTimeWhileUnpaused(), 1.0f / 60.0f);
  // A scale of 0 stops both scaled time and the unpaused clock, while unscaled time still gains
  // 1/60 s.
  engine.time().SetTimeScale(0);
  engine.Step();
  EXPECT_FLOAT_EQ(engine.time().deltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(engine.time().RealTimeWhileUnpaused(), 0.0f);
  EXPECT_FLOAT_EQ(engine.time().unscaledDeltaTime(), 1.0f / 60.0f);
}

}  // namespace
