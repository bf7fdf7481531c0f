/*
 * Builds the minion template and places the army that spawns from it. PlaceMinionArmy hands
 * MakeMinion over as a function, so minions are made later, on demand, while the spawn point,
 * stats and event are wired at once. MinionBody is kept apart so that other minion kinds can share
 * the same circle, layer and sprite.
 */
#include "battle/MinionArmyScene.h"

#include "battle/BattleLayers.h"
#include "battle/CharacterMinionManager.h"
#include "battle/CharacterStats.h"
#include "battle/CharacterUnit.h"
#include "battle/GameplayScene.h"
#include "battle/UnitBody.h"
#include "core/GameEvent.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Makes a child effect that loops once started but does not start when its object is switched on,
// so an ordinary minion shows none of the special looks.
engine::ParticleEffect& LoopingEffect(engine::Scene& scene, engine::GameObject& parent, const char* name,
                                      engine::Color color) {
  engine::ParticleEffectDef def;
  def.loop = true;
  def.playOnEnable = false;
  def.color = color;
  def.count = 6;
  def.size = 0.5f;
  return scene.CreateObject(name, &parent).AddComponent<engine::ParticleEffect>(def);
}

}  // namespace

UnitBodyDef MinionBody(const char* name, engine::GameObject* parent, int sortingOrder) {
  return {.name = name,
          .parent = parent,
          .radius = gameplay_field::kMinionRadius,
          .layer = BattleLayers::Minion,
          .sprite = "minion",
          .sortingOrder = sortingOrder};
}

engine::GameObject& MakeMinion(engine::Scene& scene) {
  // Sorting order 11 puts the body just in front of the golden glow, which is drawn at 10.
  auto& unit = MakeUnitBody<CharacterUnit>(scene, MinionBody("CharacterUnit", nullptr, 11));
  engine::GameObject& root = unit.gameObject();
  // The equipped skin brings the damaged looks.
  unit.unitHP.Get()->SetUnitSpriteList({"minion", "minion", "minion"});
  auto& chain = LoopingEffect(scene, root, "ChainLightning", {0.6f, 0.8f, 1.0f, 1.0f});
  // Here the whole object is switched off; the two effects below stay active and merely do not
  // play.
  chain.gameObject().SetActive(false);
  unit._chainLightningParticles = &chain;
  unit._goldenMinionParticles = &LoopingEffect(scene, root, "GoldenParticles", {1.0f, 0.85f, 0.2f, 1.0f});
  unit._necromancyParticles = &LoopingEffect(scene, root, "NecromancyParticles", {0.2f, 1.0f, 0.3f, 1.0f});
  auto& glow = scene.CreateObject("GoldenGlow", &root)
                   .AddComponent<engine::SpriteRenderer>("glow", engine::Color{1.0f, 0.85f, 0.2f, 1.0f}, 10);
  // Only the renderer is disabled, so the glow's object stays active.
  glow.SetEnabled(false);
  unit._goldenMinionGlowOutline = &glow;
  return root;
}

CharacterMinionManager& PlaceMinionArmy(engine::Scene& scene, CharacterStats& stats, bool godModTesting) {
  auto& root = scene.CreateObject("CharacterMinionManager");
  root.SetPosition(gameplay_field::kMinionSpawnPos);
  auto& spawnPoint = scene.CreateObject("MinionSpawnPoint", &root);
  // The point sits exactly on the army's root at (0, -9.5). The tower's top edge is at -11 + 2 / 2
  // = -10, so minions of radius 0.3 appear just clear of it.
  spawnPoint.SetLocalPosition({});
  CharacterMinionManager::Def def;
  def.unitPrefab = MakeMinion;
  def.godModTesting = godModTesting;
  auto& army = root.AddComponent<CharacterMinionManager>(std::move(def));
  // These links are set after the component is built, so its constructor cannot read them.
  army.characterStats = &stats;
  army.spawnTransform = &spawnPoint;
  army.onMinionSpawned = GameEvent::Get(scene.GetEngine(), "onMinionSpawned");
  return army;
}
