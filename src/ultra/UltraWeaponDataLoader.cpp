/*
 * Turns the weapon JSON into shared assets and refuses a set that breaks the rules of play.
 * Loading runs in three stages: each entry is read and its id checked, CheckUltraWeaponRules
 * judges the finished database, and only then do the weapons and the database enter the registry.
 * The rule check works on the database passed in and collects problems instead of throwing, so it
 * can also run on a set built in code. UltraWeaponKinds is the list it holds the gameplayPrefab
 * names against.
 */
#include "ultra/UltraWeaponDataLoader.h"

#include <cmath>
#include <map>
#include <set>

#include "engine/render/SpriteSheet.h"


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
  // The position of the matched name is cast straight to the enum, so this list has to keep the
  // order of UpgradeDisplayType's enumerators.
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
    // Read with a default, unlike the fields around it: a missing text becomes empty and is
    // reported by the rule check with the other problems.
    weapon->weaponDesc = w.Get("weaponDesc", "");
    weapon->weaponIconSprite = w["weaponIconSprite"].String();
    // An empty icon name skips the sprite lookup and is reported later as a missing icon.
    if (!weapon->weaponIconSprite.empty()) engine::CheckSpriteId(assets, w["weaponIconSprite"]);
    weapon->gameplayPrefab = w["gameplayPrefab"].String();
    for (const engine::DataNode& u : w["upgradeWeaponUpgrades"].Items())
      weapon->upgradeWeaponUpgrades.push_back(ReadUpgrade(u));
    database->allUltraWeapons.push_back(std::move(weapon));
  }
  // A set that breaks a rule stops start-up like a malformed file; nothing is registered then.
  engine::FailOnProblems(file.Name(), CheckUltraWeaponRules(*database));
  // Registration comes last, after the steps that can reject the data, so a set that fails them
  // leaves no weapon behind in the registry.
  for (const auto& weapon : database->allUltraWeapons) assets.Add(weapon);
  assets.Add(database);
  return database;
}

std::shared_ptr<SOUltraWeaponDatabase> LoadUltraWeaponData(engine::AssetRegistry& assets,
                                                           const std::string& dataDir) {
  return LoadUltraWeaponData(assets, engine::DataFile::Load(dataDir, kUltraWeaponDataFile));
}

// Each name is also a template name in RegisterUltraWeaponTemplates; a kind added to one has to be
// added to the other. Since each kind must occur once and others are refused, a set that passes
// holds eight weapons.
const std::vector<std::string>& UltraWeaponKinds() {
  static const std::vector<std::string> kinds = {
      "GoldenMinionUltraWeapon", "ChainLightningMinionUltraWeapon", "NecromancyUltraWeapon",
      "BlackholeUltraWeapon",    "DecayingFogUltraWeapon",          "HitManUltraWeapon",
      "MegaMinionUltraWeapon",   "SuperFactoryUltraWeapon",
  };
  return kinds;
}

