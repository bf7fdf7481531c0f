#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vec.h"

class b2Body;

namespace engine {

class Collider;
class PhysicsSystem;

enum class BodyType { Dynamic, Kinematic, Static };

struct RigidbodyDef {
  BodyType type = BodyType::Dynamic;
  // Explicit: the body weighs this whatever the size of its colliders (also after a rescale).
  float mass = 1;
  float linearDamping = 0;
  float angularDamping = 0.05f;
  bool fixedRotation = false;
  float gravityScale = 0;  // the field is top-down
};

// A simulated body. Colliders on this object and on its children (that have no body of their
// own) become its shapes. The body follows code that moves the transform (a teleport) and, when
// dynamic or kinematic, writes its simulated position back after each physics step.
// The body is made at the next physics step after the object becomes active, or at once when any
// of the calls below needs it; it is removed when the object is deactivated or destroyed.
class Rigidbody final : public Component {
 public:
  // Looked up every frame or draw: found without a dynamic_cast (see FastLookup).
  using FastLookupKind = Rigidbody;
  uint32_t FastLookupKinds() const override { return Component::FastLookupKinds() | FastLookupBit<Rigidbody>(); }
  Rigidbody() = default;
  explicit Rigidbody(const RigidbodyDef& def) : def_(def) {}
  ~Rigidbody() override;

  const RigidbodyDef& Def() const { return def_; }
  BodyType Type() const { return def_.type; }
  void SetType(BodyType type);

  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  float AngularVelocity() const;  // degrees per second
  void SetAngularVelocity(float degreesPerSecond);
  // Both ignored while the object is inactive.
  void AddForce(Vec2 force);
  void AddImpulse(Vec2 impulse);

  float Mass() const;
  void SetMass(float mass);
  float LinearDamping() const { return def_.linearDamping; }
  void SetLinearDamping(float damping);
  bool FixedRotation() const { return def_.fixedRotation; }
  void SetFixedRotation(bool fixed);

  // Simulated position (the transform's while no body exists).
  Vec2 BodyPosition() const;
  // Teleport: moves the object and its body at once, keeping the velocity.
  void SetPosition(Vec2 position);

  bool HasBody() const { return body_ != nullptr; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroyed() override;

 private:
  friend class PhysicsSystem;
  friend class Collider;
  b2Body* EnsureBody() const;

  RigidbodyDef def_;
  PhysicsSystem* system_ = nullptr;
  b2Body* body_ = nullptr;
  std::vector<Collider*> attached_;  // colliders whose shapes are on this body
  Vec2 velocity_;                    // applied when the body is made
  float angularVelocity_ = 0;
  uint32_t syncedVersion_ = 0;  // transform version the body last agreed with
  Vec2 agreedPosition_;         // body position the transform last agreed with
  float agreedAngle_ = 0;       // radians
  size_t registryIndex_ = static_cast<size_t>(-1);
  bool pending_ = false;  // waits for its body
};

}  // namespace engine
