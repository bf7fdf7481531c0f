/*
 * Builds one shared record per upgrade id from the database and the save when the component is
 * created, then serves the records by id. Without a database the map stays empty, so lookups give
 * null and a direct upgrade does nothing.
 */
#include "progression/PlayerUpgradesManager.h"

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/save/SaveStore.h"
#include "profile/PlayerManager.h"

PlayerUpgradesManager* PlayerUpgradesManager::OfProfile() {
  // Null while no profile root is live, so callers must test the result.
  PlayerManager* profile = PlayerManager::instance.Get();
  return profile ? profile->playerUpgradesManager.Get() : nullptr;
}

void PlayerUpgradesManager::OnCreate() {
  BuildRecords();
  // Last: the ultra weapons (PlayerUpgradesManagerUltra.cpp).
  LoadUltraWeapons();
}

void PlayerUpgradesManager::BuildRecords() {
  if (!upgradeDatabase) upgradeDatabase = SOUpgradeDatabase::Loaded();
  if (!upgradeDatabase) {
    engine::Log::PrintError("PlayerUpgradesManager: no upgrade database loaded");
    return;
  }
  auto& save = GetEngine().save();
  for (const auto& upgrade : upgradeDatabase->GetAllUpgrades()) {
    auto record = std::make_shared<UpgradeGameplayData>(upgrade);
    record->level =
        save.LoadInRange<int32_t>(PlayerUpgradeKey(upgrade->upgradeID), upgrade->baseLevel, 0, upgrade->GetMaxRubyLevel());
    // Comes after the level is set; the research levels must be loaded by now too.
    record->SetRubyStats();
    // Ids are unique in good data; a repeat keeps the first record.
    if (!allPlayerUpgradeData.try_emplace(upgrade->upgradeID, std::move(record)).second)
      engine::Log::PrintError("PlayerUpgradesManager: upgrade id " + upgrade->upgradeID +
                              " repeats; later copy ignored");
  }
}

std::shared_ptr<UpgradeGameplayData> PlayerUpgradesManager::GetUpgradeData(std::string_view id) const {
  auto it = allPlayerUpgradeData.find(std::string(id));
  return it == allPlayerUpgradeData.end() ? nullptr : it->second;
}

void PlayerUpgradesManager::AdDirectUpgrade(std::string_view id) {
  // The record raises and saves its own level; an unknown id is ignored without a log line.
  if (auto record = GetUpgradeData(id)) record->LevelUpRubyLevel();
}
