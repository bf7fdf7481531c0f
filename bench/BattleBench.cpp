// A full battle field: 300 enemies against 150 minions that fire orbs and chain lightning, stepped
// at 60 Hz, and the bare physics world of the same field beside it. Both run at a quarter, half,
// one, two and four times that load (the argument is the load in percent). BM_FullField reports the
// milliseconds of one frame (game logic plus physics) and the share of it spent in the physics phase
// (Box2D's step with its transform sync and contact delivery); both report units, touching contacts
// and heap allocations per frame, and the processor time of a frame beside its wall time.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <vector>

#include "AllocationCounter.h"
#include "FieldLoad.h"
#include "battle/BattleLayers.h"
#include "battle/CharacterDefense.h"
#include "engine/physics/PhysicsSystem.h"
#include "game/GameData.h"

namespace {

using namespace field_load;
using Clock = std::chrono::steady_clock;

// This thread's processor seconds: on a shared machine wall time also counts the waits for a core.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

double Load(const benchmark::State& state) { return static_cast<double>(state.range(0)) / 100.0; }

void ScaledArgs(benchmark::internal::Benchmark* b) {
  for (int percent : {25, 50, 100, 200, 400}) b->Arg(percent);
}

// Two of these bracket the physics system in the physics phase and sum the time between them.
struct PhysicsTimer {
  Clock::time_point started;
  double seconds = 0;
};
class PhysicsMark final : public engine::EngineSystem {
 public:
  PhysicsMark(PhysicsTimer& timer, bool start) : timer_(timer), start_(start) {}
  engine::FrameSlot Slot() const override { return engine::FrameSlot::Physics; }
  void Tick(engine::Engine&) override {
    const auto now = Clock::now();
    if (start_)
      timer_.started = now;
    else
      timer_.seconds += std::chrono::duration<double>(now - timer_.started).count();
  }

 private:
  PhysicsTimer& timer_;
  bool start_;
};

void BM_FullField(benchmark::State& state) {
  engine::Engine engine(engine::EngineDef{1.0f / 60.0f, 4242u, 4});
  RegisterGameModules(engine);
  LoadGameData(engine);
  PhysicsTimer physicsTime;
  engine.AddSystem<PhysicsMark>(physicsTime, true);
  engine.System<engine::PhysicsSystem>();
  engine.AddSystem<PhysicsMark>(physicsTime, false);

  const GameplaySceneObjects field = BuildField(engine, {"Orb Shot", "Movement Range"});
  const double load = Load(state);
  const int enemyCount = Scaled(kEnemies, load);
  SetArmy(*field.stats, load, 1e6f);  // the army stays at full strength
  field.minions->EnableChainLightningMinions(0.3f, 0.5f, 3);
  EnemySpawner& spawner = *field.spawner;
  engine::Random& random = engine.random();
  WarmUp(engine, spawner, enemyCount);
  GrowEffectPools(engine, *field.particles.Get(), Scaled(kMinions, load), enemyCount);
  auto& physics = engine.System<engine::PhysicsSystem>();

  int released = 0;
  auto& watcher = engine.ActiveScene().CreateObject("ReleaseCount");
  spawner.onEnemyReleased.AddFn(&watcher, [&released](Enemy*) { ++released; });

  physicsTime.seconds = 0;
  double totalSeconds = 0, cpuSeconds = 0;
  double minions = 0, enemies = 0, orbs = 0, contacts = 0, allocations = 0;
  const uint64_t frames0 = engine.FrameCount();
  const uint64_t events0 = physics.EntersDelivered() + physics.ExitsDelivered();
  for (auto _ : state) {
    RefillEnemies(spawner, random, enemyCount);
    const uint64_t allocations0 = HeapAllocations();
    const auto start = Clock::now();
    const double cpuStart = ThreadSeconds();
    TraceAllocations(true);
    engine.Step();
    TraceAllocations(false);
    cpuSeconds += ThreadSeconds() - cpuStart;
    totalSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    allocations += static_cast<double>(HeapAllocations() - allocations0);
    minions += static_cast<double>(field.minions->spawnedCharacterUnits.size());
    enemies += static_cast<double>(spawner.spawnedEnemies().size());
    orbs += static_cast<double>(field.particles->unitOrbShotPool().CountActive());
    contacts += static_cast<double>(physics.ContactCount());
  }
  const double frames = static_cast<double>(engine.FrameCount() - frames0);
  state.counters["ms/frame"] = 1000.0 * totalSeconds / frames;
  state.counters["cpu_ms/frame"] = 1000.0 * cpuSeconds / frames;
  state.counters["physics_share"] = totalSeconds > 0 ? physicsTime.seconds / totalSeconds : 0.0;
  state.counters["minions"] = minions / frames;
  state.counters["enemies"] = enemies / frames;
  state.counters["units"] = (minions + enemies) / frames;
  state.counters["contacts"] = contacts / frames;
  state.counters["contact_events/frame"] =
      static_cast<double>(physics.EntersDelivered() + physics.ExitsDelivered() - events0) / frames;
  state.counters["allocs/frame"] = allocations / frames;
  state.counters["orbs_in_flight"] = orbs / frames;
  state.counters["kills/s"] = released / (frames / 60.0);
  state.counters["sequences"] = static_cast<double>(engine.LiveSequenceCount());
}
BENCHMARK(BM_FullField)->Unit(benchmark::kMillisecond)->MinTime(3.0)->Apply(ScaledArgs);

// ---- the bare physics world of the same field ----

// Minions spawn at the tower and walk up to their move range or chase the lowest enemy once it is
// in reach; enemies walk at the front-most minion (the speeders straight down). Enemies come in the
// refill's mix of types, each with its type's size, mass, hit points and speed. A touching minion
// takes hit points off an enemy as the game's hits do; a dead enemy comes back at the top as a new
// type, its shape rebuilt as the game's pool reshapes it. World, shapes, masses, layers and step are
// the game's own settings.
struct BareField {
  static constexpr float kMoveRange = 6.0f;
  static constexpr float kMinionSpeed = 2.0f;
  static constexpr float kEnemySpeed = 1.5f;
  static constexpr float kHitsPerSecond = 2.0f * 6.0f * 1.1f;  // a hit of 6 every 0.5 s, 10% of them doubled
  static constexpr float kEnemyHP = 150.0f;
  static constexpr EnemyType kTypes[] = {EnemyType::Normal, EnemyType::Normal, EnemyType::Bruiser, EnemyType::Speeder};