// Goes through the weapons one by one, counting kinds on the way, then compares the counts with
// the known kinds. A broken rule does not end the check, so one call reports problems across the
// whole set.
std::vector<std::string> CheckUltraWeaponRules(const SOUltraWeaponDatabase& database) {
  std::vector<std::string> problems;
  // One line per problem, led by the JSON path of the field it is about.
  auto problem = [&](const std::string& path, const std::string& text) {
    problems.push_back((path.empty() ? std::string("(root)") : path) + ": " + text);
  };

  std::map<std::string, int> kindCount;
  std::map<std::string, std::string> kindPath;  // where each kind is first placed
  std::map<std::string, int> idCount;
  for (size_t w = 0; w < database.allUltraWeapons.size(); ++w) {
    const auto& weapon = database.allUltraWeapons[w];
    // Null entries are skipped but still use up an index, so the paths match positions in the
    // list.
    if (!weapon) continue;
    const std::string at = "/allUltraWeapons/" + std::to_string(w);
    const std::string who = "ultra weapon " + weapon->ultraID;
    // The first use of an id is fine; the second reports 2 times, the third 3 times, each at its
    // own path.
    if (const int seen = ++idCount[weapon->ultraID]; seen > 1)
      problem(at + "/ultraID", "ultra weapon id " + weapon->ultraID + " appears " + std::to_string(seen) + " times");
    if (++kindCount[weapon->gameplayPrefab] > 1)
      problem(at + "/gameplayPrefab", "a second ultra weapon places " + weapon->gameplayPrefab);
    // emplace keeps the first path when a kind repeats.
    kindPath.emplace(weapon->gameplayPrefab, at + "/gameplayPrefab");
    if (weapon->weaponName.empty()) problem(at + "/weaponName", who + " has no name");
    if (weapon->weaponDesc.empty()) problem(at + "/weaponDesc", who + " has no description");
    if (weapon->weaponIconSprite.empty()) problem(at + "/weaponIconSprite", who + " has no icon");
    if (weapon->upgradeWeaponUpgrades.size() < 3)
      problem(at + "/upgradeWeaponUpgrades", who + " has " + std::to_string(weapon->upgradeWeaponUpgrades.size()) +
                                                 " stats; its in-run weapon reads three");
    for (size_t i = 0; i < weapon->upgradeWeaponUpgrades.size(); ++i) {
      const UltraWeaponUpgrade& stat = weapon->upgradeWeaponUpgrades[i];
      const std::string statAt = at + "/upgradeWeaponUpgrades/" + std::to_string(i) + "/";
      const std::string where = who + " stat " + std::to_string(i) + " (" + stat.upgradeName + ")";
      if (stat.upgradeName.empty()) problem(statAt + "upgradeName", where + " has no name");
      if (!std::isfinite(stat.upgradeBaseValue) || !std::isfinite(stat.upgradeValueIncreasePerLvl))
        problem(statAt + (std::isfinite(stat.upgradeBaseValue) ? "upgradeValueIncreasePerLvl" : "upgradeBaseValue"),
                where + " has a value that is not a finite number");
      // The test is negated so that NaN, for which the comparison is false, is reported too;
      // infinity needs the second test.
      if (!(stat.upgradeCostIncreaseFactor >= 1.0f) || !std::isfinite(stat.upgradeCostIncreaseFactor))
        problem(statAt + "upgradeCostIncreaseFactor", where + " price growth factor must be 1 or more");
      if (!(stat.upgradeCostIncreasePerLvl >= 0.0f))
        problem(statAt + "upgradeCostIncreasePerLvl", where + " price must not fall per level");
      if (stat.GetCoreCost(1) <= 0) problem(statAt + "upgradeBaseCost", where + " is free at level 1");
      // Counts, durations, cooldowns and factors all break a run at 0 or below (a cooldown of 0
      // fires every frame).
      for (int level = 1; level <= kCheckedLevels; ++level) {
        // Levels are tried from 1 to 50 and the loop stops at the first break, so a stat that
        // stays bad gives one line rather than fifty.
        if (!(stat.GetValueAtLevel(level) > 0.0f)) {
          problem(statAt + "upgradeValueIncreasePerLvl", where + " falls to " + std::to_string(stat.GetValueAtLevel(level)) + " at level " +
                  std::to_string(level) + "; it must stay above 0");
          break;
        }
        // An equal price passes; only a drop counts. At level 50 this also prices level 51.
        if (stat.GetCoreCost(level + 1) < stat.GetCoreCost(level)) {
          problem(statAt + "upgradeCostIncreasePerLvl", where + " is cheaper at level " + std::to_string(level + 1) + " than at level " +
                  std::to_string(level));
          break;
        }
      }
    }
    // The size test keeps the [0] below valid for a weapon without stats, which is already
    // reported above.
    if (kChanceFirstKinds.count(weapon->gameplayPrefab) && !weapon->upgradeWeaponUpgrades.empty()) {
      const UltraWeaponUpgrade& chance = weapon->upgradeWeaponUpgrades[0];
      const std::string chanceAt = at + "/upgradeWeaponUpgrades/0/";
      if (chance.GetValueAtLevel(kCheckedLevels) > 1.0f)
        problem(chanceAt + "upgradeValueIncreasePerLvl", who + " chance passes 1 (every minion) before level " + std::to_string(kCheckedLevels) +
                "; chances are fractions of 1");
      if (chance.upgradeDisplayType != UpgradeDisplayType::Percentage)
        problem(chanceAt + "upgradeDisplayType", who + " chance is a fraction of 1 and must be shown as Percentage");
    }
    // Hops are the whole part of the third value.
    if (weapon->gameplayPrefab == "ChainLightningMinionUltraWeapon" && weapon->upgradeWeaponUpgrades.size() >= 3 &&
        weapon->upgradeWeaponUpgrades[2].GetValueAtLevel(1) < 1.0f)
      problem(at + "/upgradeWeaponUpgrades/2/upgradeBaseValue", who + " makes no hop at level 1; its third value needs a whole part of 1 or more");
  }
  const std::set<std::string> known(UltraWeaponKinds().begin(), UltraWeaponKinds().end());
  for (const std::string& kind : UltraWeaponKinds())
    if (!kindCount.count(kind)) problem("/allUltraWeapons", "no ultra weapon places " + kind);
  // kindPath has an entry for each counted kind, because both maps are filled in the same pass. An
  // empty gameplayPrefab ends up here as well, as an unknown kind.
  for (const auto& [kind, count] : kindCount)
    if (!known.count(kind))
      problem(kindPath[kind], "gameplayPrefab \"" + kind + "\" is not an in-run weapon kind");
  return problems;
}
