/*
 * Checks the easing curves and the tween system that drives values, positions and rotations over
 * time. Each tween belongs to an object or component and advances as the engine steps frames,
 * calling its step callback and, at the end, its completion callback, which may start the next
 * tween. A tween is dropped without completing when its target is destroyed or switched off, when
 * a linked object dies, or when it is killed. Durations are checked by counting frames at 60 per
 * second, so 0.2 s is 12 steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/fx/TweenSystem.h"

using namespace engine;

namespace {

struct Holder : Component {
  int steps = 0;
};

TEST(EaseTest, CurveValuesTable) {
  struct Row {
    Ease ease;
    float quarter, half, threeQuarters;
  };
  // Each row gives the curve at a quarter, half and three quarters of the time. InQuad is t
  // squared, so 0.25 gives 0.0625; OutQuad is its mirror, 1 - 0.75 * 0.75 = 0.4375. OutBack passes
  // 1 on the way and comes back, so values between the ends must not be clamped to 0..1.
  const Row rows[] = {
      {Ease::Linear, 0.25f, 0.5f, 0.75f},
      {Ease::InQuad, 0.0625f, 0.25f, 0.5625f},
      {Ease::OutQuad, 0.4375f, 0.75f, 0.9375f},
      {Ease::InOutQuad, 0.125f, 0.5f, 0.875f},
      {Ease::InCubic, 0.015625f, 0.125f, 0.421875f},
      {Ease::OutCubic, 0.578125f, 0.875f, 0.984375f},
      {Ease::InOutCubic, 0.0625f, 0.5f, 0.9375f},
      {Ease::InQuart, 0.00390625f, 0.0625f, 0.31640625f},
      {Ease::OutQuart, 0.68359375f, 0.9375f, 0.99609375f},
      {Ease::InOutQuart, 0.03125f, 0.5f, 0.96875f},
      {Ease::InSine, 0.0761205f, 0.2928932f, 0.6173166f},
      {Ease::OutSine, 0.3826834f, 0.7071068f, 0.9238795f},
      {Ease::InOutSine, 0.1464466f, 0.5f, 0.8535534f},
      {Ease::OutBack, 0.8174097f, 1.0876975f, 1.0641366f},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.ease));
    EXPECT_EQ(Evaluate(r.ease, 0.0f), 0.0f);
    EXPECT_NEAR(Evaluate(r.ease, 0.25f), r.quarter, 1e-6f);
    EXPECT_NEAR(Evaluate(r.ease, 0.5f), r.half, 1e-6f);
    EXPECT_NEAR(Evaluate(r.ease, 0.75f), r.threeQuarters, 1e-6f);
    EXPECT_EQ(Evaluate(r.ease, 1.0f), 1.0f) << "lands exactly on the end value";
    EXPECT_EQ(Evaluate(r.ease, 1.5f), 1.0f) << "clamped";
    EXPECT_EQ(Evaluate(r.ease, -1.0f), 0.0f) << "clamped";
  }
}

// Gives each test a fresh engine. The engine member must stay declared before tweens, because
// members are initialised in that order and tweens is taken from it.
class TweenTest : public ::testing::Test {
 protected:
  GameObject& Make(const char* name) { return engine.ActiveScene().CreateObject(name); }
  Engine engine;
  TweenSystem& tweens = engine.System<TweenSystem>();
};

TEST_F(TweenTest, ValueTweenStepsEveryFrameAndChainsThroughItsCompletion) {
  auto& beam = Make("Beam").AddComponent<Holder>();
  std::vector<float> widths;
  uint64_t chargedAt = 0, unchargedAt = 0;
  auto record = [&](float w) { widths.push_back(w); };
  tweens.Value(beam, 0, 0.5f, 0.2f, record).SetEase(Ease::Linear).OnComplete([&] {
    chargedAt = engine.FrameCount();
    // Started from inside the first tween's completion, so the system has to accept new tweens
    // while it is running callbacks.
    tweens.Value(beam, 0.5f, 0, 0.2f, record).SetEase(Ease::Linear).OnComplete([&] {
      unchargedAt = engine.FrameCount();
    });
  });
  engine.StepFrames(12);  // 0.2 s
  EXPECT_EQ(chargedAt, 12u);
  ASSERT_EQ(widths.size(), 12u);
  // Index 5 is the sixth of 12 steps: half of 0.5.
  EXPECT_NEAR(widths[5], 0.25f, 1e-5f);
  EXPECT_EQ(widths.back(), 0.5f);
  engine.StepFrames(12);
  EXPECT_EQ(unchargedAt, 24u) << "the chained tween starts in the next frame: no frame lost or doubled";
  ASSERT_EQ(widths.size(), 24u);
  EXPECT_EQ(widths.back(), 0.0f);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, MoveChainWithDefaultEaseArrivesExactlyOnTime) {
  GameObject& coin = Make("Coin");
  coin.SetPosition({0, 0, 0});
  uint64_t arrivedAt = 0;
  EXPECT_EQ(tweens.defaultEase, Ease::OutQuad);
  tweens.Move(coin, {4, 8, 0}, 0.8f).OnComplete([&] {
    tweens.Move(coin, {4, 10, 0}, 0.15f).SetEase(Ease::Linear).OnComplete([&] { arrivedAt = engine.FrameCount(); });
  });
  engine.StepFrames(24);  // half the time, OutQuad: three quarters of the way
  // OutQuad at half time is 0.75, so x is 4 * 0.75 = 3 and y is 8 * 0.75 = 6.
  EXPECT_NEAR(coin.Position().x, 3.0f, 1e-4f);
  EXPECT_NEAR(coin.Position().y, 6.0f, 1e-4f);
  engine.StepFrames(24);
  EXPECT_EQ(coin.Position(), Vec3(4, 8, 0));
  engine.StepFrames(9);
  EXPECT_EQ(arrivedAt, 57u) << "0.8 s + 0.15 s = 57 frames at 60 fps";
  EXPECT_EQ(coin.Position(), Vec3(4, 10, 0));
}

TEST_F(TweenTest, RotationGoesToTheAbsoluteAngleTheLongWayRound) {
  GameObject& wheel = Make("Wheel");
  float turned = 0, last = wheel.RotationZ();
  auto track = [&] {
    // RotationZ reads back within 0..360, so a negative difference means the wheel passed 360.
    // Adding 360 restores the real step, which works as long as one frame turns less than a full
    // circle.
    float d = wheel.RotationZ() - last;
    if (d < 0) d += 360;
    turned += d;
    last = wheel.RotationZ();
  };
  tweens.RotateZ(wheel, 1080, 1.5f).SetEase(Ease::InQuad);
  for (int i = 0; i < 45; ++i) {
    engine.Step();
    track();
  }
  EXPECT_NEAR(turned, 270.0f, 1e-3f) << "half the time of an ease-in: a quarter of the angle";
  for (int i = 0; i < 45; ++i) {
    engine.Step();
    track();
  }
  EXPECT_NEAR(turned, 1080.0f, 1e-2f) << "three full turns";
  EXPECT_NEAR(wheel.RotationZ(), 0.0f, 1e-3f) << "read back normalised";

  // The next spin continues from the stored angle, not from the 0..360 read-back.
  tweens.RotateZ(wheel, 1080 + 90, 3.0f).SetEase(Ease::OutQuart);
  for (int i = 0; i < 180; ++i) {
    engine.Step();
    track();
  }
  // Only 90 degrees were added to the 1080. Starting from the read-back of about 0 would have
  // turned the wheel another 1170.
  EXPECT_NEAR(turned, 1170.0f, 1e-2f);
  EXPECT_NEAR(wheel.RotationZ(), 90.0f, 1e-3f);
}

TEST_F(TweenTest, TweenOfADestroyedTargetIsDroppedWithoutItsCallbacks) {
  GameObject& coin = Make("Coin");
  auto& holder = coin.AddComponent<Holder>();
  Holder* raw = &holder;
  int completions = 0;
  tweens.Move(coin, {0, 10, 0}, 1.0f)
      .OnStep([raw](float) { ++raw->steps; })  // would read freed memory if called after the destroy
      .OnComplete([&] { ++completions; });
  tweens.Value(holder, 0, 1, 1.0f, [raw](float) { ++raw->steps; });
  engine.StepFrames(10);
  // Two tweens each stepped once in 10 frames. This is the last read of holder, which dies with
  // its object.
  EXPECT_EQ(holder.steps, 20);
  engine.Destroy(coin);
  engine.StepFrames(120);  // memory freed at the end of the first of these frames
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, TweenOfASwitchedOffTargetIsDroppedAndDoesNotResume) {
  GameObject& coin = Make("Coin");
  int completions = 0;
  TweenHandle move = tweens.Move(coin, {0, 10, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  engine.StepFrames(30);
  coin.SetActive(false);
  // The handle reports the drop at once, before another frame is stepped.
  EXPECT_FALSE(move.IsActive());
  engine.Step();
  coin.SetActive(true);
  engine.StepFrames(60);
  EXPECT_EQ(completions, 0);
  // 30 of 60 linear frames cover half of the 10 units, and the 60 frames after switching back on
  // add nothing.
  EXPECT_NEAR(coin.Position().y, 5.0f, 1e-4f);
}

TEST_F(TweenTest, LinkedObjectDyingDropsTheTween) {
  auto& owner = Make("Owner").AddComponent<Holder>();
  GameObject& linked = Make("Line");
  int steps = 0;
  // The owner stays alive throughout, so only the link can end this tween.
  tweens.Value(owner, 0, 1, 1.0f, [&](float) { ++steps; }).SetLink(linked);
  engine.StepFrames(5);
  engine.Destroy(linked);
  engine.StepFrames(5);
  EXPECT_EQ(steps, 5);
  EXPECT_FALSE(tweens.IsTweening(owner));
}

TEST_F(TweenTest, DelayUnscaledTimeKillAndComplete) {
  auto& owner = Make("Owner").AddComponent<Holder>();
  float delayed = -1, unscaled = -1, scaled = -1;
  tweens.Value(owner, 0, 1, 0.5f, [&](float v) { delayed = v; }).SetDelay(0.5f).SetEase(Ease::Linear);
  // The 0.5 s delay is 30 frames, so 29 stop just short of it.
  engine.StepFrames(29);
  EXPECT_EQ(delayed, -1) << "nothing happens during the delay";
  engine.Step();
  EXPECT_NEAR(delayed, 0.0f, 1e-4f) << "the delay is over: first step at the start value";
  engine.StepFrames(15);
  // 15 frames are 0.25 s, half of the duration once the delay is over.
  EXPECT_NEAR(delayed, 0.5f, 1e-4f);

  engine.time().SetTimeScale(0);
  tweens.Value(owner, 0, 1, 0.5f, [&](float v) { scaled = v; });
  tweens.Value(owner, 0, 1, 0.5f, [&](float v) { unscaled = v; }).SetUnscaled();
  engine.StepFrames(30);
  // The variable began at -1, so 0 shows that the callback did run, with the start value.
  EXPECT_EQ(scaled, 0.0f) << "steps with no time while paused";
  EXPECT_EQ(unscaled, 1.0f) << "real time runs on while paused";
  engine.time().SetTimeScale(1);

  int completions = 0;
  float value = 0;
  TweenHandle killed = tweens.Value(owner, 0, 1, 1, [&](float v) { value = v; }).OnComplete([&] { ++completions; });
  killed.Kill();
  TweenHandle completed = tweens.Value(owner, 0, 7, 1, [&](float v) { value = v; }).OnComplete([&] { ++completions; });
  // Complete jumps to the end within this call: it steps with 7 and runs the completion callback
  // without waiting for a frame.
  completed.Complete();
  EXPECT_EQ(value, 7.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(killed.IsActive());
  EXPECT_FALSE(completed.IsActive());
  completed.Complete();
  engine.StepFrames(120);
  // Neither the killed tween nor the second Complete adds a completion, even after 120 more
  // frames.
  EXPECT_EQ(completions, 1);

  tweens.SetCapacity(500000, 50);  // a hint only
  TweenHandle stale;
  stale.Kill();  // a default handle is harmless
  // Setters on a default handle must still return something to chain on.
  stale.SetEase(Ease::Linear).OnComplete([] {});
  EXPECT_FALSE(stale.IsActive());
}

TEST_F(TweenTest, KillAllStopsEveryTweenOfAnOwner) {
  GameObject& a = Make("A");
  GameObject& b = Make("B");
  tweens.Move(a, {1, 0, 0}, 1);
  tweens.RotateZ(a, 90, 1);
  tweens.Move(b, {1, 0, 0}, 1);
  EXPECT_TRUE(tweens.IsTweening(a));
  // Both the move and the rotation belong to a and go together, while b's tween runs on.
  tweens.KillAll(a);
  EXPECT_FALSE(tweens.IsTweening(a));
  EXPECT_TRUE(tweens.IsTweening(b));
  engine.StepFrames(60);
  EXPECT_EQ(a.Position(), Vec3(0, 0, 0));
  EXPECT_EQ(b.Position(), Vec3(1, 0, 0));
}

}  // namespace
