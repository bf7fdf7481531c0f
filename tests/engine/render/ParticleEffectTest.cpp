#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/ParticleEffectSystem.h"
#include "engine/render/ParticleGroup.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class ParticleEffectTest : public ::testing::Test {
 protected:
  ParticleEffect& MakeEffect(ParticleEffectDef def, const char* name = "Effect") {
    GameObject& o = engine.ActiveScene().CreateObject(name);
    auto& effect = o.AddComponent<ParticleEffect>(def);
    effect.onStopped.AddFn(nullptr, [this] { ++stopped; });
    return effect;
  }
  static ParticleEffectDef Burst(float duration) {
    ParticleEffectDef def;
    def.duration = duration;
    def.playOnEnable = false;
    return def;
  }
  Engine engine;
  int stopped = 0;
};

TEST_F(ParticleEffectTest, NonLoopingEffectEndsOnceAtItsDuration) {
  ParticleEffect& effect = MakeEffect(Burst(0.5f));
  effect.Play();
  engine.StepFrames(29);
  EXPECT_TRUE(effect.IsPlaying());
  EXPECT_EQ(stopped, 0);
  engine.Step();  // 30 frames = 0.5 s
  EXPECT_TRUE(effect.IsStopped());
  EXPECT_EQ(effect.LiveCount(), 0);
  EXPECT_EQ(stopped, 1);
  engine.StepFrames(120);
  EXPECT_EQ(stopped, 1) << "the stopped notice is sent once per end";
}

TEST_F(ParticleEffectTest, LoopingEffectNeverStopsByItselfButStopEndsIt) {
  ParticleEffectDef def = Burst(0.5f);
  def.loop = true;
  ParticleEffect& effect = MakeEffect(def);
  effect.Play();
  engine.StepFrames(600);
  EXPECT_TRUE(effect.IsPlaying());
  EXPECT_EQ(stopped, 0);
  EXPECT_NEAR(effect.Elapsed(), 10.0f, 1e-3f);
  EXPECT_LT(effect.CycleTime(), 0.5f);

  effect.Stop();
  EXPECT_TRUE(effect.IsStopped()) << "no fade time: stop ends at once";
  EXPECT_EQ(stopped, 0) << "the notice waits for the particle phase";
  engine.Step();
  EXPECT_EQ(stopped, 1);
  effect.Stop();
  engine.StepFrames(5);
  EXPECT_EQ(stopped, 1) << "stopping a stopped effect sends nothing";
}

TEST_F(ParticleEffectTest, StopWithFadeTimeKeepsParticlesUntilTheFadeEnds) {
  ParticleEffectDef def = Burst(10);
  def.stopFadeTime = 0.25f;
  def.count = 20;
  ParticleEffect& effect = MakeEffect(def);
  effect.Play();
  engine.StepFrames(10);
  effect.Stop();
  EXPECT_TRUE(effect.IsPlaying()) << "fading out counts as playing";
  EXPECT_FALSE(effect.IsEmitting());
  engine.StepFrames(7);
  EXPECT_GT(effect.LiveCount(), 0);
  EXPECT_LT(effect.LiveCount(), 20);
  EXPECT_EQ(stopped, 0);
  engine.StepFrames(8);  // 15 frames = 0.25 s
  EXPECT_TRUE(effect.IsStopped());
  EXPECT_EQ(stopped, 1);
}

TEST_F(ParticleEffectTest, PauseHoldsTimeAndPlayResumesWhereItWas) {
  ParticleEffect& effect = MakeEffect(Burst(1.0f));
  effect.Play();
  engine.StepFrames(20);
  effect.Pause();
  EXPECT_FALSE(effect.IsPlaying());
  EXPECT_TRUE(effect.IsPaused());
  const float at = effect.Elapsed();
  engine.StepFrames(300);
  EXPECT_FLOAT_EQ(effect.Elapsed(), at);
  EXPECT_EQ(stopped, 0) << "a paused effect never ends";

  effect.Play();
  EXPECT_TRUE(effect.IsPlaying());
  EXPECT_EQ(effect.PlayCount(), 1) << "resume, not a new play";
  engine.StepFrames(39);
  EXPECT_TRUE(effect.IsPlaying());
  engine.Step();  // 20 + 40 playing frames = 1 s
  EXPECT_EQ(stopped, 1);
}

TEST_F(ParticleEffectTest, RunsOnScaledTimeUnlessToldOtherwise) {
  ParticleEffect& scaled = MakeEffect(Burst(1.0f), "Scaled");
  ParticleEffectDef def = Burst(1.0f);
  def.useUnscaledTime = true;
  ParticleEffect& unscaled = MakeEffect(def, "Unscaled");
  scaled.Play();
  unscaled.Play();
  engine.time().SetTimeScale(0);
  engine.StepFrames(61);
  EXPECT_TRUE(scaled.IsPlaying());
  EXPECT_FLOAT_EQ(scaled.Elapsed(), 0.0f);
  EXPECT_TRUE(unscaled.IsStopped());
}