  struct Unit {
    b2Body* body = nullptr;
    bool enemy = false;
    bool speeder = false;
    float xTarget = 0;
    float hp = kEnemyHP;
    float speed = kMinionSpeed;
    int touchingMinions = 0;
  };

  class Listener final : public b2ContactListener {
   public:
    explicit Listener(BareField& f) : f_(f) {}
    void BeginContact(b2Contact* c) override { f_.Touch(c, +1); }
    void EndContact(b2Contact* c) override { f_.Touch(c, -1); }

   private:
    BareField& f_;
  };
  class Filter final : public b2ContactFilter {
   public:
    explicit Filter(const BareField& f) : f_(f) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
      const auto la = static_cast<size_t>(a->GetFilterData().groupIndex);
      const auto lb = static_cast<size_t>(b->GetFilterData().groupIndex);
      return (f_.masks[la] & engine::Layers::Bit(static_cast<int>(lb))) != 0;
    }

   private:
    const BareField& f_;
  };

  engine::PhysicsDef def;
  std::array<engine::LayerMask, engine::Layers::Count> masks{};
  b2World world{b2Vec2(0, 0)};
  Listener listener{*this};
  Filter filter{*this};
  std::vector<Unit> units;  // minions first, then enemies
  engine::Random random{4242u};
  int minionTarget = 0, enemyTarget = 0, minionsSpawned = 0;
  uint64_t kills = 0, events = 0;

