/*
 * Assembles the battle scene: BuildGameplayScene sets the collision matrix, then places the run
 * stats, the particle pool, the tower, the minions, the spawner and the remaining parts, and
 * returns references to the main ones. The Make functions are templates, passed on as functions
 * that build one object per call; the Place functions put one-off objects into the scene directly.
 * Parts reach each other through references set here or through events looked up by name, so an
 * event's name must be spelled the same on both sides.
 */
#include "battle/GameplayScene.h"

#include "battle/BattleLayers.h"
#include "battle/ChainLightningTrail.h"
#include "battle/CharacterDefense.h"
#include "battle/CharacterInventory.h"
#include "battle/CharacterMinionManager.h"
#include "battle/CharacterStats.h"
#include "battle/Enemy.h"
#include "battle/EnemySpawner.h"
#include "battle/FieldExtrasScene.h"
#include "battle/MinionArmyScene.h"
#include "battle/ParticlePool.h"
#include "battle/ParticleToPool.h"
#include "battle/RunLoopScene.h"
#include "battle/SideAssetsScene.h"
#include "battle/UnitBody.h"
#include "battle/UnitDeathExplosion.h"
#include "battle/UnitOrbShot.h"
#include "battle/WallController.h"
#include "core/EventWiring.h"
#include "core/GameEvent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "ultra/UltraWeaponScene.h"

