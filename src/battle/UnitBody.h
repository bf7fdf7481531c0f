#pragma once
#include "battle/UnitHP.h"
#include "battle/UnitStats.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Vec.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"

// Shapes of the battle's objects: nothing on the field rubs (units slide past each other and along
// the walls), and units never tip over.
namespace battle_shapes {

inline engine::ColliderDef Circle(float radius, int layer, bool trigger = false) {
  engine::ColliderDef def;
  def.shape = engine::ColliderShape::Circle;
  def.radius = radius;
  def.layer = layer;
  def.isTrigger = trigger;
  def.friction = 0.0f;
  return def;
}

inline engine::ColliderDef Box(engine::Vec2 size, int layer) {
  engine::ColliderDef def;
  def.shape = engine::ColliderShape::Box;
  def.size = size;
  def.layer = layer;
  def.friction = 0.0f;
  return def;
}

inline engine::RigidbodyDef UnitBody(float mass) {
  engine::RigidbodyDef def;
  def.type = engine::BodyType::Dynamic;
  def.mass = mass;
  def.fixedRotation = true;
  return def;
}

}  // namespace battle_shapes

// What tells one unit's object from another's; the rest of the body is the same for every unit.
struct UnitBodyDef {
  const char* name = "Unit";
  engine::GameObject* parent = nullptr;
  float mass = 1.0f;
  float radius = 0.3f;
  int layer = 0;
  const char* sprite = "minion";
  engine::Color color = engine::Color::White();
  int sortingOrder = 10;
};

// A unit's object: body, contact circle, sprite, hit points drawn on that sprite and combat numbers,
// then the unit component `Unit` (a minion or an enemy kind) holding a handle to each.
template <class Unit>
Unit& MakeUnitBody(engine::Scene& scene, const UnitBodyDef& def) {
  engine::GameObject& root = scene.CreateObject(def.name, def.parent);
  auto& body = root.AddComponent<engine::Rigidbody>(battle_shapes::UnitBody(def.mass));
  auto& collider = root.AddComponent<engine::Collider>(battle_shapes::Circle(def.radius, def.layer));
  auto& renderer = root.AddComponent<engine::SpriteRenderer>(def.sprite, def.color, def.sortingOrder);
  auto& hp = root.AddComponent<UnitHP>();
  hp._unitSpriteRenderer = &renderer;
  auto& stats = root.AddComponent<UnitStats>();
  auto& unit = root.AddComponent<Unit>();
  unit._theRB = &body;
  unit._theColl = &collider;
  unit._theRenderer = &renderer;
  unit.unitHP = &hp;
  unit.unitStats = &stats;
  return unit;
}
