/*
 * Turns the research JSON into linked SOResearch assets and judges whether the result is playable.
 * Loading runs in stages: duration tables, then the researches into private ReadResearch records,
 * then a check of the links between them, and only after that are the registry's shared instances
 * filled and joined. A fault in the file throws at the stage that finds it. CheckResearchRules
 * works on the finished database instead and gathers its findings as text, so one run shows them
 * together.
 */
#include "progression/ResearchDataLoader.h"

#include <cmath>
#include <map>
#include <set>

#include "engine/platform/Log.h"
#include "engine/text/Format.h"

namespace {

using ResearchList = std::vector<std::shared_ptr<SOResearch>>;

// Ties a JSON field to its database list through a member pointer, so the loader and the rule
// check can share one loop over the lists. The token serves only the problem text; ListForID makes
// the real choice, so the two have to agree.
struct ListInfo {
  const char* field;  // JSON field and database list
  const char* token;  // id token of the list
  ResearchList SOResearchDatabase::*list;
};

const ListInfo kLists[] = {
    {"mainResearch", "MAIN", &SOResearchDatabase::mainResearch},
    {"offenseResearch", "OFF", &SOResearchDatabase::offenseResearch},
    {"defenseResearch", "DEF", &SOResearchDatabase::defenseResearch},
    {"utilityResearch", "UTIL", &SOResearchDatabase::utilityResearch},
};

// One research as read, before anything in the registry is touched.
struct ReadResearch {
  // Kept so that a link found broken after all researches are read can still fail at its own field
  // in the file.
  engine::DataNode node;
  const ListInfo* list;
  SOResearch fields;
  std::string reqsID;
  std::string tierName;
  std::string rubyDiscountID;
  std::string timeDiscountID;
};

// Copies values and leaves the links to a later pass. Others may already point to the target, so
// it is filled field by field instead of being replaced. A design field added to Read has to be
// added here too, or its value never reaches the registry.
void CopyDesignFields(const SOResearch& from, SOResearch& to) {
  to.researchID = from.researchID;
  to.researchName = from.researchName;
  to.maxLevel = from.maxLevel;
  to.baseValue = from.baseValue;
  to.additionPerLevel = from.additionPerLevel;
  to.buffType = from.buffType;
  to.displayType = from.displayType;
  to.baseRubyCost = from.baseRubyCost;
  to.rubyIncreasePerLvl = from.rubyIncreasePerLvl;
  to.rubyCostExpononent = from.rubyCostExpononent;
  to.baseSecondsReq = from.baseSecondsReq;
  to.secondIncreasePerLvl = from.secondIncreasePerLvl;
  to.secondCostExponent = from.secondCostExponent;
}

// Reads one entry without looking at any other, so discounts, table and tier stay ids or names
// until all entries are known.
ReadResearch Read(const engine::DataNode& r, const ListInfo& list) {
  ReadResearch out{r, &list, {}, {}, {}, {}, {}};
  SOResearch& f = out.fields;
  f.researchID = r["researchID"].String();
  if (f.researchID.empty()) r["researchID"].Fail("a non-empty id");
  f.researchName = r["researchName"].String();
  f.maxLevel = r.Get("maxLevel", 0);
  f.baseValue = r["baseValue"].Float();
  f.additionPerLevel = r["additionPerLevel"].Float();
  // The result of Enum is cast straight to the enum type, so these names and BuffType have to
  // change together; the same holds for displayType below.
  f.buffType = static_cast<BuffType>(r["buffType"].Enum({"Multiply", "Addition"}));
  f.displayType = static_cast<UpgradeDisplayType>(r["displayType"].Enum({"Decimal", "Percentage"}));
  f.baseRubyCost = r["baseRubyCost"].Int();
  f.rubyIncreasePerLvl = r["rubyIncreasePerLvl"].Int();
  f.rubyCostExpononent = r["rubyCostExpononent"].Float();
  out.reqsID = r.Get("researchReqs", "");
  // With a duration table the curve is never read, so it may be left out.
  const bool curveNeeded = out.reqsID.empty();
  // Without a table all three curve fields are required. With one, missing fields become 0, 0 and
  // 1, and the rule check passes over them.
  f.baseSecondsReq = curveNeeded ? r["baseSecondsReq"].Float() : r.Get("baseSecondsReq", 0.0f);
  f.secondIncreasePerLvl = curveNeeded ? r["secondIncreasePerLvl"].Float() : r.Get("secondIncreasePerLvl", 0.0f);
  f.secondCostExponent = curveNeeded ? r["secondCostExponent"].Float() : r.Get("secondCostExponent", 1.0f);
  out.tierName = r.Get("connectedUpgradeTier", "");
  out.rubyDiscountID = r["researchRubyDiscount"].String();
  if (out.rubyDiscountID.empty()) r["researchRubyDiscount"].Fail("a research id");
  if (curveNeeded) {
    out.timeDiscountID = r["researchTimeDiscount"].String();
    if (out.timeDiscountID.empty()) r["researchTimeDiscount"].Fail("a research id (or a duration table in researchReqs)");
  } else {
    out.timeDiscountID = r.Get("researchTimeDiscount", "");
  }
  return out;
}

std::string ValueText(float value) { return engine::FormatFloat(value); }

}  // namespace

