/*
 * Hands the three stat values of each perk weapon to the army's manager; while there is no
 * manager, a call does nothing.
 */
#include "ultra/PassiveUltraWeapon.h"

#include "battle/CharacterMinionManager.h"
#include "engine/math/Numeric.h"

void ChainLightningMinionUltraWeapon::UseAction() {
  // The hop count loses its fraction, so a third value of 2.9 gives 2 hops.
  if (CharacterMinionManager* army = CharacterMinionManager::instance.Get())
    army->EnableChainLightningMinions(upgradeOneValue(), upgradeTwoValue(), engine::TruncToInt(upgradeThreeValue()));
}

void GoldenMinionUltraWeapon::UseAction() {
  if (CharacterMinionManager* army = CharacterMinionManager::instance.Get())
    army->EnableGoldenMinions(upgradeOneValue(), upgradeTwoValue(), upgradeThreeValue());
}

void NecromancyUltraWeapon::UseAction() {
  if (CharacterMinionManager* army = CharacterMinionManager::instance.Get())
    army->EnableNecromancyMinions(upgradeOneValue(), upgradeTwoValue(), upgradeThreeValue());
}
