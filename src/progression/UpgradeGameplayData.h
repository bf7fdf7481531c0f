#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/event/Delegate.h"
#include "engine/save/OrderedMap.h"
#include "engine/save/SaveCodec.h"
#include "progression/SOUpgrades.h"

// One upgrade's live record, in two roles: a permanent record (level = permanent level, currCost =
// ruby price of the next level) held by PlayerUpgradesManager, and a run record (level = run level,
// currCost = coin price, finalStat = value at run level plus permanent level) held by CharacterStats.
class UpgradeGameplayData {
 public:
  int32_t level = 0;
  int32_t currCost = 0;
  float finalStat = 0.0f;
  std::shared_ptr<SOUpgrades> connectedTowerUpgrade;
  engine::Delegate<std::string> onUpgradedEvent;  // raised by SetStats with "Fired"

  UpgradeGameplayData() = default;  // a stored record read back (only its level is used)
  explicit UpgradeGameplayData(std::shared_ptr<SOUpgrades> towerUpgrade)
      : connectedTowerUpgrade(std::move(towerUpgrade)) {}

  // Run record: value at level + the permanent level of the same id (when a profile exists), coin
  // price at the run level alone.
  void SetStats();
  // Permanent record: value and ruby price at this level.
  void SetRubyStats();
  // Permanent record: one level up, saved under "player-upgrade-" + id, then SetRubyStats. The
  // caller has already taken the rubies.
  void LevelUpRubyLevel();
  // Run record's value text (run level plus permanent level).
  std::string GetStatString() const;
  // The workshop's value text: what a fresh run starts with at the permanent level, an arrow, and
  // the same after one more permanent level.
  std::string GetHomeStatString() const;

  const std::string& UpgradeID() const;
};

// Save key of a permanent level.
std::string PlayerUpgradeKey(const std::string& upgradeID);

// The stored form of a run's levels: "mid-run-upgrade-levels".
inline constexpr const char* kMidRunUpgradeLevelsKey = "mid-run-upgrade-levels";
using StoredUpgradeLevels = engine::OrderedMap<std::string, UpgradeGameplayData>;

// Stored as {"upgradeID", "level", "currCost", "finalStat"}; only "level" is required to read one.
template <>
struct engine::SaveCodec<UpgradeGameplayData> {
  static const char* TypeName() { return "UpgradeGameplayData"; }
  static nlohmann::ordered_json Encode(const UpgradeGameplayData& data);
  static void EncodeText(const UpgradeGameplayData& data, std::string& out);
  static bool Decode(const nlohmann::ordered_json& json, UpgradeGameplayData& out);
};
