#pragma once
// Small ultra weapon data sets built in code for the weapon model and screen tests.
#include <memory>
#include <string>

#include "ultra/SOUltraWeaponDatabase.h"

namespace ultra_test {

// Weapons "W1".."Wn" ("Weapon 1".., star icon), stats Power, Reach and Speed, each worth 1 + 0.5 x L
// and priced 10 + 5 x 1.5^L x L (17, 32, 60, ...).
inline std::shared_ptr<SOUltraWeaponDatabase> MadeDatabase(int weapons) {
  auto database = std::make_shared<SOUltraWeaponDatabase>();
  database->id = SOUltraWeaponDatabase::kAssetId;
  for (int i = 1; i <= weapons; ++i) {
    auto weapon = std::make_shared<SOUltraWeaponData>();
    weapon->ultraID = weapon->id = "W" + std::to_string(i);
    weapon->weaponName = "Weapon " + std::to_string(i);
    weapon->weaponIconSprite = "star";
    for (const char* stat : {"Power", "Reach", "Speed"})
      weapon->upgradeWeaponUpgrades.push_back({.upgradeName = stat,
                                               .upgradeBaseValue = 1.0f,
                                               .upgradeValueIncreasePerLvl = 0.5f,
                                               .upgradeBaseCost = 10.0f,
                                               .upgradeCostIncreasePerLvl = 5.0f,
                                               .upgradeCostIncreaseFactor = 1.5f});
    database->allUltraWeapons.push_back(weapon);
  }
  return database;
}

}  // namespace ultra_test
