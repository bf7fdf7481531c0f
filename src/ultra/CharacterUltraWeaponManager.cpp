/*
 * Turns the unlocked weapon records into weapon objects under this component's own object. The
 * records come from the constructor's Def or else from the profile, and each one passes through
 * PlaceWeapon, which logs and skips a weapon it can't place so that the rest still appear.
 */
#include "ultra/CharacterUltraWeaponManager.h"

#include "engine/core/Engine.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/platform/Log.h"
#include "progression/PlayerUpgradesManager.h"
#include "ultra/PassiveUltraWeapon.h"

CharacterUltraWeaponManager::CharacterUltraWeaponManager(Def def)
    : ultraWeaponDatabase(std::move(def.ultraWeaponDatabase)), unlockedWeapons_(std::move(def.unlockedWeapons)) {}

void CharacterUltraWeaponManager::OnFirstFrame() {
  if (!ultraWeaponDatabase) ultraWeaponDatabase = SOUltraWeaponDatabase::Loaded();
  const UnlockedWeapons* unlocked = nullptr;
  // A set but empty map counts as given, so it places nothing rather than falling back to the
  // profile.
  if (unlockedWeapons_) {
    unlocked = &*unlockedWeapons_;
  } else if (const PlayerUpgradesManager* profile = PlayerUpgradesManager::OfProfile()) {
    unlocked = &profile->unlockedUltraData;
  }
  if (!unlocked) return;
  for (const auto& [ultraID, record] : *unlocked)
    if (record) PlaceWeapon(ultraID, *record);
}

void CharacterUltraWeaponManager::PlaceWeapon(const std::string& ultraID, const UltraUpgradeData& record) {
  const auto weapon = ultraWeaponDatabase ? ultraWeaponDatabase->GetUltraWeaponByID(ultraID) : nullptr;
  if (!weapon) {
    engine::Log::PrintWarning("CharacterUltraWeaponManager: no ultra weapon " + ultraID + " in the data; not placed");
    return;
  }
  auto& templates = engine::TemplateRegistry::Of(GetEngine());
  if (!templates.Has(weapon->gameplayPrefab)) {
    engine::Log::PrintError("CharacterUltraWeaponManager: " + ultraID + " names no weapon template \"" +
                            weapon->gameplayPrefab + "\"");
    return;
  }
  engine::GameObject& copy = templates.Instantiate(weapon->gameplayPrefab, &gameObject());
  auto* placed = copy.GetComponent<UltraWeaponGameplayPrefab>();
  if (!placed) {
    engine::Log::PrintError("CharacterUltraWeaponManager: template \"" + weapon->gameplayPrefab +
                            "\" carries no ultra weapon");
    // The copy is already a child of this object, so it must be removed or it would stay in the
    // battle.
    GetEngine().Destroy(copy);
    return;
  }
  // A stat the weapon doesn't define keeps the value 0.
  float values[3] = {0.0f, 0.0f, 0.0f};
  for (int i = 0; i < 3; ++i)
    if (const UltraWeaponUpgrade* stat = weapon->Upgrade(i))
      values[i] = stat->GetValueAtLevel(record.upgradeLevels[static_cast<size_t>(i)]);
  placed->SetValues(values[0], values[1], values[2]);
  placedWeapons.emplace_back(placed);
  // Comes after SetValues, so a passive weapon acts with its values already in place.
  if (auto* passive = dynamic_cast<PassiveUltraWeapon*>(placed)) passive->UseAction();
}