namespace {

using namespace gameplay_field;

using battle_shapes::Box;
using battle_shapes::Circle;

// An effect that waits for a caller to start it, so a pooled or freshly placed object does not
// burst merely by being switched on.
engine::ParticleEffectDef Burst(float duration, engine::Color color, int count) {
  engine::ParticleEffectDef def;
  def.duration = duration;
  def.playOnEnable = false;
  def.color = color;
  def.count = count;
  return def;
}

// For states that last, such as burning or golden: the effect repeats until it is stopped, so no
// duration is set.
engine::ParticleEffectDef Looping(engine::Color color) {
  engine::ParticleEffectDef def;
  def.loop = true;
  def.playOnEnable = false;
  def.color = color;
  return def;
}

// Each effect gets a child object of its own, so one enemy can carry three of them side by side.
engine::ParticleEffect& Effect(engine::Scene& scene, engine::GameObject& parent, const char* name,
                               const engine::ParticleEffectDef& def) {
  return scene.CreateObject(name, &parent).AddComponent<engine::ParticleEffect>(def);
}

// ---- templates ----

engine::GameObject& MakeEnemy(engine::Scene& scene) {
  auto& enemy = MakeUnitBody<Enemy>(scene, {.name = "Enemy",
                                            .radius = kEnemyRadius,
                                            .layer = BattleLayers::Enemy,
                                            .sprite = "enemy_normal",
                                            .color = engine::Color{1, 0, 0, 1},
                                            .sortingOrder = 10});
  engine::GameObject& root = enemy.gameObject();
  enemy._burningParticleSystem = &Effect(scene, root, "Burning", Looping({1.0f, 0.45f, 0.1f, 1.0f}));
  enemy._goldenedParticle = &Effect(scene, root, "Golden", Looping({1.0f, 0.85f, 0.2f, 1.0f}));
  auto& glow = scene.CreateObject("GoldenGlow", &root).AddComponent<engine::SpriteRenderer>("glow");
  glow.visible = false;
  // One below the body's 10, so the glow is drawn behind the enemy's sprite.
  glow.sortingOrder = 9;
  enemy._goldenedGlowSprite = &glow;
  enemy._decayingFogParticles = &Effect(scene, root, "Fog", Looping({0.4f, 0.8f, 0.3f, 1.0f}));
  engine::FloatingTextDef payout;
  payout.color = {1.0f, 0.9f, 0.3f, 1.0f};
  auto& deathText = scene.CreateObject("DeathText", &root).AddComponent<engine::FloatingTextPlayer>(payout);
  enemy.deathFeedback = &deathText;
  auto& damagedText = scene.CreateObject("DamagedText", &root).AddComponent<engine::FloatingTextPlayer>();
  enemy.damagedFeedback = &damagedText;
  engine::Engine& e = scene.GetEngine();
  enemy.onGameplayCoinGain = GameEvent::Get(e, "onGameplayCoinGain");
  enemy.onGameplayRubyGain = GameEvent::Get(e, "onGameplayRubyGain");
  enemy.onEnemyKilled = GameEvent::Get(e, "onEnemyKilled");
  // Every enemy answers the fog ticks itself, while it is switched on.
  Wire(root, GameEvent::Get(e, "onDamageAllEnemies"), &enemy, &Enemy::OnDamageAllEnemies);
  return root;
}

// Wraps a plain effect as a template for the pool. The lambda copies def but keeps name as a bare
// pointer, so the text must outlive the template; the string literals passed by PlaceParticlePool
// do.
ObjectTemplate ParticleTemplate(const char* name, engine::ParticleEffectDef def) {
  return [name, def](engine::Scene& scene) -> engine::GameObject& {
    auto& root = scene.CreateObject(name);
    auto& effect = root.AddComponent<engine::ParticleEffect>(def);
    root.AddComponent<ParticleToPool>()._theParticleSystem = &effect;
    return root;
  };
}

// Needs more than ParticleTemplate gives: beside the effect it carries a circle on the
// enemy-detecting layer, which the collision matrix lets meet enemies and no other battle layer.
engine::GameObject& MakeDeathExplosion(engine::Scene& scene) {
  auto& root = scene.CreateObject("DeathExplosion");
  auto& effect = root.AddComponent<engine::ParticleEffect>(Burst(0.6f, {1.0f, 0.5f, 0.1f, 1.0f}, 24));
  root.AddComponent<ParticleToPool>()._theParticleSystem = &effect;
  root.AddComponent<engine::Collider>(Circle(0.5f, BattleLayers::EnemyDetectTrigger, true));
  root.AddComponent<UnitDeathExplosion>();
  return root;
}

engine::GameObject& MakeChainLightningTrail(engine::Scene& scene) {
  auto& root = scene.CreateObject("ChainLightningTrail");
  auto& trail = root.AddComponent<engine::TrailRenderer>();
  trail.time = 0.3f;
  trail.startWidth = 0.15f;
  trail.startColor = {0.6f, 0.8f, 1.0f, 1.0f};
  trail.endColor = {0.6f, 0.8f, 1.0f, 0.0f};
  // The bolt's head, so each hop reads as a strike on its enemy.
  auto& spark = scene.CreateObject("ChainLightningBolt", &root);
  spark.SetLocalPosition({});
  spark.AddComponent<engine::SpriteRenderer>("lightning", engine::Color{0.85f, 0.95f, 1.0f, 1.0f}, 14);
  root.AddComponent<ChainLightningTrail>();
  return root;
}

engine::GameObject& MakeOrb(engine::Scene& scene) {
  auto& root = scene.CreateObject("UnitOrbShot");
  // Order 20 draws the orb above the enemies at 10 and the lightning bolt at 14.
  root.AddComponent<engine::SpriteRenderer>("orb", engine::Color{0.5f, 0.9f, 1.0f, 1.0f}, 20);
  auto& trail = root.AddComponent<engine::TrailRenderer>();
  trail.time = 0.25f;
  trail.startWidth = 0.12f;
  auto& orb = root.AddComponent<UnitOrbShot>();
  orb._trailRenderer = &trail;
  return root;
}

// ---- scene parts ----

CharacterDefense& PlaceTower(engine::Scene& scene, CharacterStats& stats, const GameplaySceneDef& def) {
  // Two levels: the root holds CharacterDefense and the particles, the TowerObject child holds
  // what is seen and touched. Switching off the child therefore leaves the component on the root
  // in place, and the death burst can still show.
  auto& root = scene.CreateObject("Tower");
  root.SetPosition(kTowerPos);
  CharacterDefense::Def towerDef;
  towerDef.isGodmodeTesting = def.towerGodmode;
  towerDef.extraLifeInvincibilityTime = def.extraLifeInvincibilityTime;
  // Tied to the stage loop: without it no run loop is placed, so there is no main run for the
  // tower's fall to end.
  towerDef.endsMainRun = def.stageLoop;
  auto& tower = root.AddComponent<CharacterDefense>(towerDef);
  tower.characterStats = &stats;
  // The visible tower carries the contact shape; the particles stay on when it is switched off.
  auto& body = scene.CreateObject("TowerObject", &root);
  body.SetLocalPosition({});
  tower.factorySpriteRenderer = &body.AddComponent<engine::SpriteRenderer>("tower", engine::Color::White(), 5);
  body.AddComponent<engine::Collider>(Box(kTowerSize, BattleLayers::Tower));
  tower.towerObject = &body;
  // A child of the body, not of the root, so it goes together with the visible tower; order 6
  // draws it over the body's 5.
  auto& shield = scene.CreateObject("Shield", &body);
  tower.shieldSpriteRenderer = &shield.AddComponent<engine::SpriteRenderer>("tower_shield", tower.normalColor, 6);
  tower.hitParticle = &Effect(scene, root, "HitParticle", Burst(0.3f, {1.0f, 0.3f, 0.2f, 1.0f}, 8));
  tower.deathParticle = &Effect(scene, root, "DeathParticle", Burst(1.2f, {1.0f, 0.6f, 0.2f, 1.0f}, 40));
  engine::Engine& e = scene.GetEngine();
  tower.onTowerHPChanged = GameEvent::Get(e, "onTowerHPChanged");
  tower.onTowerDeath = GameEvent::Get(e, "onTowerDeath");
  return tower;
}

// Each wall object stands on the field's edge with its body outside it; the wall controller moves
// them to the screen's edges on the first frame.
void PlaceWalls(engine::Scene& scene) {
  auto& walls = scene.CreateObject("WallController").AddComponent<WallController>();
  for (float side : {-1.0f, 1.0f}) {
    auto& wall = scene.CreateObject(side < 0 ? "LeftWall" : "RightWall");
    wall.SetPosition({side * kWallX, 0.0f});
    // 60 units tall around y 0, against the 30 the fixed camera shows, so the walls reach well
    // above and below the view.
    engine::ColliderDef body = Box({1.0f, 60.0f}, BattleLayers::Wall);
    // Half of the 1-unit width, which puts the inner face exactly on the wall object's x: the
    // right body spans kWallX to kWallX + 1 and the left one mirrors it. Whoever moves a wall can
    // thus use the edge itself as its position.
    body.offset = {side * 0.5f, 0.0f};
    wall.AddComponent<engine::Collider>(body);
    (side < 0 ? walls.leftWall : walls.rightWall) = &wall;
  }
}

// The three plain effects share ParticleTemplate; the others need components of their own and pass
// a Make function.
ParticlePool& PlaceParticlePool(engine::Scene& scene) {
  ParticlePool::Def def;
  def.enemyHitParticlePrefab = ParticleTemplate("EnemyHitParticle", Burst(0.25f, {1.0f, 1.0f, 1.0f, 1.0f}, 6));
  def.enemyDeathParticlePrefab = ParticleTemplate("EnemyDeathParticle", Burst(0.5f, {1.0f, 0.2f, 0.2f, 1.0f}, 16));
  def.unitDeathParticlePrefab = ParticleTemplate("UnitDeathParticle", Burst(0.5f, {0.4f, 0.7f, 1.0f, 1.0f}, 16));
  def.unitDeathExplosionPrefab = MakeDeathExplosion;
  def.chainLightningParticle = MakeChainLightningTrail;
  def.unitOrbShotPrefab = MakeOrb;
  def.burningFieldPrefab = MakeBurningField;
  return scene.CreateObject("ParticlePool").AddComponent<ParticlePool>(std::move(def));
}

EnemySpawner& PlaceSpawner(engine::Scene& scene) {
  EnemySpawner::Def def;
  def.enemySprites = {"enemy_normal", "enemy_normal", "enemy_normal"};  // one look, tinted by type
  def.enemyPrefab = MakeEnemy;
  auto& spawner = scene.CreateObject("EnemySpawner").AddComponent<EnemySpawner>(std::move(def));
  // The same named event that MakeEnemy wires each enemy to, which links spawner and enemies
  // without a list of references.
  spawner.onDamageAllEnemies = GameEvent::Get(scene.GetEngine(), "onDamageAllEnemies");
  return spawner;
}

}  // namespace

