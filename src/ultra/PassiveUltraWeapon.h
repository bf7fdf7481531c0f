#pragma once
#include "ultra/UltraWeaponGameplayPrefab.h"

// A weapon that switches a minion perk on for the whole run: when placed and again on its first
// frame, with the same values, so the second act changes nothing.
class PassiveUltraWeapon : public UltraWeaponGameplayPrefab {
 protected:
  void OnFirstFrame() final { UseAction(); }
};

// Some minions carry a charge that leaps to further enemies: chance, damage factor, hops (whole).
class ChainLightningMinionUltraWeapon : public PassiveUltraWeapon {
 public:
  void UseAction() override;
};

// Some minions are born golden: chance, coin bonus, ruby bonus of the enemies they hit.
class GoldenMinionUltraWeapon : public PassiveUltraWeapon {
 public:
  void UseAction() override;
};

// A fallen enemy may rise as a minion: chance, damage and hit-point factors of the enemy's own.
class NecromancyUltraWeapon : public PassiveUltraWeapon {
 public:
  void UseAction() override;
};
