/*
 * Builds the upgrade database from its data file and checks it against the game's rules before
 * anything can look it up. LoadUpgradeData reads the columns into tiers and upgrades, hands the
 * finished database to CheckUpgradeRules, and registers the assets only after that check.
 * CheckUpgradeRules leaves the database unchanged and collects problems as text instead of
 * stopping at the first. Reading, checking and registering all walk the same column table, while
 * the lists of required ids and feature tier names say what the data must contain.
 */
#include "progression/UpgradeDataLoader.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>


namespace {

// A pointer to member lets one constant table serve whichever database is being filled or checked.
struct ColumnInfo {
  const char* field;  // JSON field and database list
  const char* token;  // id token of the column
  std::vector<std::shared_ptr<SOUpgradeTier>> SOUpgradeDatabase::*tiers;
};

// The row order matches the order in which FindTier searches, which the feature tier checks below
// rely on. Each token must agree with ColumnForID for the same list, or the ids of that column are
// reported as misplaced.
const ColumnInfo kColumns[] = {
    {"allOffenseUpgradeTiers", "OFF", &SOUpgradeDatabase::allOffenseUpgradeTiers},
    {"allDefenseUpgradeTiers", "DEF", &SOUpgradeDatabase::allDefenseUpgradeTiers},
    {"allUtilityUpgradeTiers", "UTIL", &SOUpgradeDatabase::allUtilityUpgradeTiers},
};

// Dumping the text as a JSON string adds the quotes and escapes control characters, so a problem
// stays on one line even when a name holds a line break.
std::string Quoted(const std::string& text) { return nlohmann::ordered_json(text).dump(); }

// Shortest text that reads back as the same float ("0.9", not "0.900000").
std::string Number(float value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
  // A float's shortest form needs about 15 characters at most, so 32 suffice and the error code
  // needs no test. to_chars writes no terminating zero, hence the string built up to result.ptr.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Until research data is read, a link is checked by the research id form: the token of the list
// the research stands in.
bool HasResearchIdForm(const std::string& id) {
  for (const char* token : {"MAIN", "OFF", "DEF", "UTIL"})
    if (id.find(token) != std::string::npos) return true;
  return false;
}

std::shared_ptr<SOResearch> ResearchLink(engine::AssetRegistry& assets, const engine::DataNode& node) {
  const std::string id = node.String();
  if (!HasResearchIdForm(id)) node.Fail("a research id (one containing \"MAIN\", \"OFF\", \"DEF\" or \"UTIL\")");
  auto research = assets.GetOrCreate<SOResearch>(id);
  // The instance may be new or already filled. Setting only an empty researchID gives a new one
  // its own LevelKey before research data is read and leaves a filled one alone.
  if (research->researchID.empty()) research->researchID = id;
  return research;
}

// Reads one upgrade without registering it. upgradeDesc falls back to empty text and
// connectedResearch stays null when absent; discountResearch is linked without a Has test, because
// CheckUpgradeRules expects one on each upgrade.
std::shared_ptr<SOUpgrades> ReadUpgrade(engine::AssetRegistry& assets, const engine::DataNode& u) {
  auto upgrade = std::make_shared<SOUpgrades>();
  upgrade->upgradeID = u["upgradeID"].String();
  if (upgrade->upgradeID.empty()) u["upgradeID"].Fail("a non-empty id");
  upgrade->id = upgrade->upgradeID;
  upgrade->upgradeName = u["upgradeName"].String();
  upgrade->upgradeDesc = u.Get("upgradeDesc", "");
  // The result is cast straight to the enum, so the names must stand in the order of the
  // enumerators; swapped, a value of 0.5 would show as "50%" instead of "0.5".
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
      // The id comes from column and position, so the second offense tier is
      // "allOffenseUpgradeTiers/1". Two tiers with one name still get different ids, and
      // CheckUpgradeRules reports the shared name.
      tier->id = std::string(column.field) + "/" + std::to_string(tierIndex++);
      tier->tierName = t["tierName"].String();
      tier->rubyCost = t["rubyCost"].Int();
      tier->isUnlocked = t.Get("isUnlocked", false);
      tier->forSale = t.Get("forSale", true);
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
  // A data set that breaks a rule stops here: one line, the first problem, with how many follow.
  engine::FailOnProblems(file.Name(), CheckUpgradeRules(*database));
  // Register only once the whole file has read cleanly.
  for (const auto& upgrade : upgrades) assets.Add(upgrade);
  for (const ColumnInfo& column : kColumns)
    for (const auto& tier : (*database).*column.tiers) assets.Add(tier);
  // The database goes in last, so whoever finds it through SOUpgradeDatabase::Loaded finds its
  // upgrades and tiers registered too.
  assets.Add(database);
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
        // The longest id, such as "UTIL012", takes 7 characters and a terminator, which fits in
        // 16.
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%s%03d", token, i);
        out.emplace_back(buffer);
      }
    };
    // Gives OFF001 to OFF014 and so on. 14 + 12 + 12 makes the 38 that a message in
    // CheckUpgradeRules spells out, so change both together.
    add("OFF", 14);
    add("DEF", 12);
    add("UTIL", 12);
    return out;
  }();
  return ids;
}

