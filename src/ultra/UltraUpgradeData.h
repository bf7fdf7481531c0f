#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/event/Box.h"
#include "engine/save/OrderedMap.h"
#include "engine/save/SaveCodec.h"
#include "ultra/SOUltraWeaponData.h"

// The saved state of one unlocked ultra weapon: its id and the levels of its three stats. Passed by
// reference as the payload of onUltraWeaponUnlocked, so the screen's row holds the live record.
class UltraUpgradeData : public engine::Boxable {
 public:
  std::string upgradeID;
  std::array<int32_t, 3> upgradeLevels{1, 1, 1};
  std::shared_ptr<SOUltraWeaponData> connectedUltraWeaponData;  // re-attached from the database on load

  UltraUpgradeData() = default;  // a stored record read back
  explicit UltraUpgradeData(std::shared_ptr<SOUltraWeaponData> ultraWeaponData);

  void SetConnectedUltraWeaponData(std::shared_ptr<SOUltraWeaponData> ultraWeaponData) {
    connectedUltraWeaponData = std::move(ultraWeaponData);
  }
  // One level up on stat 0, 1 or 2 (any other index does nothing), then the three levels are saved.
  // Charges nothing: PlayerUpgradesManager::PurchaseUltraUpgradeLevel tests and takes the cores.
  void LevelUpgrade(int upgradeIndex);
  // The levels from upgradeID + "-upgrade-levels"; {1, 1, 1} when the key is missing (not written).
  void LoadUpgradeLevels();

  // Current value of stat `index` from the attached asset; 0 when the asset or the stat is missing.
  float GetValue(int index) const;
  // Core price of stat `index`'s next level; -1 when the asset or the stat is missing.
  int32_t GetCoreCost(int index) const;
};

// Save key of a weapon's three stat levels.
std::string UltraUpgradeLevelsKey(const std::string& upgradeID);

// "unlocked-ultra-weapons": the unlocked weapons' records by ultraID, in unlock order.
inline constexpr const char* kUnlockedUltraWeaponsKey = "unlocked-ultra-weapons";
using StoredUltraWeapons = engine::OrderedMap<std::string, UltraUpgradeData>;

// Stored as the members "upgradeID" and "upgradeLevels" in that order. Only "upgradeID" is needed to
// read a record back: the levels key is the one source of the levels.
template <>
struct engine::SaveCodec<UltraUpgradeData> {
  static const char* TypeName() { return "UltraUpgradeData"; }
  static nlohmann::ordered_json Encode(const UltraUpgradeData& data);
  static bool Decode(const nlohmann::ordered_json& json, UltraUpgradeData& out);
};
