/*
 * Forwards a component's motion settings and requests to its Box2D body, which may not exist yet.
 * Enabling registers the component with the physics system, which makes the body later. Until then
 * getters answer from stored values, while velocity, force and position calls first try to have
 * the body made.
 */
#include "engine/physics/Rigidbody.h"

#include <box2d/box2d.h>

#include <numbers>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
}

Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
  system_ = &GetEngine().System<PhysicsSystem>();
  system_->BodyEnabled(*this);
}

void Rigidbody::OnDisable() {
  if (system_) system_->BodyDisabled(*this);
}

void Rigidbody::OnDestroyed() {
  if (system_) system_->BodyDisabled(*this);
}

// Flushes everything that waits for a step, not just this body. The result can still be null, so
// callers check it.
b2Body* Rigidbody::EnsureBody() const {
  if (!body_ && pending_ && system_) system_->Flush();
  return body_;
}

void Rigidbody::SetType(BodyType type) {
  if (def_.type == type) return;
  def_.type = type;
  if (body_) system_->RebuildBody(*this);
}

Vec2 Rigidbody::Velocity() const {
  if (!body_) return velocity_;
  const b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

// Stored first, so the value survives when there is no body to take it.
void Rigidbody::SetVelocity(Vec2 velocity) {
  velocity_ = velocity;
  if (b2Body* b = EnsureBody()) b->SetLinearVelocity({velocity.x, velocity.y});
}

// Degrees outside, radians in Box2D: a body turning at pi rad/s reads as 180.
float Rigidbody::AngularVelocity() const { return body_ ? body_->GetAngularVelocity() / kDegToRad : angularVelocity_; }

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (b2Body* b = EnsureBody()) b->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

// Without a body the force is dropped, not kept for later; true wakes a sleeping body.
void Rigidbody::AddForce(Vec2 force) {
  if (b2Body* b = EnsureBody()) b->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody::AddImpulse(Vec2 impulse) {
  if (b2Body* b = EnsureBody()) b->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

float Rigidbody::Mass() const {
  // Box2D gives static and kinematic bodies zero mass, so those report the configured one.
  if (body_ && def_.type == BodyType::Dynamic) return body_->GetMass();
  return def_.mass;
}

void Rigidbody::SetMass(float mass) {
  def_.mass = mass;
  if (body_) system_->ApplyMass(*this);
}

void Rigidbody::SetLinearDamping(float damping) {
  def_.linearDamping = damping;
  if (body_) body_->SetLinearDamping(damping);
}

void Rigidbody::SetFixedRotation(bool fixed) {
  if (def_.fixedRotation == fixed) return;
  def_.fixedRotation = fixed;
  if (!body_) return;
  body_->SetFixedRotation(fixed);
  system_->ApplyMass(*this);  // Box2D recomputed it from the shapes
}

Vec2 Rigidbody::BodyPosition() const {
  if (!body_) return gameObject().Position().XY();
  const b2Vec2 p = body_->GetPosition();
  return {p.x, p.y};
}

void Rigidbody::SetPosition(Vec2 position) {
  GameObject& o = gameObject();
  o.SetPosition({position.x, position.y, o.Position().z});
  if (b2Body* b = EnsureBody()) {
    b->SetTransform({position.x, position.y}, o.RotationZ() * kDegToRad);
    // Read after the transform was set, so the recorded version includes this move.
    syncedVersion_ = o.TransformVersion();
    agreedPosition_ = position;
    agreedAngle_ = b->GetAngle();
  }
}

}  // namespace engine