  BareField(double load) {
    // The game's own physics settings and collision matrix.
    engine::Engine settings(engine::EngineDef{1.0f / 60.0f, 1u, 4});
    SetBattleCollisionMatrix(settings);
    auto& physics = settings.System<engine::PhysicsSystem>();
    def = physics.Def();
    for (int layer = 0; layer < engine::Layers::Count; ++layer)
      masks[static_cast<size_t>(layer)] = physics.CollisionMask(layer);

    world.SetAllowSleeping(false);
    world.SetContinuousPhysics(def.continuousCollision);
    world.SetContactListener(&listener);
    world.SetContactFilter(&filter);
    for (float side : {-1.0f, 1.0f})
      Box({side * (gameplay_field::kWallX + 0.5f), 0.0f}, {1.0f, 60.0f}, BattleLayers::Wall);
    Box(gameplay_field::kTowerPos, gameplay_field::kTowerSize, BattleLayers::Tower);

    minionTarget = Scaled(kMinions, load);
    enemyTarget = Scaled(kEnemies, load);
    units.reserve(static_cast<size_t>(minionTarget + enemyTarget));
    units.resize(static_cast<size_t>(minionTarget));  // bodies come with their spawn
    for (int i = 0; i < enemyTarget; ++i) {
      Unit u;
      u.enemy = true;
      b2BodyDef bd = UnitBodyDef(TopSpot());
      u.body = world.CreateBody(&bd);
      units.push_back(u);
      NewEnemy(units.back(), units.size() - 1);
    }
    spawnPerFrame = std::max(1, static_cast<int>(std::lround(load)));
  }
  int spawnPerFrame = 1;

  b2Vec2 TopSpot() { return {random.Range(-6.0f, 6.0f), random.Range(13.0f, 20.0f)}; }

  void Box(engine::Vec2 at, engine::Vec2 size, int layer) {
    b2BodyDef bd;
    bd.type = b2_kinematicBody;  // a collider without a rigidbody
    bd.position.Set(at.x, at.y);
    bd.allowSleep = false;
    b2Body* body = world.CreateBody(&bd);
    b2PolygonShape box;
    box.SetAsBox(size.x * 0.5f, size.y * 0.5f);
    b2FixtureDef fd;
    fd.shape = &box;
    fd.friction = 0;
    fd.filter.groupIndex = static_cast<int16>(layer);
    fd.userData.pointer = 0;
    body->CreateFixture(&fd);
  }

  static b2BodyDef UnitBodyDef(b2Vec2 at) {
    b2BodyDef bd;
    bd.type = b2_dynamicBody;
    bd.position = at;
    bd.fixedRotation = true;
    bd.allowSleep = false;
    bd.angularDamping = 0.05f;
    return bd;
  }

  // An enemy's next life: a type of the refill's mix, its shape and mass as the type scales them.
  void NewEnemy(Unit& u, size_t index) {
    const EnemyType type = kTypes[random.Range(0, 4)];
    const Enemy::TypeRow& row = Enemy::TypeRowOf(type);
    u.speeder = type == EnemyType::Speeder;
    u.hp = kEnemyHP * row.hpFactor;
    u.speed = kEnemySpeed * row.moveSpeedFactor;
    u.touchingMinions = 0;
    if (b2Fixture* old = u.body->GetFixtureList()) u.body->DestroyFixture(old);
    Shape(u.body, gameplay_field::kEnemyRadius * row.scale, BattleLayers::Enemy, index, row.mass);
  }

  b2Body* Circle(b2Vec2 at, float radius, int layer, size_t index) {
    b2BodyDef bd = UnitBodyDef(at);
    b2Body* body = world.CreateBody(&bd);
    Shape(body, radius, layer, index, 1.0f);
    return body;
  }

  void Shape(b2Body* body, float radius, int layer, size_t index, float mass) {
    b2CircleShape circle;
    circle.m_radius = radius;
    b2FixtureDef fd;
    fd.shape = &circle;
    fd.density = 1.0f;
    fd.friction = 0;
    // The layer rides in the group index; the contact filter above replaces Box2D's own use of it.
    fd.filter.groupIndex = static_cast<int16>(layer);
    fd.userData.pointer = index + 1;
    body->CreateFixture(&fd);
    b2MassData md;
    body->GetMassData(&md);
    md.I *= mass / md.mass;
    md.mass = mass;
    body->SetMassData(&md);
  }

  void Touch(b2Contact* c, int delta) {
    ++events;
    const uintptr_t a = c->GetFixtureA()->GetUserData().pointer, b = c->GetFixtureB()->GetUserData().pointer;
    if (!a || !b) return;
    Unit& ua = units[a - 1];
    Unit& ub = units[b - 1];
    if (ua.enemy && !ub.enemy) ua.touchingMinions += delta;
    if (ub.enemy && !ua.enemy) ub.touchingMinions += delta;
  }

  static b2Vec2 Toward(b2Vec2 from, b2Vec2 to, float speed) {
    b2Vec2 d = to - from;
    const float length = d.Length();
    if (length <= 0.00001f) return {0, 0};
    return (speed / length) * d;
  }

