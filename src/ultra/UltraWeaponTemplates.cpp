/*
 * Builds the scene object for each weapon kind and registers the builders by name. A builder
 * creates the root and adds the weapon component; where the weapon has visuals, they become
 * children and the weapon gets pointers to them. The black hole, fog and aura visuals start
 * hidden, idle or inactive. Hit men bypass the registry: their builder is handed straight to the
 * hit man weapon.
 */
#include "ultra/UltraWeaponTemplates.h"

#include "battle/BattleLayers.h"
#include "battle/CharacterStats.h"
#include "core/GameEvent.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "ultra/BlackholeUltraWeapon.h"
#include "ultra/DecayingFogUltraWeapon.h"
#include "ultra/HitManUltraWeapon.h"
#include "ultra/MegaMinionUltraWeapon.h"
#include "ultra/PassiveUltraWeapon.h"
#include "ultra/SuperFactoryUltraWeapon.h"

namespace {

using namespace ultra_field;

// The effect loops but does not start with its object, so whoever holds the pointer has to start
// and stop it.
engine::ParticleEffectDef Looping(engine::Color color, int count, float size) {
  engine::ParticleEffectDef def;
  def.loop = true;
  def.playOnEnable = false;
  def.stopFadeTime = 0.4f;
  def.color = color;
  def.count = count;
  def.size = size;
  return def;
}

// For kinds with no collider, visuals or wiring to set up here: one object and its component.
template <class Weapon>
engine::GameObject& Plain(engine::Scene& scene, const char* name) {
  auto& root = scene.CreateObject(name);
  root.AddComponent<Weapon>();
  return root;
}

// The pull's look: a dark vortex with particles streaming in ("hole" draws inward), shown while open.
engine::GameObject& MakeBlackhole(engine::Scene& scene) {
  auto& root = scene.CreateObject("BlackholeUltraWeapon");
  root.SetPosition({0.0f, kBlackholeY});
  engine::ColliderDef area;
  area.shape = engine::ColliderShape::Circle;
  area.radius = kBlackholeRadius;
  area.isTrigger = true;
  area.layer = BattleLayers::EnemyDetectTrigger;
  root.AddComponent<engine::Collider>(area);
  auto& weapon = root.AddComponent<BlackholeUltraWeapon>();
  auto& look = scene.CreateObject("BlackHoleVortex", &root);
  look.SetLocalPosition({});
  // Scale 2.5 makes the sprite 5 units wide, the diameter of the trigger circle above.
  look.SetLocalScale(kBlackholeRadius);  // the 2-unit sprite spans the damage area
  auto& effect = look.AddComponent<engine::ParticleEffect>(Looping({0.7f, 0.45f, 1.0f, 1.0f}, 36, 1.6f));
  effect.sortingOrder = 8;
  // Order 7 puts the sprite over the fog's 6 and under its own particles at 8.
  auto& vortex = look.AddComponent<engine::SpriteRenderer>("black_hole", engine::Color::White(), 7);
  vortex.visible = false;
  weapon.blackholeParticles = &effect;
  weapon.blackholeSprite = &vortex;
  return root;
}

// The fog's look: a green haze over the whole field, switched on while the fog lies.
engine::GameObject& MakeDecayingFog(engine::Scene& scene) {
  auto& root = scene.CreateObject("DecayingFogUltraWeapon");
  auto& weapon = root.AddComponent<DecayingFogUltraWeapon>();
  // PlaceUltraWeapons wires the event of this name to the spawner, which is how it reaches
  // EnemySpawner::SetDecayingFog without the weapon holding a spawner pointer.
  weapon.onDecayingFogAction = GameEvent::Get(scene.GetEngine(), "onDecayingFogAction");
  auto& cloud = scene.CreateObject("DecayingFogSmoke", &root);
  cloud.SetPosition({0.0f, 2.0f});
  // The offsets are relative to the cloud at y 2, so the patches sit at world y -6, 2 and 10.
  for (float y : {-8.0f, 0.0f, 8.0f}) {
    auto& patch = scene.CreateObject("FogPatch", &cloud);
    patch.SetLocalPosition({0.0f, y});
    patch.SetLocalScale(6.0f);  // 256 px = 2.56 units, so about 15 units: the field's width
    // Under the black hole and the units, over the tower's ground.
    patch.AddComponent<engine::SpriteRenderer>("decaying_fog", engine::Color{1, 1, 1, 0.8f}, 6);
  }
  // Deactivating the parent hides all three patches at once, so the weapon needs only this one
  // pointer.
  cloud.SetActive(false);
  weapon.fogLook = &cloud;
  return root;
}

// Not registered as a template; MakeHitManWeapon passes this function on as the prefab.
engine::GameObject& MakeHitMan(engine::Scene& scene) {
  auto& root = scene.CreateObject("HitManMinion");
  root.SetLocalScale(1.3f);  // a head taller than a minion, so the squad reads on its target
  root.AddComponent<engine::SpriteRenderer>("hit_man", engine::Color::White(), 13);
  root.AddComponent<HitManMinion>();
  return root;
}

engine::GameObject& MakeHitManWeapon(engine::Scene& scene) {
  auto& root = scene.CreateObject("HitManUltraWeapon");
  root.SetPosition({0.0f, kHitManWaitY});
  root.AddComponent<HitManUltraWeapon>().hitManMinionPrefab = MakeHitMan;
  return root;
}

// The boost's look: a golden glow around the tower while it lasts.
engine::GameObject& MakeSuperFactory(engine::Scene& scene) {
  auto& root = scene.CreateObject("SuperFactoryUltraWeapon");
  root.SetPosition({0.0f, kSuperFactoryY});
  auto& weapon = root.AddComponent<SuperFactoryUltraWeapon>();
  weapon.cooldown = kSuperFactoryCooldown;
  // CharacterStats may be absent; the weapon is then still built, with the three upgrade fields
  // left at their defaults.
  if (const CharacterStats* stats = CharacterStats::instance.Get()) {
    auto assetOf = [stats](const char* id) {
      // An id without a record gives null, so a field may be null even when the stats exist.
      const auto record = stats->GetUpgradeData(id);
      return record ? record->connectedTowerUpgrade : nullptr;
    };
    weapon.spawnRateUpgrade = assetOf("OFF004");
    weapon.coinRateUpgrade = assetOf("UTIL001");
    weapon.rubyRateUpgrade = assetOf("UTIL003");
  }
  auto& aura = scene.CreateObject("SuperFactoryBuffAura", &root);
  aura.SetLocalPosition({});
  auto& effect = aura.AddComponent<engine::ParticleEffect>(Looping({1.0f, 0.8f, 0.25f, 1.0f}, 30, 2.0f));
  effect.sortingOrder = 6;
  weapon.superFactoryScreenParticles = &effect;
  return root;
}

}  // namespace

