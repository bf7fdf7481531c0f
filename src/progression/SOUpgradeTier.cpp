/*
 * Keeps a tier's unlock flag in step with the save store and searches the tier for an upgrade.
 */
#include "progression/SOUpgradeTier.h"

#include "engine/core/Engine.h"
#include "engine/save/SaveStore.h"

// With nothing stored, false replaces even a true from the data.
void SOUpgradeTier::LoadTier() { isUnlocked = engine::Engine::Current().save().Load<bool>(UnlockKey(), false); }

void SOUpgradeTier::UnlockTier() {
  isUnlocked = true;
  engine::Engine::Current().save().Save<bool>(UnlockKey(), true);
}

std::shared_ptr<SOUpgrades> SOUpgradeTier::GetUpgrade(std::string_view id) const {
  std::shared_ptr<SOUpgrades> found;
  for (const auto& upgrade : allUpgrades)
    if (upgrade && upgrade->upgradeID == id) found = upgrade;
  return found;
}