void SetBattleCollisionMatrix(engine::Engine& engine) {
  namespace L = BattleLayers;
  auto& physics = engine.System<engine::PhysicsSystem>();
  // Units move a few centimetres a step against radii of 0.3 m: nothing can tunnel, and the
  // time-of-impact pass would be the dearest part of a crowded step.
  engine::PhysicsDef settings = physics.Def();
  settings.continuousCollision = false;
  physics.SetDef(settings);
  // Only the named battle layers are set; the default layer and free layers keep colliding with all.
  for (int a = L::Minion; a <= L::MinionDetectTrigger; ++a)
    for (int b = a; b <= L::MinionDetectTrigger; ++b) physics.SetLayersCollide(a, b, false);
  // A battle pair left out of this list stays off: minions pass through the tower, for instance,
  // while enemies run into it.
  const std::pair<int, int> pairs[] = {
      {L::Minion, L::Minion},
      {L::Minion, L::Enemy},
      {L::Enemy, L::Enemy},
      {L::Enemy, L::Tower},
      {L::Minion, L::Wall},
      {L::Enemy, L::Wall},
      {L::Minion, L::Barrier},
      {L::EnemyDetectTrigger, L::Enemy},
      {L::MinionDetectTrigger, L::Minion},
  };
  // Has to follow the clearing loop, which would otherwise switch these pairs off again.
  for (const auto& [a, b] : pairs) physics.SetLayersCollide(a, b, true);
}

