/*
 * Puts the weapon manager on its own object at the origin and wires the fog event to the spawner.
 */
#include "ultra/UltraWeaponScene.h"

#include "battle/EnemySpawner.h"
#include "core/EventWiring.h"
#include "core/GameEvent.h"

CharacterUltraWeaponManager& PlaceUltraWeapons(engine::Scene& scene, EnemySpawner& spawner,
                                               CharacterUltraWeaponManager::Def def) {
  auto& root = scene.CreateObject("CharacterUltraWeaponManager");
  root.SetPosition({0.0f, 0.0f});
  auto& manager = root.AddComponent<CharacterUltraWeaponManager>(std::move(def));
  // The fog template fetches the event by this same name, so both strings must match.
  Wire(root, GameEvent::Get(scene.GetEngine(), "onDecayingFogAction"), &spawner, &EnemySpawner::SetDecayingFog);
  return manager;
}
