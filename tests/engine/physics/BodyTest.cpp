#include <gtest/gtest.h>

#include "PhysicsTestKit.h"

using namespace engine;
using namespace physics_test;

namespace {

using Log = std::vector<std::string>;

class BodyTest : public PhysicsFixture {};

TEST_F(BodyTest, ExplicitMassDecidesHowFarAnImpulseMoves) {
  // Different shape sizes on purpose: mass must not follow area.
  GameObject& light = MakeBody("Light", {-3, 0}, Box(3, 3), 1);
  GameObject& heavy = MakeBody("Heavy", {3, 0}, Circle(0.25f), 20);
  Rigidbody& lightBody = *light.GetComponent<Rigidbody>();
  Rigidbody& heavyBody = *heavy.GetComponent<Rigidbody>();
  lightBody.AddImpulse({0, 1});  // knockback, before the first step: the body is made on demand
  heavyBody.AddImpulse({0, 1});
  EXPECT_EQ(lightBody.Mass(), 1.0f);
  EXPECT_EQ(heavyBody.Mass(), 20.0f);
  engine.StepFrames(60);
  const float lightMoved = light.Position().y, heavyMoved = heavy.Position().y;
  EXPECT_NEAR(lightMoved, 1.0f, 1e-3f);
  EXPECT_NEAR(lightMoved / heavyMoved, 20.0f, 0.01f);

  // Rescaling the shape (a new pool use) keeps the mass.
  heavy.SetLocalScale(4);
  engine.Step();
  EXPECT_EQ(heavyBody.Mass(), 20.0f);
  heavyBody.SetVelocity({});
  heavyBody.AddImpulse({0, 1});
  EXPECT_NEAR(heavyBody.Velocity().y, 1.0f / 20.0f, 1e-6f);

  // The boss grows heavier over time.
  heavyBody.SetMass(heavyBody.Mass() * 1.2f);
  heavyBody.SetVelocity({});
  heavyBody.AddImpulse({0, 1});
  EXPECT_NEAR(heavyBody.Velocity().y, 1.0f / 24.0f, 1e-6f);
  EXPECT_FLOAT_EQ(heavyBody.Mass(), 24.0f);
}

TEST_F(BodyTest, HeavierBodiesShoveLighterOnes) {
  GameObject& minion = MakeBody("Minion", {0, -1}, Circle(0.5f), 1);
  GameObject& bruiser = MakeBody("Bruiser", {0, 1}, Circle(0.5f), 20);
  for (int i = 0; i < 60; ++i) {
    minion.GetComponent<Rigidbody>()->SetVelocity({0, 2});
    bruiser.GetComponent<Rigidbody>()->SetVelocity({0, -2});
    engine.Step();
  }
  EXPECT_LT(bruiser.Position().y, 0) << "the heavy body keeps coming";
  EXPECT_LT(minion.Position().y, bruiser.Position().y);
}

TEST_F(BodyTest, ShapesFollowTheObjectsScale) {
  GameObject& grower = MakeBody("A", {0, 0}, Circle(0.5f));
  MakeBody("B", {1.8f, 0}, Circle(0.5f));
  MakeStill("Zone", {0, -1.8f}, Circle(0.5f, TestLayers::Default, true));
  engine.Step();
  EXPECT_TRUE(log.empty());

  grower.SetLocalScale(3);  // radius 1.5 now reaches B and the zone
  engine.Step();
  EXPECT_EQ(Sorted(Take()), (Log{"A:enter:B", "A:tenter:Zone", "B:enter:A", "Zone:tenter:A"}));
  engine.StepFrames(10);  // the solid contact pushes B clear
  EXPECT_TRUE(log.empty());

  // A rescale ends every pair before the step; those still overlapping begin again after it.
  // (B now rests just clear of the smaller shape; the zone still overlaps.)
  grower.SetLocalScale(2.9f);
  engine.Step();
  const Log calls = Take();
  ASSERT_EQ(calls.size(), 6u) << ::testing::PrintToString(calls);
  EXPECT_EQ(Sorted({calls.begin(), calls.begin() + 4}), (Log{"A:exit:B", "A:texit:Zone", "B:exit:A", "Zone:texit:A"}));
  EXPECT_EQ(Sorted({calls.begin() + 4, calls.end()}), (Log{"A:tenter:Zone", "Zone:tenter:A"}));

  grower.SetLocalScale(1);
  engine.Step();
  EXPECT_EQ(Sorted(Take()), (Log{"A:texit:Zone", "Zone:texit:A"}));
  engine.StepFrames(2);
  EXPECT_TRUE(log.empty());
}

TEST_F(BodyTest, ChildShapesFollowTheScaleOfTheirParents) {
  GameObject& unit = engine.ActiveScene().CreateObject("Unit");
  unit.AddComponent<Rigidbody>(Dynamic());
  GameObject& shape = engine.ActiveScene().CreateObject("Shape", &unit);
  shape.SetLocalPosition({0.5f, 0});  // 0.5 to the right of the body
  shape.AddComponent<Recorder>(&log);
  shape.AddComponent<Collider>(Box(1, 1));
  MakeStill("Post", {2.5f, 0}, Box(1, 1));
  engine.Step();
  EXPECT_TRUE(log.empty());

  unit.SetLocalScale(2);  // the shape now spans 0..2 and sits 1 to the right
  engine.Step();
  EXPECT_EQ(Sorted(Take()), (Log{"Post:enter:Shape", "Shape:enter:Post"}));
}

TEST_F(BodyTest, ChildShapesOfASpinningBodyKeepTheirPairs) {
  RigidbodyDef spinning = Dynamic();
  spinning.fixedRotation = false;
  spinning.angularDamping = 0;
  GameObject& unit = engine.ActiveScene().CreateObject("Unit");
  Rigidbody& body = unit.AddComponent<Rigidbody>(spinning);
  GameObject& blade = engine.ActiveScene().CreateObject("Blade", &unit);
  blade.SetLocalPosition({1, 0});
  blade.SetRotationZ(20);
  blade.AddComponent<Recorder>(&log);
  blade.AddComponent<Collider>(Box(0.5f, 0.2f));
  MakeStill("Zone", {0, 0}, Circle(3, TestLayers::Default, true));
  body.SetAngularVelocity(360);
  engine.StepFrames(150);  // two and a half turns
  EXPECT_EQ(Sorted(Take()), (Log{"Blade:tenter:Zone", "Zone:tenter:Blade"})) << "no rebuild while it turns";
  EXPECT_NEAR(Vec3::Distance(blade.Position(), unit.Position()), 1, 1e-4);
}

TEST_F(BodyTest, CodeMovesTeleportAndSimulationWritesBack) {
  GameObject& o = MakeBody("A", {0, 0}, Circle(0.5f));
  Rigidbody& body = *o.GetComponent<Rigidbody>();
  body.SetVelocity({1, 0});
  engine.StepFrames(60);
  EXPECT_NEAR(o.Position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(body.BodyPosition().x, 1.0f, 1e-4f);

  o.SetPosition({5, 2});  // by code: a teleport that keeps the velocity
  engine.StepFrames(30);
  EXPECT_NEAR(o.Position().x, 5.5f, 1e-4f);
  EXPECT_NEAR(o.Position().y, 2.0f, 1e-4f);

  engine.time().SetTimeScale(0);
  engine.StepFrames(30);
  EXPECT_NEAR(o.Position().x, 5.5f, 1e-4f) << "paused: no step";

  engine.time().SetTimeScale(2.5f);  // fast-forward: longer frames, split in short steps
  engine.StepFrames(24);
  EXPECT_NEAR(o.Position().x, 6.5f, 1e-4f);
}

TEST_F(BodyTest, FixedRotationKeepsTheTransformUnrotated) {
  RigidbodyDef spinning = Dynamic();
  spinning.fixedRotation = false;
  spinning.angularDamping = 0;
  GameObject& free = Make("Free", {0, 0}, Box(1, 1), &spinning);
  GameObject& fixed = MakeBody("Fixed", {5, 0}, Box(1, 1));
  free.GetComponent<Rigidbody>()->SetAngularVelocity(90);
  fixed.GetComponent<Rigidbody>()->SetAngularVelocity(90);
  engine.StepFrames(30);
  EXPECT_NEAR(free.RotationZ(), 45, 1e-2);
  EXPECT_EQ(fixed.RotationZ(), 0);

  // Code may still turn a fixed body (the aura is reset to identity every frame).
  fixed.SetRotationZ(30);
  engine.Step();
  EXPECT_NEAR(fixed.RotationZ(), 30, 1e-4);
  EXPECT_TRUE(fixed.GetComponent<Rigidbody>()->FixedRotation());
}

TEST_F(BodyTest, OverlapCircleFindsShapesOnTheGivenLayers) {
  MakeBody("Enemy", {1, 0}, Circle(0.5f, TestLayers::Enemy));
  MakeBody("Minion", {-1, 0}, Circle(0.5f, TestLayers::Minion));
  MakeStill("Zone", {0, 0}, Circle(0.3f, TestLayers::Default, true));
  GameObject& far = MakeBody("Far", {5, 0}, Circle(0.5f, TestLayers::Enemy));
  auto names = [](const std::vector<Collider*>& hits) {
    Log out;
    for (Collider* c : hits) out.push_back(c->gameObject().Name());
    std::sort(out.begin(), out.end());
    return out;
  };
  EXPECT_EQ(names(physics().OverlapCircle({0, 0}, 1)), (Log{"Enemy", "Minion", "Zone"}));
  EXPECT_EQ(names(physics().OverlapCircle({0, 0}, 1, Layers::Bit(TestLayers::Enemy))), (Log{"Enemy"}));
  EXPECT_EQ(names(physics().OverlapCircle({0, 0}, 1, Layers::All, false)), (Log{"Enemy", "Minion"}));
  far.SetPosition({0, 0.5f});  // moved by code: the query sees it at once
  EXPECT_EQ(names(physics().OverlapCircle({0, 0}, 0.2f, Layers::Bit(TestLayers::Enemy))), (Log{"Far"}));
}

TEST_F(BodyTest, RemovingTheRigidbodyLeavesTheShapeOnABodyOfItsOwn) {
  GameObject& o = MakeBody("A", {0, 0}, Circle(0.5f));
  MakeBody("B", {0.9f, 0}, Circle(0.5f));
  engine.Step();
  Take();
  Collider& shape = *o.GetComponent<Collider>();
  engine.Destroy(*o.GetComponent<Rigidbody>());
  EXPECT_EQ(Sorted(Take()), (Log{"A:exit:B", "B:exit:A"}));
  engine.Step();
  EXPECT_EQ(Sorted(Take()), (Log{"A:enter:B", "B:enter:A"}));
  EXPECT_EQ(shape.AttachedRigidbody(), nullptr);
  o.SetPosition({0, 10});  // now it simply follows its transform
  engine.Step();
  EXPECT_EQ(Sorted(Take()), (Log{"A:exit:B", "B:exit:A"}));
}

TEST_F(BodyTest, EachSceneHasItsOwnWorldDroppedWhenItUnloads) {
  engine.RegisterScene("Battle", [&](Scene& s) {
    for (int i = 0; i < 3; ++i) {
      GameObject& o = s.CreateObject("Unit" + std::to_string(i));
      o.SetPosition({static_cast<float>(i) * 2, 0});
      o.AddComponent<Collider>(Circle(0.5f));
      o.AddComponent<Rigidbody>(Dynamic());
    }
  });
  engine.RegisterScene("Home", [](Scene&) {});
  engine.LoadSceneNow("Battle");
  engine.Step();
  EXPECT_EQ(physics().WorldCount(), 1u);
  EXPECT_EQ(physics().BodyCount(), 3u);

  GameObject& kept = *engine.ActiveScene().Find("Unit0");
  engine.KeepAcrossScenes(kept);
  engine.LoadSceneNow("Home");
  EXPECT_EQ(physics().BodyCount(), 0u);
  engine.Step();
  EXPECT_EQ(physics().WorldCount(), 1u) << "the kept unit lives on in the kept objects' world";
  EXPECT_EQ(physics().BodyCount(), 1u);
  EXPECT_TRUE(kept.GetComponent<Collider>()->InWorld());
}

}  // namespace

// The write-back touches only bodies that moved: a resting body's transform is left alone, so
// nothing downstream sees a change that did not happen.
TEST_F(BodyTest, OnlyBodiesThatMovedAreWrittenBack) {
  GameObject& resting = MakeBody("Resting", {-5, 0}, Circle(0.5f));
  GameObject& moving = MakeBody("Moving", {5, 0}, Circle(0.5f));
  engine.Step();
  moving.GetComponent<Rigidbody>()->SetVelocity({0, 1});
  const uint32_t restingVersion = resting.TransformVersion();
  const uint32_t movingVersion = moving.TransformVersion();
  engine.StepFrames(30);
  EXPECT_EQ(resting.TransformVersion(), restingVersion);
  EXPECT_NE(moving.TransformVersion(), movingVersion);
  EXPECT_NEAR(moving.Position().y, 0.5f, 1e-3f);

  // Moved by code, the resting one is teleported and then stays where it was put.
  resting.SetPosition({-5, 3, 0});
  engine.StepFrames(3);
  EXPECT_FLOAT_EQ(resting.GetComponent<Rigidbody>()->BodyPosition().y, 3.0f);
  EXPECT_FLOAT_EQ(resting.Position().y, 3.0f);
}