// Compared with tierName exactly, spaces and case included: a tier renamed in the data but not
// here is reported as missing.
const std::vector<std::string>& FeatureTierNames() {
  static const std::vector<std::string> names = {
      "Orb Shot",   "Split Minions", "Death Explosion", "Movement Range",  "Retaliation",
      "Burn Field", "Push Wave",     "Care Package",    "Enemy Stat Skip", "Merchant's Favor",
  };
  return names;
}

// Returns an empty list when the data keeps the rules. The order of the checks matters, since the
// caller reports the first problem and a count: structure and ids come first, then feature tiers,
// then the values of single upgrades.
std::vector<std::string> CheckUpgradeRules(const SOUpgradeDatabase& database) {
  std::vector<std::string> problems;
  // One line per problem: "<path>: expected <what>, found <value>".
  auto problem = [&](const std::string& path, const std::string& expected, const std::string& found) {
    problems.push_back((path.empty() ? std::string("(root)") : path) + ": expected " + expected + ", found " + found);
  };

  // Where each upgrade and tier stands in the file.
  struct Place {
    std::shared_ptr<SOUpgrades> upgrade;
    // Position in the file, such as "/allOffenseUpgradeTiers/2/allUpgrades/1" for the second
    // upgrade of the third offense tier.
    std::string path;
  };
  std::vector<Place> upgrades;            // in file order
  std::map<std::string, Place> byId;      // first copy of each id
  std::map<std::string, int> idCount;
  std::map<std::string, std::string> tierPathByName;  // first tier of each name
  for (const ColumnInfo& column : kColumns) {
    const auto& tiers = database.*column.tiers;
    const std::string columnPath = std::string("/") + column.field;
    if (tiers.empty()) {
      problem(columnPath, "at least one tier", "none");
      continue;
    }
    if (tiers.front() && tiers.front()->rubyCost != 0)
      problem(columnPath + "/0/rubyCost", "0 (the first tier is always open)", std::to_string(tiers.front()->rubyCost));
    for (size_t t = 0; t < tiers.size(); ++t) {
      const auto& tier = tiers[t];
      // A null entry is passed over but keeps its index, so the paths of later tiers still match
      // their positions.
      if (!tier) continue;
      const std::string tierPath = columnPath + "/" + std::to_string(t);
      if (tier->tierName.empty()) problem(tierPath + "/tierName", "a tier name", "\"\"");
      // emplace leaves an existing entry alone, so the map keeps the first tier of each name and
      // each later one is reported.
      if (!tier->tierName.empty() && !tierPathByName.emplace(tier->tierName, tierPath).second)
        problem(tierPath + "/tierName", "a name no other tier uses (tiers of one name share one unlock key)",
                Quoted(tier->tierName));
      if (tier->allUpgrades.size() > 4)
        problem(tierPath + "/allUpgrades", "at most 4 upgrades (a tier panel shows 4)",
                std::to_string(tier->allUpgrades.size()));
      for (size_t i = 0; i < tier->allUpgrades.size(); ++i) {
        const auto& upgrade = tier->allUpgrades[i];
        if (!upgrade) continue;
        const Place place{upgrade, tierPath + "/allUpgrades/" + std::to_string(i)};
        upgrades.push_back(place);
        // The first copy brings the count to 1 and passes; each further copy is reported at its
        // own place. LoadUpgradeData tests for this too, but this function takes any database.
        if (++idCount[upgrade->upgradeID] > 1)
          problem(place.path + "/upgradeID", "an id no other upgrade uses", Quoted(upgrade->upgradeID));
        byId.emplace(upgrade->upgradeID, place);
        // ColumnForID returns the address of one of this database's own lists, so comparing
        // addresses tells whether the upgrade stands in its column. "DEF003" among the offense
        // tiers yields the defense list and is reported, as is an id without a token, which yields
        // null.
        if (database.ColumnForID(upgrade->upgradeID) != &tiers)
          problem(place.path + "/upgradeID",
                  std::string("an id of this column (its first token \"") + column.token + "\")",
                  Quoted(upgrade->upgradeID));
      }
    }
  }

  const std::set<std::string> required(RequiredUpgradeIDs().begin(), RequiredUpgradeIDs().end());
  for (const std::string& id : RequiredUpgradeIDs()) {
    if (idCount.count(id)) continue;
    std::string columnPath;
    // rfind from position 0 can match only at the start, so this is a prefix test: "UTIL005" leads
    // to "/allUtilityUpgradeTiers".
    for (const ColumnInfo& column : kColumns)
      if (id.rfind(column.token, 0) == 0) columnPath = std::string("/") + column.field;
    problem(columnPath, "upgrade " + id + " (its run-stat slot would stay empty)", "none");
  }
  for (const Place& place : upgrades)
    if (!required.count(place.upgrade->upgradeID))
      problem(place.path + "/upgradeID", "one of the game's 38 upgrade ids (no run stat reads another)",
              Quoted(place.upgrade->upgradeID));

  for (const std::string& name : FeatureTierNames()) {
    auto it = tierPathByName.find(name);
    if (it == tierPathByName.end()) {
      problem("", "a tier named " + Quoted(name) + " (its feature can never switch on)", "none");
      continue;
    }
    const std::string& tierPath = it->second;
    // GetTier searches offense, defense, utility, as the walk above did, so tier and tierPath
    // describe the same tier.
    const auto tier = database.GetTier(name);
    // Index 0 is recognised by the path's last two characters, slash included, so tier 10, which
    // ends in "10", does not match.
    if (tierPath.size() >= 2 && tierPath.compare(tierPath.size() - 2, 2, "/0") == 0)
      problem(tierPath + "/tierName", "feature tier " + Quoted(name) + " after the first tier (so it can be unlocked)",
              "it first");
    if (tier && !tier->forSale)
      problem(tierPath + "/forSale", "true for feature tier " + Quoted(name) + " (a tier not sold is never unlocked)",
              "false");
    if (tier && tier->rubyCost <= 0)
      problem(tierPath + "/rubyCost",
              "more than 0 for feature tier " + Quoted(name) + " (a tier of price 0 is never unlocked)",
              std::to_string(tier->rubyCost));
  }

  // Upgrades whose value at level 0 would break a run: they must start at level 1 or more, and the
  // value a fresh run starts with (twice the base level) must be positive.
  static const char* const kMustStartAboveZero[] = {"OFF001", "OFF002", "OFF003",  "OFF004",  "OFF006",
                                                    "OFF007", "DEF001", "UTIL001", "UTIL003", "UTIL009"};
  // Leaves out buffs and research: with baseValue 1, increasePerLvl 0.5 and baseLevel 1 a run
  // starts at 1 + 0.5 x 2 = 2.
  auto startValue = [](const SOUpgrades& u) {
    return u.baseValue + u.increasePerLvl * static_cast<float>(2 * u.baseLevel);
  };
  for (const char* id : kMustStartAboveZero) {
    auto it = byId.find(id);
    // An absent id was already reported with the required ids.
    if (it == byId.end()) continue;
    const SOUpgrades& upgrade = *it->second.upgrade;
    const std::string& path = it->second.path;
    if (upgrade.baseLevel < 1) {
      problem(path + "/baseLevel",
              ">= 1 (at level 0 " + upgrade.upgradeID + " " + upgrade.upgradeName + " is worth 0, which breaks a run)",
              std::to_string(upgrade.baseLevel));
      continue;
    }
    // Negated so that NaN, which fails every ordering test, is reported as well.
    if (!(startValue(upgrade) > 0.0f))
      problem(path + "/baseValue", "a run of " + upgrade.upgradeID + " to start above 0",
              "a start value of " + Number(startValue(upgrade)));
  }
  // Skipped for a base level below 1, which the loop above has reported. A start of 0.5 is
  // reported only here, one of 0 by both.
  if (auto it = byId.find("UTIL009"); it != byId.end() && it->second.upgrade->baseLevel >= 1) {
    const float start = startValue(*it->second.upgrade);
    if (start < 1.0f)
      problem(it->second.path + "/baseValue",
              "a start value of 1 or more for UTIL009 (below 1 a care package lowers the tower's hit points)",
              Number(start));
  }

  // A feature tier's upgrades must act the moment the tier is unlocked.
  for (const std::string& name : FeatureTierNames())
    if (auto tier = database.GetTier(name))
      for (const auto& upgrade : tier->allUpgrades)
        if (upgrade && upgrade->baseLevel < 1 && byId.count(upgrade->upgradeID))
          problem(byId.at(upgrade->upgradeID).path + "/baseLevel",
                  ">= 1 (upgrade " + upgrade->upgradeID + " of feature tier " + Quoted(name) +
                      " must act once the tier is unlocked)",
                  std::to_string(upgrade->baseLevel));

  // Chances out of 100 read badly as percentages (5 would show as 500%).
  static const char* const kChanceIds[] = {"OFF005", "UTIL005", "UTIL006", "UTIL007", "UTIL010", "UTIL011", "UTIL012"};
  for (const char* id : kChanceIds) {
    auto it = byId.find(id);
    if (it != byId.end() && it->second.upgrade->displayType != UpgradeDisplayType::Decimal)
      problem(it->second.path + "/displayType", "\"Decimal\" (" + std::string(id) + " is a chance out of 100)",
              "\"Percentage\"");
  }

  // byId is sorted and holds one place per id, so these problems come in id order, and second
  // copies, already reported as duplicates, are not examined.
  for (const auto& [id, place] : byId) {
    const SOUpgrades& u = *place.upgrade;
    const std::string& path = place.path;
    if (!u.discountResearch) problem(path + "/discountResearch", "a research id", "none");
    if (u.upgradeName.empty()) problem(path + "/upgradeName", "a name", "\"\"");
    if (u.baseUpgradeCost <= 0)
      problem(path + "/baseUpgradeCost", "more than 0 (levels would be free)", std::to_string(u.baseUpgradeCost));
    if (u.baseRubyUpgradeCost <= 0)
      problem(path + "/baseRubyUpgradeCost", "more than 0 (workshop levels would be free)",
              std::to_string(u.baseRubyUpgradeCost));
    if (u.rubyUpgradeCostAddition < 0)
      problem(path + "/rubyUpgradeCostAddition", ">= 0", std::to_string(u.rubyUpgradeCostAddition));
    // The negated test catches NaN and the second one infinity. A rate of exactly 1 is allowed and
    // keeps the coin price flat.
    if (!(u.costRateOfGrowth >= 1.0f) || !std::isfinite(u.costRateOfGrowth))
      problem(path + "/costRateOfGrowth", ">= 1 (coin prices must not shrink)", Number(u.costRateOfGrowth));
    // At a rate of 1 the ruby price still rises, by rubyUpgradeCostAddition per level.
    if (!(u.rubyRateOfGrowth >= 1.0f) || !std::isfinite(u.rubyRateOfGrowth))
      problem(path + "/rubyRateOfGrowth", ">= 1 (ruby prices must not shrink)", Number(u.rubyRateOfGrowth));
    if (u.baseLevel < 0) problem(path + "/baseLevel", ">= 0", std::to_string(u.baseLevel));
    if (!std::isfinite(u.baseValue)) problem(path + "/baseValue", "a finite number", Number(u.baseValue));
    if (!std::isfinite(u.increasePerLvl))
      problem(path + "/increasePerLvl", "a finite number", Number(u.increasePerLvl));
  }
  return problems;
}
