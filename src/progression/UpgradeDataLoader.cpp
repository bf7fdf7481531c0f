#include "progression/UpgradeDataLoader.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "engine/platform/Log.h"

namespace {

struct ColumnInfo {
  const char* field;  // JSON field and database list
  const char* token;  // id token of the column
  std::vector<std::shared_ptr<SOUpgradeTier>> SOUpgradeDatabase::*tiers;
};

const ColumnInfo kColumns[] = {
    {"allOffenseUpgradeTiers", "OFF", &SOUpgradeDatabase::allOffenseUpgradeTiers},
    {"allDefenseUpgradeTiers", "DEF", &SOUpgradeDatabase::allDefenseUpgradeTiers},
    {"allUtilityUpgradeTiers", "UTIL", &SOUpgradeDatabase::allUtilityUpgradeTiers},
};

std::shared_ptr<SOResearch> ResearchLink(engine::AssetRegistry& assets, const engine::DataNode& node) {
  const std::string id = node.String();
  if (id.empty()) node.Fail("a research id");
  auto research = assets.GetOrCreate<SOResearch>(id);
  if (research->researchID.empty()) research->researchID = id;
  return research;
}

std::shared_ptr<SOUpgrades> ReadUpgrade(engine::AssetRegistry& assets, const engine::DataNode& u) {
  auto upgrade = std::make_shared<SOUpgrades>();
  upgrade->upgradeID = u["upgradeID"].String();
  if (upgrade->upgradeID.empty()) u["upgradeID"].Fail("a non-empty id");
  upgrade->id = upgrade->upgradeID;
  upgrade->upgradeName = u["upgradeName"].String();
  upgrade->upgradeDesc = u.Get("upgradeDesc", "");
  upgrade->displayType = static_cast<UpgradeDisplayType>(u["displayType"].Enum({"Decimal", "Percentage"}));
  upgrade->baseLevel = u["baseLevel"].Int();
  upgrade->baseUpgradeCost = u["baseUpgradeCost"].Int();
  upgrade->costRateOfGrowth = u["costRateOfGrowth"].Float();
  upgrade->baseValue = u["baseValue"].Float();
  upgrade->increasePerLvl = u["increasePerLvl"].Float();
  upgrade->baseRubyUpgradeCost = u["baseRubyUpgradeCost"].Int();
  upgrade->rubyUpgradeCostAddition = u["rubyUpgradeCostAddition"].Int();
  upgrade->rubyRateOfGrowth = u["rubyRateOfGrowth"].Float();
  if (u.Has("connectedResearch")) upgrade->connectedResearch = ResearchLink(assets, u["connectedResearch"]);
  upgrade->discountResearch = ResearchLink(assets, u["discountResearch"]);
  return upgrade;
}

}  // namespace

std::shared_ptr<SOUpgradeDatabase> LoadUpgradeData(engine::AssetRegistry& assets, const engine::DataFile& file) {
  const engine::DataNode root = file.Root();
  auto database = std::make_shared<SOUpgradeDatabase>();
  database->id = SOUpgradeDatabase::kAssetId;
  std::vector<std::shared_ptr<SOUpgrades>> upgrades;
  std::set<std::string> ids;
  for (const ColumnInfo& column : kColumns) {
    auto& tiers = (*database).*column.tiers;
    int tierIndex = 0;
    for (const engine::DataNode& t : root[column.field].Items()) {
      auto tier = std::make_shared<SOUpgradeTier>();
      tier->id = std::string(column.field) + "/" + std::to_string(tierIndex++);
      tier->tierName = t["tierName"].String();
      tier->rubyCost = t["rubyCost"].Int();
      tier->isUnlocked = t.Get("isUnlocked", false);
      for (const engine::DataNode& u : t["allUpgrades"].Items()) {
        auto upgrade = ReadUpgrade(assets, u);
        // Permanent levels and run slots are keyed by id, so an id can stand only once.
        if (!ids.insert(upgrade->upgradeID).second) u["upgradeID"].Fail("an id not used by another upgrade");
        tier->allUpgrades.push_back(upgrade);
        upgrades.push_back(upgrade);
      }
      tiers.push_back(tier);
    }
  }
  // Register only once the whole file has read cleanly.
  for (const auto& upgrade : upgrades) assets.Add(upgrade);
  for (const ColumnInfo& column : kColumns)
    for (const auto& tier : (*database).*column.tiers) assets.Add(tier);
  assets.Add(database);
  for (const std::string& problem : CheckUpgradeRules(*database)) engine::Log::PrintError(file.Name() + ": " + problem);
  return database;
}

