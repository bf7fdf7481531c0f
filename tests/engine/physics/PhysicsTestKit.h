#pragma once
// Small fixture shared by the physics tests: a headless engine, bodies made in one line, and a
// component that writes every contact call into a shared log.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsSystem.h"

namespace physics_test {

using namespace engine;

// Numbered layers for these tests, laid out like a game's (the engine names none but the default).
namespace TestLayers {
inline constexpr int Default = Layers::Default;
inline constexpr int Minion = 1;
inline constexpr int Enemy = 2;
inline constexpr int Wall = 5;
inline constexpr int EnemyDetectTrigger = 6;
inline constexpr int MinionDetectTrigger = 7;
}  // namespace TestLayers

// Logs "<self>:<call>:<other>" where call is enter, exit, tenter or texit.
class Recorder : public Component {
 public:
  explicit Recorder(std::vector<std::string>* log) : log_(log) {}
  std::function<void(Recorder&, Collider&)> onEnter;  // solid or trigger enter
  int touching = 0;                                   // enters minus exits seen
  bool noteDestroyed = false;                         // also log "<self>:gone"

 protected:
  void Note(const char* call, Collider& other, int delta) {
    touching += delta;
    log_->push_back(gameObject().Name() + ":" + call + ":" + other.gameObject().Name());
  }
  void OnContactEnter(Collider& other) override {
    Note("enter", other, 1);
    if (onEnter) onEnter(*this, other);
  }
  void OnContactExit(Collider& other) override { Note("exit", other, -1); }
  void OnTriggerEnter(Collider& other) override {
    Note("tenter", other, 1);
    if (onEnter) onEnter(*this, other);
  }
  void OnTriggerExit(Collider& other) override { Note("texit", other, -1); }
  void OnDestroyed() override {
    if (noteDestroyed) log_->push_back(gameObject().Name() + ":gone");
  }

 private:
  std::vector<std::string>* log_;
};

inline ColliderDef Box(float w, float h, int layer = Layers::Default) {
  ColliderDef d;
  d.shape = ColliderShape::Box;
  d.size = {w, h};
  d.layer = layer;
  return d;
}

inline ColliderDef Circle(float r, int layer = Layers::Default, bool trigger = false) {
  ColliderDef d;
  d.shape = ColliderShape::Circle;
  d.radius = r;
  d.layer = layer;
  d.isTrigger = trigger;
  return d;
}

inline RigidbodyDef Dynamic(float mass = 1) {
  RigidbodyDef d;
  d.mass = mass;
  d.fixedRotation = true;
  return d;
}

class PhysicsFixture : public ::testing::Test {
 protected:
  // An object with a collider, a recorder and (unless `body` is null) a rigidbody.
  GameObject& Make(const std::string& name, Vec2 at, const ColliderDef& shape, const RigidbodyDef* body) {
    GameObject& o = engine.ActiveScene().CreateObject(name);
    o.SetPosition(at);
    o.AddComponent<Recorder>(&log);
    o.AddComponent<Collider>(shape);
    if (body) o.AddComponent<Rigidbody>(*body);
    return o;
  }
  GameObject& MakeBody(const std::string& name, Vec2 at, const ColliderDef& shape, float mass = 1) {
    const RigidbodyDef def = Dynamic(mass);
    return Make(name, at, shape, &def);
  }
  GameObject& MakeStill(const std::string& name, Vec2 at, const ColliderDef& shape) {
    return Make(name, at, shape, nullptr);
  }
  PhysicsSystem& physics() { return engine.System<PhysicsSystem>(); }
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(log);
    return out;
  }
  static std::vector<std::string> Sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
  }

  Engine engine;
  std::vector<std::string> log;
};

}  // namespace physics_test
