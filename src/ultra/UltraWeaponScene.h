#pragma once
#include "engine/core/Scene.h"
#include "ultra/CharacterUltraWeaponManager.h"

class EnemySpawner;

// Places the run's weapon manager on the battle field, with the fog weapon's event wired to the
// enemy spawner's fog response.
CharacterUltraWeaponManager& PlaceUltraWeapons(engine::Scene& scene, EnemySpawner& spawner,
                                               CharacterUltraWeaponManager::Def def = {});
