#pragma once
#include <string>
#include <vector>

#include "engine/data/AssetRegistry.h"
#include "ultra/UltraWeaponUpgrade.h"

// One ultra weapon: what the screens show and the three stats the run's copy is given. Registered
// under its ultraID.
class SOUltraWeaponData : public engine::Asset {
 public:
  std::string ultraID;           // key in "unlocked-ultra-weapons" and stem of its levels key
  std::string weaponName;
  std::string weaponDesc;
  std::string weaponIconSprite;  // sprite id in the sprite sheet
  // Entries 0, 1 and 2 are the first, second and third stat; good data has at least three.
  std::vector<UltraWeaponUpgrade> upgradeWeaponUpgrades;
  // Name of the object template placed in a run; it carries one in-run weapon component.
  std::string gameplayPrefab;

  // The stat at that position, or null when the data has fewer.
  const UltraWeaponUpgrade* Upgrade(int index) const;
};