std::shared_ptr<SOResearchDatabase> LoadResearchData(engine::AssetRegistry& assets, const engine::DataFile& file) {
  const engine::DataNode root = file.Root();

  // Duration tables first: researches name them by id.
  std::map<std::string, std::shared_ptr<SOResearchRequirements>> tables;
  if (root.Has("researchRequirements")) {
    for (const engine::DataNode& t : root["researchRequirements"].Items()) {
      auto table = std::make_shared<SOResearchRequirements>();
      table->id = t["id"].String();
      if (table->id.empty()) t["id"].Fail("a non-empty id");
      // Parts left out count as 0, so a row can give just its minutes. Row order matters, as
      // GetTimeReqSeconds takes the row index.
      for (const engine::DataNode& row : t["timeReq"].Items())
        table->timeReq.push_back({row.Get("seconds", 0.0f), row.Get("minutes", 0.0f), row.Get("hours", 0.0f)});
      if (!tables.emplace(table->id, table).second) t["id"].Fail("an id not used by another duration table");
    }
  }

  std::vector<ReadResearch> read;
  // Filled across all four lists, so an id is refused even when its twin stands in another list.
  // The link checks below look in the same set.
  std::set<std::string> ids;
  for (const ListInfo& list : kLists)
    for (const engine::DataNode& r : root[list.field].Items()) {
      read.push_back(Read(r, list));
      // The id is the stem of the level's save key, so it can stand only once.
      if (!ids.insert(read.back().fields.researchID).second) r["researchID"].Fail("an id not used by another research");
    }
  std::vector<int32_t> gemCosts;
  for (int cost : root["researchGemCosts"].IntList()) gemCosts.push_back(cost);

  const auto upgrades = assets.Find<SOUpgradeDatabase>(SOUpgradeDatabase::kAssetId);
  for (const ReadResearch& r : read) {
    // Links can be tested only now, since a research may name one that comes later in the file.
    // Naming itself passes as well. This loop is the last place that refuses the file, so a new
    // check belongs here or earlier, before the registry is touched.
    if (!ids.count(r.rubyDiscountID)) r.node["researchRubyDiscount"].Fail("the id of a research in this file");
    if (!r.timeDiscountID.empty() && !ids.count(r.timeDiscountID))
      r.node["researchTimeDiscount"].Fail("the id of a research in this file");
    if (!r.reqsID.empty() && !tables.count(r.reqsID))
      r.node["researchReqs"].Fail("the id of a table in researchRequirements");
    if (!r.tierName.empty() && (!upgrades || !upgrades->GetTier(r.tierName)))
      r.node["connectedUpgradeTier"].Fail("the tierName of a tier in the upgrade data (loaded first)");
  }

  // Everything read cleanly: now fill the shared instances and link them.
  auto database = std::make_shared<SOResearchDatabase>();
  database->id = SOResearchDatabase::kAssetId;
  database->researchGemCosts = std::move(gemCosts);
  // First pass: every instance exists before a link is set. GetOrCreate hands back the one already
  // made under an id, so an upgrade that points to it sees the new values.
  for (const ReadResearch& r : read) {
    auto research = assets.GetOrCreate<SOResearch>(r.fields.researchID);
    CopyDesignFields(r.fields, *research);
    ((*database).*(r.list->list)).push_back(research);
  }
  // Second pass: a link from mainResearch to a discount further down in utilityResearch now
  // resolves. The lookups need no null test here, because the loop above refused unknown names.
  for (const ReadResearch& r : read) {
    auto research = assets.Find<SOResearch>(r.fields.researchID);
    // Empty names overwrite the link too, so an instance filled before does not keep a table, time
    // discount or tier from an earlier load.
    research->researchReqs = r.reqsID.empty() ? nullptr : tables.at(r.reqsID);
    research->researchRubyDiscount = assets.Find<SOResearch>(r.rubyDiscountID);
    research->researchTimeDiscount =
        r.timeDiscountID.empty() ? std::weak_ptr<SOResearch>() : assets.Find<SOResearch>(r.timeDiscountID);
    research->connectedUpgradeTier = r.tierName.empty() ? nullptr : upgrades->GetTier(r.tierName);
  }
  for (const auto& [id, table] : tables) assets.Add(table);
  assets.Add(database);
  return database;
}

