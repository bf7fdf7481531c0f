#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/save/OrderedMap.h"
#include "ultra/SOUltraWeaponDatabase.h"
#include "ultra/UltraUpgradeData.h"
#include "ultra/UltraWeaponGameplayPrefab.h"

// Places the player's unlocked ultra weapons in the battle: on its first frame, one copy of each
// weapon's template as its child, given the values of the three stats at their saved levels. A
// passive weapon acts at once; a cooldown weapon fires on its own first frame update.
class CharacterUltraWeaponManager : public engine::Component {
 public:
  using UnlockedWeapons = engine::OrderedMap<std::string, std::shared_ptr<UltraUpgradeData>>;
  struct Def {
    std::shared_ptr<SOUltraWeaponDatabase> ultraWeaponDatabase;  // null: the game's loaded database
    std::optional<UnlockedWeapons> unlockedWeapons;              // unset: the profile's unlocked weapons
  };
  CharacterUltraWeaponManager() : CharacterUltraWeaponManager(Def{}) {}
  explicit CharacterUltraWeaponManager(Def def);

  std::shared_ptr<SOUltraWeaponDatabase> ultraWeaponDatabase;
  // The weapons placed, in the order of the unlocked records.
  std::vector<engine::Ref<UltraWeaponGameplayPrefab>> placedWeapons;

 protected:
  void OnFirstFrame() override;

 private:
  void PlaceWeapon(const std::string& ultraID, const UltraUpgradeData& record);

  std::optional<UnlockedWeapons> unlockedWeapons_;
};
