/*
 * Builds the objects that cards put on the field: two aura spawners, a beam cannon and a slow
 * zone. Each builder makes a root with the controlling component, hangs the visible parts under it
 * as children, links them where the component needs them and returns the root.
 * RegisterCardFieldObjects files the builders under the ids that card data uses, so an object is
 * made when its id is asked for and not at registration.
 */
#include "cards/CardFieldObjects.h"

#include "battle/AuraCharacterUnit.h"
#include "battle/BattleLayers.h"
#include "battle/CharacterMinionManager.h"
#include "cards/AuraUnitSpawner.h"
#include "cards/BeamCannon.h"
#include "cards/SlowZone.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/physics/Collider.h"

namespace {

using namespace card_field_objects;

// T picks the minion's component and auraSprite its look. The returned function keeps just the
// pointer to the sprite name, so that text must live as long as the template; the string literals
// passed below do.
template <class T>
engine::ObjectTemplate AuraSpawner(const char* auraSprite) {
  return [auraSprite](engine::Scene& scene) -> engine::GameObject& {
    auto& root = scene.CreateObject("AuraUnitSpawner");
    auto& spawner = root.AddComponent<AuraUnitSpawner>();
    engine::GameObject& minion = MakeAuraMinion<T>(scene, &root, kAuraRadius, auraSprite);
    spawner.auraMinion = minion.GetComponent<T>();
    return root;
  };
}

engine::GameObject& MakeBeamCannon(engine::Scene& scene) {
  auto& root = scene.CreateObject("BeamCannon");
  auto& cannon = root.AddComponent<BeamCannon>();
  auto& body = scene.CreateObject("Cannon", &root);
  body.SetLocalPosition(BeamCannon::kMuzzle);
  body.SetLocalScale(1.8f);
  auto& renderer = body.AddComponent<engine::SpriteRenderer>("glow", engine::Color{0.55f, 0.9f, 1.0f, 1.0f}, 13);
  renderer.material.SetFloat("_Glow", 1.0f);
  cannon._theMat = &renderer;
  engine::ParticleEffectDef charged;
  charged.loop = true;
  charged.playOnEnable = false;
  charged.color = {0.7f, 0.95f, 1.0f, 1.0f};
  charged.count = 12;
  charged.size = 0.6f;
  cannon._theParticleSystem = &body.AddComponent<engine::ParticleEffect>(charged);
  // The beam hangs under the root and not under the cannon body, so the body's muzzle offset and
  // its 1.8 scale do not distort the line.
  auto& beamObject = scene.CreateObject("Beam", &root);
  beamObject.SetLocalPosition({});
  auto& beam = beamObject.AddComponent<engine::LineRenderer>();
  beam.SetPositionCount(2);
  beam.startColor = {0.95f, 1.0f, 1.0f, 1.0f};
  beam.endColor = {0.4f, 0.85f, 1.0f, 0.9f};
  beam.SetWidth(0.0f, 0.0f);
  // Hidden and of zero width at first: nothing shows until the beam is given a width and made
  // visible.
  beam.visible = false;
  beam.sortingOrder = 21;
  cannon._beamLineRenderer = &beam;
  return root;
}

engine::GameObject& MakeSlowZone(engine::Scene& scene) {
  auto& root = scene.CreateObject("SlowZone");
  engine::ColliderDef area;
  area.shape = engine::ColliderShape::Circle;
  area.radius = kSlowZoneRadius;
  area.offset = kSlowZoneCentre;
  area.layer = BattleLayers::EnemyDetectTrigger;
  area.isTrigger = true;
  root.AddComponent<engine::Collider>(area);
  root.AddComponent<SlowZone>();
  auto& look = scene.CreateObject("Area", &root);
  look.SetLocalPosition({kSlowZoneCentre.x, kSlowZoneCentre.y, 0.0f});
  look.SetLocalScale(kSlowZoneRadius);
  look.AddComponent<engine::SpriteRenderer>("slow_zone", engine::Color::White(), 2);
  return root;
}

}  // namespace

void RegisterCardFieldObjects(engine::Engine& engine) {
  auto& templates = engine::TemplateRegistry::Of(engine);
  templates.Register(kDamageBuffSpawner, AuraSpawner<DamageBuffMinion>("aura_buff"));
  templates.Register(kHealerSpawner, AuraSpawner<HealerMinion>("aura"));
  templates.Register(kBeamCannon, MakeBeamCannon);
  templates.Register(kSlowZone, MakeSlowZone);
}
