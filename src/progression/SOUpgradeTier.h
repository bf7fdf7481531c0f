#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/AssetRegistry.h"
#include "progression/SOUpgrades.h"

// One named tier of upgrades. Its name is the panel title, the feature switch the battle asks about
// ("Orb Shot", ...) and the stem of its unlock key.
class SOUpgradeTier : public engine::Asset {
 public:
  std::string tierName;
  std::vector<std::shared_ptr<SOUpgrades>> allUpgrades;  // row order
  int32_t rubyCost = 0;                                  // 0 or less: shown open in the workshop without being unlocked
  bool isUnlocked = false;                               // run-time; holds the data's value until LoadTier runs
  // False for a tier of upgrades nothing reads yet: it keeps their run-stat slots and any stored
  // levels, but neither the workshop nor the in-run panel offers it.
  bool forSale = true;

  std::string UnlockKey() const { return tierName + "-is-unlocked"; }
  void LoadTier();
  void UnlockTier();
  // The last upgrade of the tier with that id, or null.
  std::shared_ptr<SOUpgrades> GetUpgrade(std::string_view id) const;
  const std::vector<std::shared_ptr<SOUpgrades>>& GetAllUpgrades() const { return allUpgrades; }
};
