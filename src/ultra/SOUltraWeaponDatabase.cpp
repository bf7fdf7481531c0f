/*
 * Finds the database in the engine's registry, and a weapon in it by a linear search that skips
 * null entries; both answer null on a miss.
 */
#include "ultra/SOUltraWeaponDatabase.h"

#include "engine/core/Engine.h"

std::shared_ptr<SOUltraWeaponData> SOUltraWeaponDatabase::GetUltraWeaponByID(std::string_view id) const {
  for (const auto& weapon : allUltraWeapons)
    if (weapon && weapon->ultraID == id) return weapon;
  return nullptr;
}

std::shared_ptr<SOUltraWeaponDatabase> SOUltraWeaponDatabase::Loaded() {
  auto* engine = engine::Engine::CurrentOrNull();
  return engine ? engine->assets().Find<SOUltraWeaponDatabase>(kAssetId) : nullptr;
}
