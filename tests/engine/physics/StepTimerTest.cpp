// Box2D's own step profiler stays off: the library's timer calls land on the engine's no-op
// timers, so a step costs no clock reads and its profile reads zero.
#include <gtest/gtest.h>
#include <box2d/box2d.h>

#include <chrono>

#include "PhysicsTestKit.h"

namespace {

using namespace physics_test;

class StepTimerTest : public PhysicsFixture {};

TEST_F(StepTimerTest, TimersReadZeroHoweverLongTheyRun) {
  b2Timer timer;
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(3);
  while (std::chrono::steady_clock::now() < until) {
  }
  EXPECT_EQ(timer.GetMilliseconds(), 0.0f);
}

TEST_F(StepTimerTest, LibraryStepsFillNoProfile) {
  // A packed crowd: every step solves hundreds of contacts, far longer than the clock's tick.
  b2World world(b2Vec2(0, 0));
  b2CircleShape circle;
  circle.m_radius = 0.5f;
  for (int i = 0; i < 400; ++i) {
    b2BodyDef bd;
    bd.type = b2_dynamicBody;
    bd.bullet = true;  // also through the time-of-impact pass
    bd.position.Set(0.9f * static_cast<float>(i % 20), 0.9f * static_cast<float>(i / 20));
    world.CreateBody(&bd)->CreateFixture(&circle, 1.0f);
  }
  float stepped = 0;
  for (int frame = 0; frame < 10; ++frame) {
    world.Step(1.0f / 60.0f, 8, 3);
    const b2Profile& p = world.GetProfile();
    stepped += p.step + p.collide + p.solve + p.solveTOI + p.broadphase;
  }
  EXPECT_EQ(stepped, 0.0f);
}

}  // namespace