std::shared_ptr<SOUpgradeDatabase> LoadUpgradeData(engine::AssetRegistry& assets, const std::string& dataDir) {
  return LoadUpgradeData(assets, engine::DataFile::Load(dataDir, kUpgradeDataFile));
}

const std::vector<std::string>& RequiredUpgradeIDs() {
  static const std::vector<std::string> ids = [] {
    std::vector<std::string> out;
    auto add = [&](const char* token, int count) {
      for (int i = 1; i <= count; ++i) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%s%03d", token, i);
        out.emplace_back(buffer);
      }
    };
    add("OFF", 14);
    add("DEF", 12);
    add("UTIL", 12);
    return out;
  }();
  return ids;
}

const std::vector<std::string>& FeatureTierNames() {
  static const std::vector<std::string> names = {
      "Orb Shot",   "Split Minions", "Death Explosion", "Movement Range",  "Retaliation",
      "Burn Field", "Push Wave",     "Care Package",    "Enemy Stat Skip", "Merchant's Favor",
  };
  return names;
}

std::vector<std::string> CheckUpgradeRules(const SOUpgradeDatabase& database) {
  std::vector<std::string> problems;
  auto problem = [&](std::string text) { problems.push_back(std::move(text)); };

  std::map<std::string, int> idCount;
  std::map<std::string, int> tierNameCount;
  std::map<std::string, std::shared_ptr<SOUpgrades>> byId;
  for (const ColumnInfo& column : kColumns) {
    const auto& tiers = database.*column.tiers;
    const std::string where = column.field;
    if (tiers.empty()) {
      problem(where + " has no tier");
      continue;
    }
    if (tiers.front() && tiers.front()->rubyCost != 0)
      problem(where + " first tier \"" + tiers.front()->tierName + "\" must cost 0 rubies (it is always open), costs " +
              std::to_string(tiers.front()->rubyCost));
    for (const auto& tier : tiers) {
      if (!tier) continue;
      if (tier->tierName.empty()) problem(where + " has a tier without a name");
      ++tierNameCount[tier->tierName];
      if (tier->allUpgrades.size() > 4)
        problem("tier \"" + tier->tierName + "\" holds " + std::to_string(tier->allUpgrades.size()) +
                " upgrades; a tier panel shows at most 4");
      for (const auto& upgrade : tier->allUpgrades) {
        if (!upgrade) continue;
        ++idCount[upgrade->upgradeID];
        byId.emplace(upgrade->upgradeID, upgrade);
        if (database.ColumnForID(upgrade->upgradeID) != &tiers)
          problem("upgrade " + upgrade->upgradeID + " stands in " + where +
                  " but its id does not pick that column (the token \"" + column.token + "\" must come first)");
      }
    }
  }

  for (const auto& [id, count] : idCount)
    if (count > 1) problem("upgrade id " + id + " appears " + std::to_string(count) + " times");
  for (const auto& [name, count] : tierNameCount)
    if (count > 1 && !name.empty())
      problem("tier name \"" + name + "\" is used by " + std::to_string(count) +
              " tiers; they would share one unlock key");

  const std::set<std::string> required(RequiredUpgradeIDs().begin(), RequiredUpgradeIDs().end());
  for (const std::string& id : RequiredUpgradeIDs())
    if (!idCount.count(id)) problem("upgrade " + id + " is missing; its run-stat slot would stay empty");
  for (const auto& [id, count] : idCount)
    if (!required.count(id)) problem("upgrade id " + id + " is not one of the game's 38 ids; no run stat reads it");

  for (const std::string& name : FeatureTierNames()) {
    bool found = false;
    for (const ColumnInfo& column : kColumns) {
      const auto& tiers = database.*column.tiers;
      for (size_t i = 0; i < tiers.size(); ++i) {
        if (!tiers[i] || tiers[i]->tierName != name || found) continue;
        found = true;
        if (i == 0)
          problem("feature tier \"" + name + "\" is the first tier of " + column.field +
                  "; it must come later so it can be unlocked");
        if (tiers[i]->rubyCost <= 0)
          problem("feature tier \"" + name + "\" costs " + std::to_string(tiers[i]->rubyCost) +
                  " rubies; a tier of price 0 can never be unlocked, so its feature never switches on");
      }
    }
    if (!found) problem("feature tier \"" + name + "\" is missing; its feature can never switch on");
  }

  // Upgrades whose value at level 0 would break a run: they must start at level 1 or more, and the
  // value a fresh run starts with (twice the base level) must be positive.
  static const char* const kMustStartAboveZero[] = {"OFF001", "OFF002", "OFF003",  "OFF004",  "OFF006",
                                                    "OFF007", "DEF001", "UTIL001", "UTIL003", "UTIL009"};
  for (const char* id : kMustStartAboveZero) {
    auto it = byId.find(id);
    if (it == byId.end()) continue;
    const SOUpgrades& upgrade = *it->second;
    if (upgrade.baseLevel < 1) {
      problem("upgrade " + upgrade.upgradeID + " (" + upgrade.upgradeName + ") has base level " +
              std::to_string(upgrade.baseLevel) +
              "; at level 0 its value is 0, which breaks a run, so it needs 1 or more");
      continue;
    }
    const float start = upgrade.baseValue + upgrade.increasePerLvl * static_cast<float>(2 * upgrade.baseLevel);
    if (!(start > 0.0f))
      problem("upgrade " + upgrade.upgradeID + " starts a run at value " + std::to_string(start) +
              "; it must be above 0");
  }
  if (auto it = byId.find("UTIL009"); it != byId.end() && it->second->baseLevel >= 1) {
    const SOUpgrades& cap = *it->second;
    const float start = cap.baseValue + cap.increasePerLvl * static_cast<float>(2 * cap.baseLevel);
    if (start < 1.0f)
      problem("upgrade UTIL009 (care package cap) starts at " + std::to_string(start) +
              "; below 1 a care package would lower the tower's hit points");
  }

  // A feature tier's upgrades must act the moment the tier is unlocked.
  for (const std::string& name : FeatureTierNames())
    if (auto tier = database.GetTier(name))
      for (const auto& upgrade : tier->allUpgrades)
        if (upgrade && upgrade->baseLevel < 1)
          problem("upgrade " + upgrade->upgradeID + " of feature tier \"" + name + "\" has base level " +
                  std::to_string(upgrade->baseLevel) +
                  "; it would do nothing when the tier is unlocked, so it needs 1 or more");

  // Chances out of 100 read badly as percentages (5 would show as 500%).
  static const char* const kChanceIds[] = {"OFF005", "UTIL005", "UTIL006", "UTIL007", "UTIL010", "UTIL011", "UTIL012"};
  for (const char* id : kChanceIds) {
    auto it = byId.find(id);
    if (it != byId.end() && it->second->displayType != UpgradeDisplayType::Decimal)
      problem("upgrade " + std::string(id) + " is a chance out of 100 and must be shown as Decimal");
  }

  for (const auto& [id, upgrade] : byId) {
    const SOUpgrades& u = *upgrade;
    if (!u.discountResearch) problem("upgrade " + id + " names no discount research");
    if (u.upgradeName.empty()) problem("upgrade " + id + " has no name");
    if (u.baseUpgradeCost <= 0)
      problem("upgrade " + id + " has coin price " + std::to_string(u.baseUpgradeCost) + "; levels would be free");
    if (u.baseRubyUpgradeCost <= 0)
      problem("upgrade " + id + " has ruby price " + std::to_string(u.baseRubyUpgradeCost) +
              "; workshop levels would be free");
    if (u.rubyUpgradeCostAddition < 0) problem("upgrade " + id + " has a negative ruby price addition");
    if (!(u.costRateOfGrowth >= 1.0f) || !std::isfinite(u.costRateOfGrowth))
      problem("upgrade " + id + " coin price growth must be 1 or more");
    if (!(u.rubyRateOfGrowth >= 1.0f) || !std::isfinite(u.rubyRateOfGrowth))
      problem("upgrade " + id + " ruby price growth must be 1 or more");
    if (u.baseLevel < 0) problem("upgrade " + id + " has a negative base level");
    if (!std::isfinite(u.baseValue) || !std::isfinite(u.increasePerLvl))
      problem("upgrade " + id + " has a value that is not a finite number");
  }
  return problems;
}
