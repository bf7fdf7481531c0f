/*
 * Passes a collider's life cycle and shape changes on to the PhysicsSystem, which does the Box2D
 * work. Setters update def_ first and touch the world only if a fixture exists; otherwise the new
 * values are read when the shape is attached.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

Collider::~Collider() = default;

void Collider::OnEnable() {
  system_ = &GetEngine().System<PhysicsSystem>();
  system_->ColliderEnabled(*this);
}

void Collider::OnDisable() {
  // system_ stays null until the first OnEnable.
  if (system_) system_->ColliderDisabled(*this);
}

void Collider::OnDestroyed() {
  // After OnDisable this finds no fixture left, so no exit is delivered twice.
  if (system_) system_->ColliderDisabled(*this);
}

void Collider::Reshape() {
  if (fixture_) system_->RebuildCollider(*this);
}

void Collider::SetBox(Vec2 size, Vec2 offset) {
  def_.shape = ColliderShape::Box;
  def_.size = size;
  def_.offset = offset;
  Reshape();
}

void Collider::SetCircle(float radius, Vec2 offset) {
  def_.shape = ColliderShape::Circle;
  def_.radius = radius;
  def_.offset = offset;
  Reshape();
}

void Collider::SetTrigger(bool isTrigger) {
  if (def_.isTrigger == isTrigger) return;
  def_.isTrigger = isTrigger;
  Reshape();
}

void Collider::SetLayer(int layer) {
  if (def_.layer == layer) return;
  def_.layer = layer;
  // Refiltering keeps the fixture, so no exits go out from here, unlike Reshape().
  if (fixture_) system_->RefilterCollider(*this);
}

std::vector<Collider*> Collider::Touching() const {
  std::vector<Collider*> out;
  for (const Touch& t : touching_)
    if (Collider* c = t.other.Get()) out.push_back(c);
  return out;
}

}  // namespace engine
