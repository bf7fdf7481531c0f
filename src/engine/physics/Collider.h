#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vec.h"
#include "engine/physics/Layers.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsSystem;
class Rigidbody;

enum class ColliderShape { Box, Circle };

struct ColliderDef {
  ColliderShape shape = ColliderShape::Box;
  Vec2 size{1, 1};      // box, before the object's scale
  float radius = 0.5f;  // circle, before the object's scale
  Vec2 offset;          // from the object's origin, before scale and rotation
  bool isTrigger = false;
  int layer = Layers::Default;
  float friction = 0.4f;
  float restitution = 0;
};

// A box or circle shape. It belongs to the nearest active Rigidbody on its object or a parent;
// without one it gets a kinematic body of its own that follows the object's transform.
// Shapes follow the object's lossy scale.
//
// Contacts: enter/exit calls go to every component of this object (and of the Rigidbody's object
// when that is a parent), as OnContactEnter/Exit for two solid shapes or OnTriggerEnter/Exit when
// either is a trigger. They are delivered after the physics step. When the collider is disabled,
// deactivated, destroyed, rescaled or reshaped, the exits of all its touching pairs are delivered
// at once, to both sides; if it still overlaps something afterwards, the enters come at the next
// step (so a trigger placed over bodies gets an enter for each of them).
class Collider final : public Component {
 public:
  // Looked up every frame or draw: found without a dynamic_cast (see FastLookup).
  using FastLookupKind = Collider;
  uint32_t FastLookupKinds() const override { return Component::FastLookupKinds() | FastLookupBit<Collider>(); }
  Collider() = default;
  explicit Collider(const ColliderDef& def) : def_(def) {}
  ~Collider() override;

  const ColliderDef& Def() const { return def_; }
  ColliderShape Shape() const { return def_.shape; }
  bool IsTrigger() const { return def_.isTrigger; }
  int Layer() const { return def_.layer; }

  // Reshaping rebuilds the shape (exits at once, enters at the next step).
  void SetBox(Vec2 size, Vec2 offset = {});
  void SetCircle(float radius, Vec2 offset = {});
  void SetTrigger(bool isTrigger);
  // Pairs the matrix no longer allows end at the next step.
  void SetLayer(int layer);

  // The body carrying this shape: its Rigidbody, or nullptr when it has a body of its own.
  Rigidbody* AttachedRigidbody() const { return attachedTo_; }
  // True once the shape is in the physics world.
  bool InWorld() const { return fixture_ != nullptr; }
  // Colliders touching this one, as the last delivered enter/exit calls left them.
  std::vector<Collider*> Touching() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroyed() override;

 private:
  friend class PhysicsSystem;
  friend class Rigidbody;
  struct Touch {
    Ref<Collider> other;
    uint64_t serial = 0;  // which enter began this pair
    bool trigger = false;
    bool entered = false;  // this side's enter calls have begun: it is owed an exit
  };
  // The shape in its body's frame, compared each step to catch rescales and moves.
  struct Geometry {
    Vec2 center;
    Vec2 half;        // box half size; x is the radius of a circle
    float angle = 0;  // radians, boxes only
    bool Near(const Geometry& o) const;
  };
  void Reshape();

  ColliderDef def_;
  PhysicsSystem* system_ = nullptr;
  b2Fixture* fixture_ = nullptr;
  b2Body* ownBody_ = nullptr;        // set when no Rigidbody carries it
  Rigidbody* attachedTo_ = nullptr;  // set when a Rigidbody carries it
  Geometry geometry_;
  std::vector<Touch> touching_;
  uint32_t epoch_ = 0;          // bumped whenever the shape leaves or enters the world
  uint32_t syncedVersion_ = 0;  // transform version its shape (or own body) last agreed with
  size_t registryIndex_ = static_cast<size_t>(-1);
  bool pending_ = false;  // waits to enter the world at the next step
};

}  // namespace engine
