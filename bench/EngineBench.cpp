// Frame costs of the engine core and of the physics layer, one benchmark iteration per frame.
#include <benchmark/benchmark.h>

#include <string>

#include "battle/BattleLayers.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Random.h"

namespace {

using namespace engine;

class Ticker : public Component {
 public:
  uint64_t frames = 0;

 protected:
  void OnFrame() override { ++frames; }
};

void BM_PerFrameCalls(benchmark::State& state) {
  constexpr int kComponents = 10000;
  Engine engine;
  for (int i = 0; i < kComponents; ++i)
    engine.ActiveScene().CreateObject("T" + std::to_string(i)).AddComponent<Ticker>();
  engine.Step();  // first frames out of the way
  for (auto _ : state) engine.Step();
  // One item is one component's frame callback, so the item rate reads as calls per second, not
  // frames.
  state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_PerFrameCalls)->Unit(benchmark::kMillisecond);

class Looper : public Component {
 public:
  uint64_t resumes = 0;
  Sequence EveryFrame() {
    // The sequence never finishes, which keeps the live count constant over the run. The wait
    // inside the loop is what hands control back; without it the first resume would never return.
    for (;;) {
      ++resumes;
      co_await WaitFrame();
    }
  }
};

void BM_LiveSequences(benchmark::State& state) {
  constexpr int kOwners = 1000, kPerOwner = 50;  // a busy battle runs dozens per unit
  Engine engine;
  for (int i = 0; i < kOwners; ++i) {
    Looper& l = engine.ActiveScene().CreateObject("L" + std::to_string(i)).AddComponent<Looper>();
    for (int k = 0; k < kPerOwner; ++k) l.StartSequence(l.EveryFrame());
  }
  engine.Step();
  // All 1000 * 50 = 50000 sequences must still be live after the first frame, or the item count
  // below would claim work that isn't done.
  if (engine.LiveSequenceCount() != static_cast<size_t>(kOwners * kPerOwner))
    return state.SkipWithError("sequences lost");
  for (auto _ : state) engine.Step();
  state.SetItemsProcessed(state.iterations() * kOwners * kPerOwner);
}
BENCHMARK(BM_LiveSequences)->Unit(benchmark::kMillisecond);

// A unit of the contact benchmark: walks along its lane, loses health while touching an opponent,
// and is released to its spawn line (deactivated, moved, reactivated) when it dies or leaves the field.
class Walker : public Component {
 public:
  float direction = 1;  // +1 minions walk up, -1 enemies walk down
  float speed = 2;
  float health = 1;
  int touching = 0;

  // The move happens while the object is inactive, and reactivating it runs OnEnable, which clears
  // the contact count. Only x is random; y is the starting edge of the walker's side.
  void Respawn() {
    GameObject& o = gameObject();
    o.SetActive(false);
    const float x = GetEngine().random().Range(-5.5f, 5.5f);
    o.SetPosition({x, direction > 0 ? -14.5f : 12.5f});
    health = 1;
    o.SetActive(true);
  }

 protected:
  // Contacts counted in the previous life must not drain the new one.
  void OnEnable() override { touching = 0; }
  void OnFrame() override {
    GameObject& o = gameObject();
    const float y = o.Position().y;
    // Each side's exit line is the other's spawn line. The test looks only at the far edge, so a
    // walker placed exactly on its own spawn line isn't sent back again.
    if (health <= 0 || (direction > 0 && y > 12.5f) || (direction < 0 && y < -14.5f)) return Respawn();
    // The drain doesn't grow with the number of contacts: at 0.5 per second, a health of 1 lasts
    // two seconds of touching, whether by one or by five.
    if (touching > 0) health -= GetEngine().time().deltaTime() * 0.5f;
    // Set anew every frame, so that sideways pushes and slowdowns from collisions don't build up.
    GetComponent<Rigidbody>()->SetVelocity({0, direction * speed});
  }
  // A count rather than a flag, since several contacts can overlap and the end of one must not
  // hide the others.
  void OnContactEnter(Collider&) override { ++touching; }
  void OnContactExit(Collider&) override { --touching; }
};

void BM_PhysicsContacts(benchmark::State& state) {
  constexpr int kPerSide = 300;
  constexpr float kEnemyMass[] = {1, 20, 0.75f, 100};
  Engine engine;
  PhysicsSystem& physics = engine.System<PhysicsSystem>();
  // With pairs of the same side switched off, units meet only the other side and the walls.
  physics.SetLayersCollide(BattleLayers::Minion, BattleLayers::Minion, false);
  physics.SetLayersCollide(BattleLayers::Enemy, BattleLayers::Enemy, false);
  Scene& scene = engine.ActiveScene();
  // Each wall is 1 wide, so the inner faces stand at x = -6 and 6, just outside the 5.8 that a
  // unit of radius 0.3 spawned at 5.5 reaches. They span y from -16 to 14, past both spawn lines.
  for (float x : {-6.5f, 6.5f}) {  // screen-edge walls
    GameObject& wall = scene.CreateObject("Wall");
    wall.SetPosition({x, -1});
    ColliderDef def;
    def.size = {1, 30};
    def.layer = BattleLayers::Wall;
    wall.AddComponent<Collider>(def);
  }
  Random& random = engine.random();
  for (int i = 0; i < 2 * kPerSide; ++i) {
    const bool minion = i < kPerSide;
    GameObject& o = scene.CreateObject(minion ? "Minion" : "Enemy");
    // The starting bands leave a gap between y = -2 and 0, so no minion begins inside an enemy.
    o.SetPosition({random.Range(-5.5f, 5.5f), minion ? random.Range(-14.5f, -2.0f) : random.Range(0.0f, 12.5f)});
    ColliderDef shape;
    shape.shape = ColliderShape::Circle;
    shape.radius = 0.3f;
    shape.layer = minion ? BattleLayers::Minion : BattleLayers::Enemy;
    o.AddComponent<Collider>(shape);
    RigidbodyDef body;
    // Enemies start at i = 300, a multiple of 4, so they take the four masses in turn, 75 enemies
    // each.
    body.mass = minion ? 1 : kEnemyMass[i % 4];
    body.fixedRotation = true;
    o.AddComponent<Rigidbody>(body);
    Walker& w = o.AddComponent<Walker>();
    w.direction = minion ? 1.0f : -1.0f;
    w.speed = minion ? 2.0f : random.Range(1.0f, 2.0f);
  }
  engine.StepFrames(240);  // let the two crowds meet
  // The delivered counts are running totals; subtracting these values keeps the warm-up out of the
  // per-frame figures.
  const uint64_t enters0 = physics.EntersDelivered(), exits0 = physics.ExitsDelivered();
  for (auto _ : state) engine.Step();
  const double frames = static_cast<double>(state.iterations());
  state.counters["enters/frame"] = static_cast<double>(physics.EntersDelivered() - enters0) / frames;
  state.counters["exits/frame"] = static_cast<double>(physics.ExitsDelivered() - exits0) / frames;
  state.counters["bodies"] = static_cast<double>(physics.BodyCount());
}
BENCHMARK(BM_PhysicsContacts)->Unit(benchmark::kMillisecond);

}  // namespace
