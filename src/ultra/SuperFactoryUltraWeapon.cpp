/*
 * Puts three multipliers on the shared upgrade objects and takes them off again when the delayed
 * call fires. An upgrade or particle effect that is not set is skipped.
 */
#include "ultra/SuperFactoryUltraWeapon.h"

#include "battle/CharacterStats.h"

namespace {

void RecomputeRunValues() {
  if (CharacterStats* stats = CharacterStats::instance.Get()) stats->SetSuperFactoryStats();
}

}  // namespace

void SuperFactoryUltraWeapon::UseAction() {
  if (spawnRateUpgrade) spawnRateUpgrade->AddBuffMultiplier(upgradeOneValue());
  if (coinRateUpgrade) coinRateUpgrade->AddBuffMultiplier(upgradeTwoValue());
  if (rubyRateUpgrade) rubyRateUpgrade->AddBuffMultiplier(upgradeThreeValue());
  if (auto* particles = superFactoryScreenParticles.Get()) particles->Play();
  // Comes after the multipliers change, so that the run's stats are set with them in place.
  RecomputeRunValues();
  Invoke("AfterSuperFactory", kBoostSeconds, [this] { AfterSuperFactory(); });
}

void SuperFactoryUltraWeapon::AfterSuperFactory() {
  canLowerCooldown = true;
  // Takes off the same values that UseAction put on, so the stats must not change while the boost
  // runs.
  if (spawnRateUpgrade) spawnRateUpgrade->RemoveBuffMultiplier(upgradeOneValue());
  if (coinRateUpgrade) coinRateUpgrade->RemoveBuffMultiplier(upgradeTwoValue());
  if (rubyRateUpgrade) rubyRateUpgrade->RemoveBuffMultiplier(upgradeThreeValue());
  if (auto* particles = superFactoryScreenParticles.Get()) particles->Stop();
  RecomputeRunValues();
}
