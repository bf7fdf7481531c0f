#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/data/AssetRegistry.h"
#include "ultra/SOUltraWeaponData.h"

// Every ultra weapon in the designers' order, which is also the order the unlock offer draws from.
class SOUltraWeaponDatabase : public engine::Asset {
 public:
  // Registry id of the game's database (data/ultra_weapons.json).
  static constexpr const char* kAssetId = "UltraWeaponDatabase";

  std::vector<std::shared_ptr<SOUltraWeaponData>> allUltraWeapons;

  // The first weapon with exactly that id, or null.
  std::shared_ptr<SOUltraWeaponData> GetUltraWeaponByID(std::string_view id) const;

  // The game's database in the current engine's registry, or null before the data is loaded.
  static std::shared_ptr<SOUltraWeaponDatabase> Loaded();
};
