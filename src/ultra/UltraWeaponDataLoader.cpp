#include "ultra/UltraWeaponDataLoader.h"

#include <cmath>
#include <map>
#include <set>

#include "engine/platform/Log.h"

namespace {

// Levels the rules look at: far past what the prices let a player reach in practice.
constexpr int kCheckedLevels = 50;

// Passive kinds whose first stat is a chance, given as a fraction of 1.
const std::set<std::string> kChanceFirstKinds = {"GoldenMinionUltraWeapon", "ChainLightningMinionUltraWeapon",
                                                 "NecromancyUltraWeapon"};

UltraWeaponUpgrade ReadUpgrade(const engine::DataNode& u) {
  UltraWeaponUpgrade upgrade;
  upgrade.upgradeName = u["upgradeName"].String();
  upgrade.upgradeBaseValue = u["upgradeBaseValue"].Float();
  upgrade.upgradeValueIncreasePerLvl = u["upgradeValueIncreasePerLvl"].Float();
  upgrade.upgradeBaseCost = u["upgradeBaseCost"].Float();
  upgrade.upgradeCostIncreasePerLvl = u["upgradeCostIncreasePerLvl"].Float();
  upgrade.upgradeCostIncreaseFactor = u["upgradeCostIncreaseFactor"].Float();
  upgrade.upgradeDisplayType =
      static_cast<UpgradeDisplayType>(u["upgradeDisplayType"].Enum({"Decimal", "Percentage"}));
  return upgrade;
}

}  // namespace

std::shared_ptr<SOUltraWeaponDatabase> LoadUltraWeaponData(engine::AssetRegistry& assets,
                                                           const engine::DataFile& file) {
  const engine::DataNode root = file.Root();
  auto database = std::make_shared<SOUltraWeaponDatabase>();
  database->id = SOUltraWeaponDatabase::kAssetId;
  std::set<std::string> ids;
  for (const engine::DataNode& w : root["allUltraWeapons"].Items()) {
    auto weapon = std::make_shared<SOUltraWeaponData>();
    weapon->ultraID = w["ultraID"].String();
    if (weapon->ultraID.empty()) w["ultraID"].Fail("a non-empty id");
    // The id keys the saved dictionary and the levels key, so it can stand only once.
    if (!ids.insert(weapon->ultraID).second) w["ultraID"].Fail("an id not used by another weapon");
    weapon->id = weapon->ultraID;
    weapon->weaponName = w["weaponName"].String();
    weapon->weaponDesc = w.Get("weaponDesc", "");
    weapon->weaponIconSprite = w["weaponIconSprite"].String();
    weapon->gameplayPrefab = w["gameplayPrefab"].String();
    for (const engine::DataNode& u : w["upgradeWeaponUpgrades"].Items())
      weapon->upgradeWeaponUpgrades.push_back(ReadUpgrade(u));
    database->allUltraWeapons.push_back(std::move(weapon));
  }
  // Register only once the whole file has read cleanly.
  for (const auto& weapon : database->allUltraWeapons) assets.Add(weapon);
  assets.Add(database);
  for (const std::string& problem : CheckUltraWeaponRules(*database))
    engine::Log::PrintError(file.Name() + ": " + problem);
  return database;
}

std::shared_ptr<SOUltraWeaponDatabase> LoadUltraWeaponData(engine::AssetRegistry& assets,
                                                           const std::string& dataDir) {
  return LoadUltraWeaponData(assets, engine::DataFile::Load(dataDir, kUltraWeaponDataFile));
}

const std::vector<std::string>& UltraWeaponKinds() {
  static const std::vector<std::string> kinds = {
      "GoldenMinionUltraWeapon", "ChainLightningMinionUltraWeapon", "NecromancyUltraWeapon",
      "BlackholeUltraWeapon",    "DecayingFogUltraWeapon",          "HitManUltraWeapon",
      "MegaMinionUltraWeapon",   "SuperFactoryUltraWeapon",
  };
  return kinds;
}