  void Frame(float dt) {
    for (int k = 0; k < spawnPerFrame && minionsSpawned < minionTarget; ++k, ++minionsSpawned) {
      Unit& u = units[static_cast<size_t>(minionsSpawned)];
      u.body = Circle({gameplay_field::kMinionSpawnPos.x, gameplay_field::kMinionSpawnPos.y},
                      gameplay_field::kMinionRadius, BattleLayers::Minion, static_cast<size_t>(minionsSpawned));
      u.xTarget = random.Range(-1.0f, 1.0f);
    }
    // The targets the game's managers pick each frame: the lowest enemy, the front-most minion.
    const Unit* lowest = nullptr;
    const Unit* front = nullptr;
    for (const Unit& u : units) {
      if (!u.body) continue;
      const float y = u.body->GetPosition().y;
      if (u.enemy) {
        if (!lowest || y < lowest->body->GetPosition().y) lowest = &u;
      } else if (y < 10.0f && (!front || y > front->body->GetPosition().y)) {
        front = &u;
      }
    }
    const float reach = std::min(kMoveRange + 1.0f, 8.0f), hold = std::min(kMoveRange, 8.0f);
    for (Unit& u : units) {
      if (!u.body) continue;
      const b2Vec2 here = u.body->GetPosition();
      if (u.enemy) {
        if (u.touchingMinions > 0) u.hp -= kHitsPerSecond * static_cast<float>(u.touchingMinions) * dt;
        if (u.hp <= 0) {  // killed: the refill brings it back at the top
          ++kills;
          u.body->SetTransform(TopSpot(), 0);
          u.body->SetLinearVelocity({0, 0});
          NewEnemy(u, static_cast<size_t>(&u - units.data()));
          continue;
        }
        const b2Vec2 to = front && !u.speeder ? front->body->GetPosition() : b2Vec2(0.0f, -15.0f);
        u.body->SetLinearVelocity(Toward(here, to, u.speed));
      } else if (lowest && lowest->body->GetPosition().y <= reach) {
        u.body->SetLinearVelocity(Toward(here, lowest->body->GetPosition(), kMinionSpeed));
      } else if (here.y >= hold) {
        u.body->SetLinearVelocity({0, 0});
      } else {
        u.body->SetLinearVelocity(Toward(here, {u.xTarget, kMoveRange}, kMinionSpeed));
      }
    }
    world.Step(dt, def.velocityIterations, def.positionIterations);
  }

  size_t TouchingContacts() const {
    size_t n = 0;
    for (const b2Contact* c = world.GetContactList(); c; c = c->GetNext())
      if (c->IsTouching()) ++n;
    return n;
  }
};

void BM_PhysicsOnly(benchmark::State& state) {
  constexpr float dt = 1.0f / 60.0f;
  BareField field(Load(state));
  for (int frame = 0; frame < kWarmUpFrames; ++frame) field.Frame(dt);
  const uint64_t kills0 = field.kills, events0 = field.events;
  double totalSeconds = 0, cpuSeconds = 0, contacts = 0, allocations = 0, frames = 0;
  for (auto _ : state) {
    const uint64_t allocations0 = HeapAllocations();
    const auto start = Clock::now();
    const double cpuStart = ThreadSeconds();
    field.Frame(dt);
    cpuSeconds += ThreadSeconds() - cpuStart;
    totalSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    allocations += static_cast<double>(HeapAllocations() - allocations0);
    contacts += static_cast<double>(field.TouchingContacts());
    ++frames;
  }
  state.counters["ms/frame"] = 1000.0 * totalSeconds / frames;
  state.counters["cpu_ms/frame"] = 1000.0 * cpuSeconds / frames;
  state.counters["units"] = static_cast<double>(field.world.GetBodyCount() - 3);
  state.counters["contacts"] = contacts / frames;
  state.counters["contact_events/frame"] = static_cast<double>(field.events - events0) / frames;
  state.counters["allocs/frame"] = allocations / frames;
  state.counters["kills/s"] = static_cast<double>(field.kills - kills0) / (frames / 60.0);
}
BENCHMARK(BM_PhysicsOnly)->Unit(benchmark::kMillisecond)->MinTime(3.0)->Apply(ScaledArgs);

}  // namespace
