#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

#include "PhysicsTestKit.h"

using namespace engine;
using namespace physics_test;

namespace {

using Log = std::vector<std::string>;

class ContactTest : public PhysicsFixture {
 protected:
  // Two overlapping circles that have had their enters.
  void MakeTouchingPair() {
    a = &MakeBody("A", {0, 0}, Circle(0.5f));
    b = &MakeBody("B", {0.9f, 0}, Circle(0.5f));
    engine.Step();
    ASSERT_EQ(Sorted(Take()), (Log{"A:enter:B", "B:enter:A"}));
  }
  Collider& ColliderOf(GameObject* o) { return *o->GetComponent<Collider>(); }
  GameObject* a = nullptr;
  GameObject* b = nullptr;
};

TEST_F(ContactTest, BodiesMeetingAndPartingGetOneEnterAndOneExitEach) {
  GameObject& left = MakeBody("A", {-2, 0}, Circle(0.5f));
  GameObject& right = MakeBody("B", {2, 0}, Circle(0.5f));
  left.GetComponent<Rigidbody>()->SetVelocity({3, 0});
  right.GetComponent<Rigidbody>()->SetVelocity({-3, 0});
  ASSERT_TRUE(engine.StepUntil([&] { return !log.empty(); }, 120));
  EXPECT_EQ(Sorted(Take()), (Log{"A:enter:B", "B:enter:A"}));
  EXPECT_LT(left.Position().x, right.Position().x) << "solid shapes do not pass through each other";

  // Resting against each other: no repeated calls.
  engine.StepFrames(30);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(ColliderOf(&left).Touching(), std::vector<Collider*>{&ColliderOf(&right)});

  left.GetComponent<Rigidbody>()->SetVelocity({-3, 0});
  right.GetComponent<Rigidbody>()->SetVelocity({3, 0});
  ASSERT_TRUE(engine.StepUntil([&] { return !log.empty(); }, 60));
  EXPECT_EQ(Sorted(Take()), (Log{"A:exit:B", "B:exit:A"}));
  EXPECT_TRUE(ColliderOf(&left).Touching().empty());
  EXPECT_TRUE(ColliderOf(&right).Touching().empty());
}

// Every way a collider leaves by code ends its pairs at once, on both sides, including the side
// that is leaving; switching it back on over the same body enters again at the next step.
TEST_F(ContactTest, LeavingByCodeDeliversExitsAtOnceToBothSides) {
  struct Case {
    const char* name;
    std::function<void(Engine&, GameObject&)> leave;
    std::function<void(GameObject&)> comeBack;  // null when the collider is gone for good
  };
  const std::vector<Case> cases = {
      {"deactivate object", [](Engine&, GameObject& o) { o.SetActive(false); },
       [](GameObject& o) { o.SetActive(true); }},
      {"deactivate parent", [](Engine&, GameObject& o) { o.Parent()->SetActive(false); },
       [](GameObject& o) { o.Parent()->SetActive(true); }},
      {"disable collider", [](Engine&, GameObject& o) { o.GetComponent<Collider>()->SetEnabled(false); },
       [](GameObject& o) { o.GetComponent<Collider>()->SetEnabled(true); }},
      {"destroy object", [](Engine& e, GameObject& o) { e.Destroy(o); }, nullptr},
      {"destroy collider", [](Engine& e, GameObject& o) { e.Destroy(*o.GetComponent<Collider>()); }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    MakeTouchingPair();
    GameObject& holder = engine.ActiveScene().CreateObject("Holder");
    a->SetParent(&holder);

    c.leave(engine, *a);
    EXPECT_EQ(Sorted(Take()), (Log{"A:exit:B", "B:exit:A"})) << "delivered before any step";
    EXPECT_TRUE(ColliderOf(b).Touching().empty());
    engine.StepFrames(3);
    EXPECT_TRUE(log.empty()) << "no second exit, nothing while away";

    if (c.comeBack) {
      c.comeBack(*a);
      EXPECT_TRUE(log.empty()) << "enters wait for the step";
      engine.Step();
      EXPECT_EQ(Sorted(Take()), (Log{"A:enter:B", "B:enter:A"}));
    }
    engine.Destroy(holder);
    engine.Destroy(*b);
    engine.Step();
    log.clear();
  }
}

TEST_F(ContactTest, TeleportApartEndsThePairAtTheNextStep) {
  const std::vector<std::pair<const char*, std::function<void(GameObject&, Vec2)>>> moves = {
      {"transform", [](GameObject& o, Vec2 p) { o.SetPosition(p); }},
      {"rigidbody", [](GameObject& o, Vec2 p) { o.GetComponent<Rigidbody>()->SetPosition(p); }},
  };
  for (auto& [name, move] : moves) {
    SCOPED_TRACE(name);
    MakeTouchingPair();
    move(*a, {0, 60});  // a dying unit parked far away
    EXPECT_TRUE(log.empty()) << "a teleport is seen by the next step";
    engine.Step();
    EXPECT_EQ(Sorted(Take()), (Log{"A:exit:B", "B:exit:A"}));
    EXPECT_NEAR(a->Position().y, 60, 1e-4);

    move(*a, {b->Position().x - 0.9f, b->Position().y});  // back next to B
    engine.Step();
    EXPECT_EQ(Sorted(Take()), (Log{"A:enter:B", "B:enter:A"}));
    engine.Destroy(*a);
    engine.Destroy(*b);
    engine.Step();
    log.clear();
  }
}

TEST_F(ContactTest, TriggerPlacedOverBodiesEntersEveryOneOfThemAtTheNextStep) {
  MakeBody("E1", {0, 0}, Circle(0.3f, TestLayers::Enemy));
  MakeBody("E2", {1, 0}, Circle(0.3f, TestLayers::Enemy));
  engine.Step();
  GameObject& blast = MakeStill("Blast", {0.5f, 0}, Circle(2, TestLayers::Default, true));
  EXPECT_TRUE(log.empty());
  engine.Step();
  EXPECT_EQ(Sorted(Take()), (Log{"Blast:tenter:E1", "Blast:tenter:E2", "E1:tenter:Blast", "E2:tenter:Blast"}));

  // Pool reuse of the effect: released, parked, placed over the same bodies again.
  blast.SetActive(false);
  EXPECT_EQ(Sorted(Take()), (Log{"Blast:texit:E1", "Blast:texit:E2", "E1:texit:Blast", "E2:texit:Blast"}));
  blast.SetPosition({30, 0});
  blast.SetActive(true);
  engine.Step();
  EXPECT_TRUE(log.empty());
  blast.SetPosition({0.5f, 0});
  engine.Step();
  EXPECT_EQ(Take().size(), 4u) << "placed again: every body enters again";
}

TEST_F(ContactTest, TriggerWithoutBodyFollowsItsTransformThroughBodies) {
  // A push wave moved by code, sweeping past a standing enemy.
  MakeBody("Enemy", {0, 3}, Circle(0.3f, TestLayers::Enemy));
  GameObject& wave = MakeStill("Wave", {0, 0}, Box(4, 0.5f));
  wave.GetComponent<Collider>()->SetTrigger(true);
  std::vector<std::pair<int, std::string>> seen;
  for (int frame = 0; frame < 120; ++frame) {
    wave.SetPosition({0, wave.Position().y + 5.0f / 60.0f});
    engine.Step();
    for (auto& entry : Take()) seen.emplace_back(frame, entry);
  }
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(Sorted({seen[0].second, seen[1].second}), (Log{"Enemy:tenter:Wave", "Wave:tenter:Enemy"}));
  EXPECT_EQ(Sorted({seen[2].second, seen[3].second}), (Log{"Enemy:texit:Wave", "Wave:texit:Enemy"}));
  // The enemy is 3 away: the edges meet near y = 2.45 and part near y = 3.55.
  EXPECT_NEAR(seen[0].first, 29, 2);
  EXPECT_NEAR(seen[2].first, 42, 2);
}

TEST_F(ContactTest, LayerMatrixDecidesWhichPairsTouch) {
  physics().SetLayersCollide(TestLayers::Minion, TestLayers::Minion, false);
  physics().SetLayersCollide(TestLayers::Minion, TestLayers::EnemyDetectTrigger, false);
  EXPECT_FALSE(physics().LayersCollide(TestLayers::Minion, TestLayers::Minion));
  EXPECT_TRUE(physics().LayersCollide(TestLayers::Minion, TestLayers::Enemy));
  EXPECT_FALSE(physics().LayersCollide(TestLayers::EnemyDetectTrigger, TestLayers::Minion)) << "symmetric";
  EXPECT_EQ(physics().CollisionMask(TestLayers::Minion) & Layers::Bit(TestLayers::Minion), 0u);

  MakeBody("M1", {0, 0}, Circle(0.5f, TestLayers::Minion));
  MakeBody("M2", {0.8f, 0}, Circle(0.5f, TestLayers::Minion));
  MakeBody("E", {-0.8f, 0}, Circle(0.5f, TestLayers::Enemy));
  GameObject& detect = MakeStill("Detect", {0, 0}, Circle(3, TestLayers::EnemyDetectTrigger, true));
  engine.Step();
  EXPECT_EQ(Sorted(Take()), (Log{"Detect:tenter:E", "E:enter:M1", "E:tenter:Detect", "M1:enter:E"}));

  // The matrix is data: switching a pair on lets it meet; switching it off ends it.
  physics().SetLayersCollide(TestLayers::Minion, TestLayers::Minion, true);
  engine.StepFrames(2);
  EXPECT_EQ(Sorted(Take()), (Log{"M1:enter:M2", "M2:enter:M1"}));
  physics().SetLayersCollide(TestLayers::Minion, TestLayers::Minion, false);
  engine.Step();
  EXPECT_EQ(Sorted(Take()), (Log{"M1:exit:M2", "M2:exit:M1"}));

  // A collider changing layer is filtered again the same way.
  detect.GetComponent<Collider>()->SetLayer(TestLayers::MinionDetectTrigger);
  engine.StepFrames(2);
  const Log changed = Sorted(Take());
  EXPECT_EQ(std::count(changed.begin(), changed.end(), "Detect:tenter:M1"), 1);
  EXPECT_EQ(std::count(changed.begin(), changed.end(), "Detect:tenter:M2"), 1);
}

TEST_F(ContactTest, CallsReachEveryComponentOfTheObjectAndTheBodyOfAChildShape) {
  // An aura minion: the aura trigger is a child of the minion's body.
  GameObject& minion = MakeBody("Minion", {0, 0}, Circle(0.5f, TestLayers::Minion));
  GameObject& aura = engine.ActiveScene().CreateObject("Aura", &minion);
  aura.AddComponent<Recorder>(&log);
  Collider& auraShape = aura.AddComponent<Collider>(Circle(2, TestLayers::MinionDetectTrigger, true));
  GameObject& other = MakeBody("Other", {1.5f, 0}, Circle(0.5f, TestLayers::Minion));
  other.AddComponent<Recorder>(&log);  // a second listener on the same object
  engine.Step();

  EXPECT_EQ(auraShape.AttachedRigidbody(), minion.GetComponent<Rigidbody>());
  EXPECT_EQ(Sorted(Take()), (Log{"Aura:tenter:Other", "Minion:tenter:Other", "Other:tenter:Aura", "Other:tenter:Aura"}))
      << "the aura's own body never enters its own trigger";

  // The aura moves with its body.
  minion.GetComponent<Rigidbody>()->SetVelocity({-6, 0});
  ASSERT_TRUE(engine.StepUntil([&] { return !log.empty(); }, 60));
  EXPECT_EQ(Sorted(Take()), (Log{"Aura:texit:Other", "Minion:texit:Other", "Other:texit:Aura", "Other:texit:Aura"}));
  EXPECT_NEAR(aura.Position().x, minion.Position().x, 1e-5);
}

// Callbacks that destroy, deactivate or move objects while the buffered list is delivered.
TEST_F(ContactTest, CallbacksThatChangeTheWorldDuringDeliveryAreSafe) {
  struct Case {
    const char* name;
    std::function<void(Engine&, Recorder&, Collider&)> act;
  };
  const std::vector<Case> cases = {
      {"destroy other", [](Engine& e, Recorder&, Collider& o) { e.Destroy(o.gameObject()); }},
      {"destroy self", [](Engine& e, Recorder& self, Collider&) { e.Destroy(self.gameObject()); }},
      {"destroy both",
       [](Engine& e, Recorder& self, Collider& o) {
         e.Destroy(o.gameObject());
         e.Destroy(self.gameObject());
       }},
      {"deactivate other", [](Engine&, Recorder&, Collider& o) { o.gameObject().SetActive(false); }},
      {"release and reuse other elsewhere",
       [](Engine&, Recorder&, Collider& o) {
         o.gameObject().SetActive(false);
         o.gameObject().SetPosition({o.Position().x, o.Position().y + 40});
         o.gameObject().SetActive(true);
       }},
      {"teleport self away",
       [](Engine&, Recorder& self, Collider&) {
         self.gameObject().SetPosition({0, -40});
       }},
      {"release and reuse self elsewhere at once",
       [](Engine&, Recorder& self, Collider&) {
         GameObject& o = self.gameObject();
         o.SetActive(false);
         o.SetPosition({0, -40});
         o.SetActive(true);
         o.GetComponent<Rigidbody>()->SetVelocity({0, 1});  // makes the new body and shape right away
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    // A hub touching three spokes that do not touch each other, all beginning in one step.
    std::vector<Ref<GameObject>> all;
    GameObject& hub = MakeBody("Hub", {0, 0}, Circle(0.5f));
    all.emplace_back(hub);
    for (Vec2 at : {Vec2{0.9f, 0}, Vec2{-0.9f, 0}, Vec2{0, 0.9f}})
      all.emplace_back(MakeBody("S" + std::to_string(all.size()), at, Circle(0.5f)));
    for (auto& ref : all) ref->GetComponent<Recorder>()->noteDestroyed = true;
    bool acted = false;  // once, on the first enter; the other enters of that step are still buffered
    hub.GetComponent<Recorder>()->onEnter = [&](Recorder& self, Collider& other) {
      if (!std::exchange(acted, true)) c.act(engine, self, other);
    };
    engine.StepFrames(3);

    // Nothing is called on an object after it has gone.
    std::set<std::string> gone;
    for (const std::string& entry : log) {
      const std::string who = entry.substr(0, entry.find(':'));
      EXPECT_FALSE(gone.count(who)) << entry;
      if (entry.ends_with(":gone")) gone.insert(who);
    }
    // What each survivor was told matches the pairs the physics keeps.
    for (auto& ref : all) {
      if (!ref) continue;
      const Recorder& r = *ref->GetComponent<Recorder>();
      const Collider& col = *ref->GetComponent<Collider>();
      EXPECT_EQ(r.touching, static_cast<int>(col.Touching().size())) << ref->Name();
      for (Collider* t : col.Touching()) {
        const auto back = t->Touching();
        EXPECT_NE(std::find(back.begin(), back.end(), &col), back.end()) << "pairs are kept on both sides";
        EXPECT_LT(Vec3::Distance(col.Position(), t->Position()), 1.05f) << "only real overlaps are kept";
      }
    }
    for (auto& ref : all)
      if (ref) engine.Destroy(*ref);
    engine.Step();
  }
}

// Components that answer only some of the four calls: the calls they leave to the empty default
// stop reaching them, and the ones they answer keep coming, however the kinds interleave.
TEST_F(ContactTest, EachComponentKeepsGettingExactlyTheCallsItAnswers) {
  struct Counts {
    int enter = 0, exit = 0, tenter = 0, texit = 0;
  };
  // Each answers one call of each kind and leaves its mirror to the default.
  class ContactEnterTriggerExit : public Component {
   public:
    explicit ContactEnterTriggerExit(Counts* c) : c_(c) {}
    void OnContactEnter(Collider&) override { ++c_->enter; }
    void OnTriggerExit(Collider&) override { ++c_->texit; }
    Counts* c_;
  };
  class TriggerEnterContactExit : public Component {
   public:
    explicit TriggerEnterContactExit(Counts* c) : c_(c) {}
    void OnTriggerEnter(Collider&) override { ++c_->tenter; }
    void OnContactExit(Collider&) override { ++c_->exit; }
    Counts* c_;
  };
  Counts first, second;
  GameObject& mover = MakeBody("Mover", {0, 0}, Circle(0.5f));
  mover.AddComponent<ContactEnterTriggerExit>(&first);
  mover.AddComponent<TriggerEnterContactExit>(&second);
  MakeStill("Wall", {0.6f, 0}, Box(0.5f, 0.5f));
  MakeStill("Zone", {-0.6f, 0}, Circle(0.5f, Layers::Default, true));
  for (int round = 1; round <= 3; ++round) {
    engine.Step();  // touching both
    EXPECT_EQ(first.enter, round);
    EXPECT_EQ(second.tenter, round);
    mover.SetPosition({0, 10});
    engine.Step();  // away from both
    EXPECT_EQ(first.texit, round);
    EXPECT_EQ(second.exit, round);
    mover.SetPosition({0, 0});
  }
}

}  // namespace