GameplaySceneObjects BuildGameplayScene(engine::Scene& scene, const GameplaySceneDef& def) {
  SetBattleCollisionMatrix(scene.GetEngine());
  // With def.stageLoop off, runLoop keeps its default value, so a caller must not count on its
  // contents.
  GameplaySceneObjects out;

  // The run stats come first: every battle component reads them from its creation on.
  auto& stats =
      scene.CreateObject("CharacterStats").AddComponent<CharacterStats>(CharacterStats::Def{def.upgradeDatabase});
  out.stats = &stats;

  out.particles = &PlaceParticlePool(scene);
  out.tower = &PlaceTower(scene, stats, def);
  out.minions = &PlaceMinionArmy(scene, stats, def.minionGodmode);
  // Must come before the run loop and the ultra weapons: both dereference out.spawner, which is
  // filled here.
  out.spawner = &PlaceSpawner(scene);
  PlaceBattleCameras(scene);
  PlaceWalls(scene);
  PlaceMapTiles(scene);
  PlaceTowerFieldEffects(scene);
  // Run wallet, run controller and stage manager, with their stage listeners.
  if (def.stageLoop) out.runLoop = PlaceRunLoop(scene, stats, *out.spawner.Get(), def.runLoop);
  // The unlocked ultra weapons, placed on the manager's first frame.
  out.ultraWeapons = &PlaceUltraWeapons(scene, *out.spawner.Get());

  // Stage announcement -> tower's care package. The run controller's other listeners (stage
  // manager, stage text, run wallet) are to be wired before this one, the in-run upgrade panel's after.
  auto& wiring = scene.CreateObject("TowerWiring");
  Wire(wiring, GameEvent::Get(scene.GetEngine(), "onStageNumIncreased"), out.tower.Get(),
       &CharacterDefense::OnStageIncreased);
  return out;
}