std::vector<std::string> CheckUltraWeaponRules(const SOUltraWeaponDatabase& database) {
  std::vector<std::string> problems;
  auto problem = [&](std::string text) { problems.push_back(std::move(text)); };

  std::map<std::string, int> kindCount;
  std::map<std::string, int> idCount;
  for (const auto& weapon : database.allUltraWeapons) {
    if (!weapon) continue;
    const std::string who = "ultra weapon " + weapon->ultraID;
    ++idCount[weapon->ultraID];
    ++kindCount[weapon->gameplayPrefab];
    if (weapon->weaponName.empty()) problem(who + " has no name");
    if (weapon->weaponDesc.empty()) problem(who + " has no description");
    if (weapon->weaponIconSprite.empty()) problem(who + " has no icon");
    if (weapon->upgradeWeaponUpgrades.size() < 3)
      problem(who + " has " + std::to_string(weapon->upgradeWeaponUpgrades.size()) +
              " stats; its in-run weapon reads three");
    for (size_t i = 0; i < weapon->upgradeWeaponUpgrades.size(); ++i) {
      const UltraWeaponUpgrade& stat = weapon->upgradeWeaponUpgrades[i];
      const std::string where = who + " stat " + std::to_string(i) + " (" + stat.upgradeName + ")";
      if (stat.upgradeName.empty()) problem(where + " has no name");
      if (!std::isfinite(stat.upgradeBaseValue) || !std::isfinite(stat.upgradeValueIncreasePerLvl))
        problem(where + " has a value that is not a finite number");
      if (!(stat.upgradeCostIncreaseFactor >= 1.0f) || !std::isfinite(stat.upgradeCostIncreaseFactor))
        problem(where + " price growth factor must be 1 or more");
      if (!(stat.upgradeCostIncreasePerLvl >= 0.0f)) problem(where + " price must not fall per level");
      if (stat.GetCoreCost(1) <= 0) problem(where + " is free at level 1");
      // Counts, durations, cooldowns and factors all break a run at 0 or below (a cooldown of 0
      // fires every frame).
      for (int level = 1; level <= kCheckedLevels; ++level) {
        if (!(stat.GetValueAtLevel(level) > 0.0f)) {
          problem(where + " falls to " + std::to_string(stat.GetValueAtLevel(level)) + " at level " +
                  std::to_string(level) + "; it must stay above 0");
          break;
        }
        if (stat.GetCoreCost(level + 1) < stat.GetCoreCost(level)) {
          problem(where + " is cheaper at level " + std::to_string(level + 1) + " than at level " +
                  std::to_string(level));
          break;
        }
      }
    }
    if (kChanceFirstKinds.count(weapon->gameplayPrefab) && !weapon->upgradeWeaponUpgrades.empty()) {
      const UltraWeaponUpgrade& chance = weapon->upgradeWeaponUpgrades[0];
      if (chance.GetValueAtLevel(kCheckedLevels) > 1.0f)
        problem(who + " chance passes 1 (every minion) before level " + std::to_string(kCheckedLevels) +
                "; chances are fractions of 1");
      if (chance.upgradeDisplayType != UpgradeDisplayType::Percentage)
        problem(who + " chance is a fraction of 1 and must be shown as Percentage");
    }
    // Hops are the whole part of the third value.
    if (weapon->gameplayPrefab == "ChainLightningMinionUltraWeapon" && weapon->upgradeWeaponUpgrades.size() >= 3 &&
        weapon->upgradeWeaponUpgrades[2].GetValueAtLevel(1) < 1.0f)
      problem(who + " makes no hop at level 1; its third value needs a whole part of 1 or more");
  }
  for (const auto& [id, count] : idCount)
    if (count > 1) problem("ultra weapon id " + id + " appears " + std::to_string(count) + " times");
  const std::set<std::string> known(UltraWeaponKinds().begin(), UltraWeaponKinds().end());
  for (const std::string& kind : UltraWeaponKinds()) {
    auto it = kindCount.find(kind);
    if (it == kindCount.end()) problem("no ultra weapon places " + kind);
    else if (it->second > 1) problem(std::to_string(it->second) + " ultra weapons place " + kind);
  }
  for (const auto& [kind, count] : kindCount)
    if (!known.count(kind)) problem("gameplayPrefab \"" + kind + "\" is not an in-run weapon kind");
  return problems;
}
