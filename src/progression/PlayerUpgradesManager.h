#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/save/OrderedMap.h"
#include "progression/SOUpgradeDatabase.h"
#include "progression/UpgradeGameplayData.h"

// The permanent upgrade levels of the profile: one record per upgrade, loaded from
// "player-upgrade-" + id (default: the upgrade's baseLevel, not written back). A profile manager on
// the profile root; created after the research levels are loaded, since the first prices read them.
class PlayerUpgradesManager : public engine::Component {
 public:
  struct Def {
    // Null: the game's database from the asset registry.
    std::shared_ptr<SOUpgradeDatabase> upgradeDatabase;
  };
  PlayerUpgradesManager() = default;
  explicit PlayerUpgradesManager(Def def) : upgradeDatabase(std::move(def.upgradeDatabase)) {}

  std::shared_ptr<SOUpgradeDatabase> upgradeDatabase;
  engine::OrderedMap<std::string, std::shared_ptr<UpgradeGameplayData>> allPlayerUpgradeData;

  // The permanent record of that id, or null when the database has no such upgrade.
  std::shared_ptr<UpgradeGameplayData> GetUpgradeData(std::string_view id) const;
  // A free permanent level (no caller in the game yet): raised, saved and repriced like a bought one.
  void AdDirectUpgrade(std::string_view id);

  // The permanent records of the live profile root (PlayerManager::instance), or null.
  static PlayerUpgradesManager* OfProfile();

 protected:
  void OnCreate() override;

 private:
  void BuildRecords();
};
