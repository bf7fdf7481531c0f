#pragma once
#include <memory>

#include "engine/core/Object.h"
#include "engine/render/ParticleEffect.h"
#include "progression/SOUpgrades.h"
#include "ultra/CooldownUltraWeapon.h"

// Boosts the factory for 30 scaled seconds: the three values multiply minion spawn rate, coin gain
// and ruby gain (the third is also the cooldown while the template sets none).
class SuperFactoryUltraWeapon : public CooldownUltraWeapon {
 public:
  static constexpr float kBoostSeconds = 30.0f;

  std::shared_ptr<SOUpgrades> spawnRateUpgrade;
  std::shared_ptr<SOUpgrades> coinRateUpgrade;
  std::shared_ptr<SOUpgrades> rubyRateUpgrade;
  engine::Ref<engine::ParticleEffect> superFactoryScreenParticles;

  void UseAction() override;
  void AfterSuperFactory();
};