// Names here must match UltraWeaponKinds letter for letter, since the data check admits a
// gameplayPrefab only from that list. The lambdas fix the type and name for Plain, which takes a
// name argument that a registered builder does not get.
void RegisterUltraWeaponTemplates(engine::Engine& engine) {
  auto& templates = engine::TemplateRegistry::Of(engine);
  templates.Register("GoldenMinionUltraWeapon", [](engine::Scene& s) -> engine::GameObject& {
    return Plain<GoldenMinionUltraWeapon>(s, "GoldenMinionUltraWeapon");
  });
  templates.Register("ChainLightningMinionUltraWeapon", [](engine::Scene& s) -> engine::GameObject& {
    return Plain<ChainLightningMinionUltraWeapon>(s, "ChainLightningMinionUltraWeapon");
  });
  templates.Register("NecromancyUltraWeapon", [](engine::Scene& s) -> engine::GameObject& {
    return Plain<NecromancyUltraWeapon>(s, "NecromancyUltraWeapon");
  });
  templates.Register("BlackholeUltraWeapon", MakeBlackhole);
  templates.Register("DecayingFogUltraWeapon", MakeDecayingFog);
  templates.Register("HitManUltraWeapon", MakeHitManWeapon);
  templates.Register("MegaMinionUltraWeapon", [](engine::Scene& s) -> engine::GameObject& {
    return Plain<MegaMinionUltraWeapon>(s, "MegaMinionUltraWeapon");
  });
  templates.Register("SuperFactoryUltraWeapon", MakeSuperFactory);
}