std::shared_ptr<SOResearchDatabase> LoadResearchData(engine::AssetRegistry& assets, const std::string& dataDir) {
  return LoadResearchData(assets, engine::DataFile::Load(dataDir, kResearchDataFile));
}

const std::vector<std::string>& RequiredResearchIDs() {
  // The run wallet reads the first, the game-speed control the second.
  static const std::vector<std::string> ids = {"RES-UTIL-STARTING-COINS", "RES-MAIN-GAME-SPEED"};
  return ids;
}

// The walk over the lists collects ids and discount roles, the upgrades add more roles, and a
// second walk judges the researches by them. The roles must be complete before that, because a
// research read early may be the discount of one read late. Gem prices come last.
std::vector<std::string> CheckResearchRules(const SOResearchDatabase& database, const SOUpgradeDatabase* upgrades) {
  std::vector<std::string> problems;
  // One line per problem, led by the JSON path of the field it is about.
  auto problem = [&](const std::string& path, const std::string& text) {
    problems.push_back((path.empty() ? std::string("(root)") : path) + ": " + text);
  };

  std::map<std::string, int> idCount;
  std::set<const SOResearch*> rubyDiscounts;
  std::set<const SOResearch*> timeDiscounts;
  // Each research with where it stands in the file.
  std::vector<std::pair<std::shared_ptr<SOResearch>, std::string>> all;
  for (const ListInfo& list : kLists) {
    const ResearchList& researches = database.*list.list;
    const std::string listPath = std::string("/") + list.field;
    if (researches.empty()) problem(listPath, std::string(list.field) + " has no research");
    for (size_t i = 0; i < researches.size(); ++i) {
      const auto& research = researches[i];
      if (!research) continue;
      const std::string path = listPath + "/" + std::to_string(i);
      all.emplace_back(research, path);
      // Counts up as it goes: an id used three times gives no line at its first place, "appears 2
      // times" at the second and "appears 3 times" at the third.
      if (const int seen = ++idCount[research->researchID]; seen > 1)
        problem(path + "/researchID", "research id " + research->researchID + " appears " + std::to_string(seen) + " times");
      if (database.ListForID(research->researchID) != &researches)
        problem(path + "/researchID", "research " + research->researchID + " stands in " + list.field +
                " but its id does not pick that list (the token \"" + list.token + "\" must be the first it has of MAIN, OFF, DEF, UTIL)");
      if (auto d = research->researchRubyDiscount.lock()) rubyDiscounts.insert(d.get());
      if (auto d = research->researchTimeDiscount.lock()) timeDiscounts.insert(d.get());
    }
  }
  for (const std::string& id : RequiredResearchIDs())
    if (!database.GetResearchByID(id)) problem("", "research " + id + " is missing; the game reads it by name");

  std::set<const SOResearch*> valueResearch;
  if (upgrades) {
    for (const auto& upgrade : upgrades->GetAllUpgrades()) {
      auto check = [&](const std::shared_ptr<SOResearch>& link, const char* field) {
        if (!link) return;
        // Compared by instance, not just by id: an upgrade link can create a research that the
        // file never fills, and such a link must not pass.
        if (database.GetResearchByID(link->researchID) != link)
          problem("", "upgrade " + upgrade->upgradeID + " names " + field + " " + link->researchID +
                  ", which the research data does not hold; it would never be researched");
      };
      check(upgrade->connectedResearch, "connectedResearch");
      check(upgrade->discountResearch, "discountResearch");
      if (upgrade->connectedResearch) valueResearch.insert(upgrade->connectedResearch.get());
      if (upgrade->discountResearch) rubyDiscounts.insert(upgrade->discountResearch.get());
    }
  }

  for (const auto& [research, at] : all) {
    const SOResearch& r = *research;
    const std::string name = "research " + r.researchID;
    auto field = [&at](const char* f) { return at + "/" + f; };
    if (r.researchName.empty()) problem(field("researchName"), name + " has no name");
    if (r.researchRubyDiscount.expired()) problem(field("researchRubyDiscount"), name + " names no ruby discount research");
    if (!r.researchReqs && r.researchTimeDiscount.expired())
      problem(field("researchTimeDiscount"), name + " has neither a duration table nor a time discount research");
    if (!std::isfinite(r.baseValue) || !std::isfinite(r.additionPerLevel))
      problem(field(std::isfinite(r.baseValue) ? "additionPerLevel" : "baseValue"),
              name + " has a value that is not a finite number");
    // The negated form also catches NaN, which a plain `<= 0` would let through. The growth checks
    // below are written the same way.
    if (!(r.additionPerLevel > 0.0f))
      problem(field("additionPerLevel"), name + " does not grow with its level; researching it changes nothing");
    if (r.baseRubyCost <= 0)
      problem(field("baseRubyCost"),
              name + " has ruby price " + std::to_string(r.baseRubyCost) + "; its first level would be free");
    if (r.rubyIncreasePerLvl < 0) problem(field("rubyIncreasePerLvl"), name + " has a negative ruby price increase");
    if (!(r.rubyCostExpononent >= 1.0f) || !std::isfinite(r.rubyCostExpononent))
      problem(field("rubyCostExpononent"), name + " ruby price growth must be 1 or more");
    if (r.researchReqs) {
      // Rows may repeat a duration but not drop: 60, 60, 90 seconds passes, while 60, 50 is
      // reported at row 1.
      const auto& rows = r.researchReqs->timeReq;
      // The table's own place is not kept once read; the research names it.
      const std::string table = field("researchReqs");
      if (rows.empty()) problem(table, name + " has an empty duration table");
      for (size_t i = 0; i < rows.size(); ++i) {
        const ResearchTimeReq& row = rows[i];
        // Parts are tested one by one as well as the total: 1 hour with -10 minutes is refused
        // although the sum is positive. A row refused here is not also compared with the one
        // before it.
        if (row.seconds < 0.0f || row.minutes < 0.0f || row.hours < 0.0f ||
            !(r.researchReqs->GetTimeReqSeconds(static_cast<int32_t>(i)) > 0.0f))
          problem(table, name + " duration table row " + std::to_string(i) + " must be a positive time");
        else if (i > 0 && r.researchReqs->GetTimeReqSeconds(static_cast<int32_t>(i)) <
                              r.researchReqs->GetTimeReqSeconds(static_cast<int32_t>(i - 1)))
          problem(table, name + " duration table row " + std::to_string(i) + " is shorter than the row before it");
      }
    } else {
      if (!(r.baseSecondsReq > 0.0f))
        problem(field("baseSecondsReq"), name + " takes no time at level 0 (baseSecondsReq must be above 0)");
      if (!(r.secondIncreasePerLvl >= 0.0f))
        problem(field("secondIncreasePerLvl"), name + " has a negative duration increase");
      if (!(r.secondCostExponent >= 1.0f) || !std::isfinite(r.secondCostExponent))
        problem(field("secondCostExponent"), name + " duration growth must be 1 or more");
    }
    if (auto tier = r.connectedUpgradeTier.lock(); tier && tier->rubyCost <= 0)
      problem(field("connectedUpgradeTier"), name + " waits for tier \"" + tier->tierName +
                                                 "\", which costs 0 rubies and is never unlocked, so it would never be offered");

    // Before the first level is researched nothing may change.
    if (rubyDiscounts.count(&r) && r.baseValue != 0.0f)
      problem(field("baseValue"), name + " is a ruby discount but takes " + ValueText(r.baseValue) +
                                      " off before it is researched (base must be 0)");
    // A research can hold several roles, but not both discounts: the ruby rule wants base 0 and
    // this one base 1, so one of the two is reported.
    if (timeDiscounts.count(&r) && r.baseValue != 1.0f)
      problem(field("baseValue"), name + " is a time discount but has base " + ValueText(r.baseValue) +
                                      "; durations would change before it is researched (base must be 1)");
    if (valueResearch.count(&r)) {
      const bool neutral = r.buffType == BuffType::Addition ? r.baseValue == 0.0f : r.baseValue <= 1.0f;
      if (!neutral)
        problem(field("baseValue"), name + " changes an upgrade value before it is researched (base " +
                                        ValueText(r.baseValue) + "; Multiply needs 1, Addition 0)");
    }
  }

  const auto& costs = database.researchGemCosts;
  if (costs.size() < 5)
    problem("/researchGemCosts", "researchGemCosts has " + std::to_string(costs.size()) + " entries; lab slots 1 to 4 can be bought and each needs one");
  // The index is the slot number. Slot 0 is only the floor for slot 1, and entries past index 4
  // are ignored. With 0, 50, 100, 100, 80 only slot 4 is reported: 80 is below 100, while the
  // equal price of slot 3 passes. A list that is too short still has its entries checked.
  for (size_t i = 1; i < costs.size() && i < 5; ++i) {
    if (costs[i] <= 0) problem("/researchGemCosts/" + std::to_string(i), "lab slot " + std::to_string(i) + " costs " + std::to_string(costs[i]) + " gems; it would be free");
    else if (costs[i] < costs[i - 1])
      problem("/researchGemCosts/" + std::to_string(i), "lab slot " + std::to_string(i) + " costs less than the slot before it");
  }
  return problems;
}