TEST_F(ParticleEffectTest, SwitchingOffClearsSilentlyAndSwitchingOnReplays) {
  ParticleEffectDef def = Burst(1.0f);
  def.playOnEnable = true;
  ParticleEffect& effect = MakeEffect(def);
  EXPECT_TRUE(effect.IsPlaying()) << "plays when its object becomes active";
  engine.StepFrames(10);
  effect.gameObject().SetActive(false);
  EXPECT_TRUE(effect.IsStopped());
  effect.Play();
  EXPECT_TRUE(effect.IsStopped()) << "cannot play on a switched-off object";
  engine.StepFrames(100);
  EXPECT_EQ(stopped, 0);
  effect.gameObject().SetActive(true);
  EXPECT_TRUE(effect.IsPlaying());
  EXPECT_EQ(effect.PlayCount(), 2);
  EXPECT_FLOAT_EQ(effect.Elapsed(), 0.0f);
}

TEST_F(ParticleEffectTest, PlayBeforeTheNoticeIsDeliveredCancelsIt) {
  ParticleEffect& effect = MakeEffect(Burst(1.0f));
  effect.Play();
  engine.StepFrames(5);
  effect.Stop();
  effect.Play();
  engine.StepFrames(5);
  EXPECT_EQ(stopped, 0);
  EXPECT_TRUE(effect.IsPlaying());
}

TEST_F(ParticleEffectTest, StoppedNoticeMayReturnTheEffectsObjectAndDestroyedListenersAreSkipped) {
  ParticleEffect& effect = MakeEffect(Burst(0.1f));
  // A listener component destroyed before the end must not be called.
  GameObject& listenerObject = engine.ActiveScene().CreateObject("Listener");
  struct Listener : Component {
    int calls = 0;
    void OnStopped() { ++calls; }
  };
  auto& listener = listenerObject.AddComponent<Listener>();
  effect.onStopped.Add(&listener, &Listener::OnStopped);
  effect.onStopped.AddFn(&effect, [&effect] { effect.gameObject().SetActive(false); });
  engine.Destroy(listenerObject);
  effect.Play();
  engine.StepFrames(6);
  EXPECT_EQ(stopped, 1);
  EXPECT_FALSE(effect.gameObject().ActiveSelf());
}

TEST_F(ParticleEffectTest, DrawingStateDiffersPerPlayAndRepeatsPerRun) {
  ParticleEffectDef def = Burst(1.0f);
  def.seed = 77;
  ParticleEffect& a = MakeEffect(def, "A");
  a.Play();
  const uint32_t first = a.Seed();
  a.Stop();
  a.Play();
  EXPECT_NE(a.Seed(), first) << "each play scatters particles differently";
  Engine other;
  GameObject& o = other.ActiveScene().CreateObject("A");
  auto& b = o.AddComponent<ParticleEffect>(def);
  b.Play();
  EXPECT_EQ(b.Seed(), first) << "same seed, same play: same particles in every run";
}

TEST_F(ParticleEffectTest, GroupPlaysAndStopsEveryEffectBelowARoot) {
  GameObject& root = engine.ActiveScene().CreateObject("Explosion");
  ParticleEffectDef def = Burst(2.0f);
  for (const char* name : {"Flash", "Sparks", "Smoke"}) {
    GameObject& child = engine.ActiveScene().CreateObject(name, &root);
    child.AddComponent<ParticleEffect>(def);
  }
  ParticleGroup group = ParticleGroup::FromChildren(root);
  ASSERT_EQ(group.Count(), 3u);
  EXPECT_TRUE(group.AllStopped());
  group.Play();
  for (auto& e : group.Effects()) EXPECT_TRUE(e->IsPlaying());
  group.Pause();
  EXPECT_FALSE(group.AnyPlaying());
  group.Play();
  EXPECT_TRUE(group.AnyPlaying());
  engine.Destroy(*root.FindChild("Smoke"));
  group.Stop();
  EXPECT_TRUE(group.AllStopped());
}

}  // namespace

TEST_F(ParticleEffectTest, OnlyBusyEffectsAreListedAndNoticesComeInTheOrderEffectsRegistered) {
  auto& system = engine.System<ParticleEffectSystem>();
  std::vector<std::string> order;
  std::vector<ParticleEffect*> effects;
  for (const char* name : {"A", "B", "C"}) {
    ParticleEffect& e = MakeEffect(Burst(0.1f), name);
    e.onStopped.AddFn(nullptr, [&order, name] { order.push_back(name); });
    effects.push_back(&e);
  }
  engine.Step();
  EXPECT_EQ(system.Count(), 0u) << "idle effects are not listed";

  for (int i : {2, 0, 1}) effects[static_cast<size_t>(i)]->Play();  // played in another order
  engine.Step();
  EXPECT_EQ(system.Count(), 3u);
  engine.StepFrames(6);  // all three end in the same frame
  EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(system.Count(), 0u) << "stopped with the notice delivered";

  // A paused effect leaves the list and, played again, resumes where it was.
  ParticleEffectDef looping = Burst(1.0f);
  looping.loop = true;
  ParticleEffect& loop = MakeEffect(looping, "Loop");
  loop.Play();
  engine.StepFrames(10);
  loop.Pause();
  engine.StepFrames(5);
  EXPECT_EQ(system.Count(), 0u);
  loop.Play();
  engine.StepFrames(2);
  EXPECT_EQ(system.Count(), 1u);
  EXPECT_NEAR(loop.Elapsed(), 12.0f / 60.0f, 1e-4f);
}
