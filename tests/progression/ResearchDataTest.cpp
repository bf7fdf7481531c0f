/*
 * Checks that research data loads, links up by id and obeys its rules, on the shipped files and on
 * small JSON texts. Shipped data goes through the upgrade loader and then the research loader into
 * one engine's asset store, where both sides share research instances. CheckResearchRules returns
 * its findings as text lines, empty for good data, and FailOnProblems turns such a list into a
 * load failure. The JSON tests feed the research loader without upgrade data, to pin instance
 * reuse, link lookup and what a failed load leaves in the store.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/data/DataFile.h"
#include "game/DataFixture.h"
#include "progression/ResearchDataLoader.h"
#include "progression/SOResearchDatabase.h"
#include "progression/UpgradeDataLoader.h"

namespace {

// Matches on part of a line, so a case can quote the telling words of a problem without its path.
// An empty list gives false, which makes a rule that stays silent fail the test.
bool AnyContains(const std::vector<std::string>& lines, const std::string& part) {
  for (const auto& line : lines)
    if (line.find(part) != std::string::npos) return true;
  return false;
}

// The shipped data files, loaded as the game loads them: upgrades first, then research.
class ShippedResearchDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Upgrade links can put a research instance in the store before its data is read. The research
    // load then fills that same instance, so both databases must come from this one engine.
    upgrades = LoadUpgradeData(engine.assets());
    database = LoadResearchData(engine.assets());
  }
  engine::Engine engine;
  std::shared_ptr<SOUpgradeDatabase> upgrades;
  std::shared_ptr<SOResearchDatabase> database;
};

TEST_F(ShippedResearchDataTest, KeepsEveryRule) {
  // Comparing with an empty vector instead of testing empty() makes a failure print the offending
  // lines.
  EXPECT_EQ(CheckResearchRules(*database, upgrades.get()), std::vector<std::string>{});
  EXPECT_EQ(CheckUpgradeRules(*upgrades), std::vector<std::string>{});
  // The loader also registers its result under kAssetId, and other code finds it there. Both ways
  // must give the same object.
  EXPECT_EQ(engine.assets().Find<SOResearchDatabase>(SOResearchDatabase::kAssetId), database);
}

TEST_F(ShippedResearchDataTest, UpgradeLinksMeetTheFilledResearch) {
  for (const auto& upgrade : upgrades->GetAllUpgrades())
    for (const auto& link : {upgrade->connectedResearch, upgrade->discountResearch}) {
      // Both links are optional, so an upgrade without one or the other is skipped for that link.
      if (!link) continue;
      // This compares pointers, not ids. A second instance with the same id would fail here, since
      // levels gained on one would not reach the upgrade that holds the other.
      EXPECT_EQ(database->GetResearchByID(link->researchID), link) << upgrade->upgradeID;
      // A link whose research was created by id but not filled from the file would still have an
      // empty name and no price.
      EXPECT_FALSE(link->researchName.empty()) << link->researchID;
      EXPECT_GT(link->baseRubyCost, 0) << link->researchID;
    }
  // Tier-bound research waits for a tier the workshop can unlock.
  auto crit = database->GetResearchByID("RES-OFF-CRIT-DAMAGE");
  ASSERT_NE(crit, nullptr);
  // The tier is held weakly and has to be locked. It must be the very tier object of the upgrade
  // database, as unlocking is state on that object.
  EXPECT_EQ(crit->connectedUpgradeTier.lock(), upgrades->GetTier("Critical Hits"));
  EXPECT_FALSE(crit->IsUnlocked());
}

TEST_F(ShippedResearchDataTest, UnresearchedLabChangesNoUpgrade) {
  // With every research at level 0, values and prices are what the upgrade data alone gives.
  for (const auto& upgrade : upgrades->GetAllUpgrades()) {
    // The copy keeps the shared upgrade intact: clearing its links here does not touch the loaded
    // data that later checks read.
    SOUpgrades bare = *upgrade;
    bare.connectedResearch = nullptr;
    bare.discountResearch = nullptr;
    // Two levels are compared so that a research effect that scales with the upgrade's level would
    // also show.
    for (int level : {1, 5}) {
      EXPECT_FLOAT_EQ(upgrade->GetValueAtLevel(level), bare.GetValueAtLevel(level)) << upgrade->upgradeID;
      EXPECT_EQ(upgrade->GetRubyCostAtLevel(level), bare.GetRubyCostAtLevel(level)) << upgrade->upgradeID;
    }
  }
}

TEST_F(ShippedResearchDataTest, ResearchIsAChoiceOfTimeAndRubies) {
  for (const auto* list : database->Lists())
    for (const auto& research : *list) {
      // Every next level costs more and takes at least as long as the one before.
      int previousPrice = 0;
      // Starting from zero makes the strict price check demand at least 1 ruby at level 0, while
      // the time check there is covered by the 60 second minimum below.
      float previousSeconds = 0.0f;
      for (int level = 0; level < 10; ++level) {
        // Price and duration are computed from the current level, so writing the level is enough
        // to walk the curve without buying anything.
        research->level = level;
        EXPECT_GT(research->GetRubyCost(), previousPrice) << research->researchID << " level " << level;
        // Equal times are accepted, unlike equal prices, so a duration may stay flat from one
        // level to the next.
        EXPECT_GE(research->GetSecondsReq(), previousSeconds) << research->researchID << " level " << level;
        EXPECT_GE(research->GetSecondsReq(), 60.0f) << research->researchID << " level " << level;
        previousPrice = research->GetRubyCost();
        previousSeconds = research->GetSecondsReq();
      }
      // The loop leaves the level at 9. A research can be the discount of others, so without this
      // reset the ones visited later would be priced with that discount applied.
      research->level = 0;
    }
}

// Runs a table of single breakages, one per case, and looks for the expected words among the
// reported problems. One breakage may trip several rules, for instance when a removed research was
// also linked to, so other lines beside the expected one are allowed.
TEST_F(ShippedResearchDataTest, EachBrokenRuleIsNamed) {
  struct Case {
    const char* what;
    // Receives a freshly loaded database and damages it in place.
    std::function<void(SOResearchDatabase&)> breakIt;
    const char* expected;
  } cases[] = {
      {"wrong list", [](SOResearchDatabase& db) { db.offenseResearch.push_back(db.defenseResearch.front()); },
       "does not pick that list"},
      {"empty list", [](SOResearchDatabase& db) { db.defenseResearch.clear(); }, "defenseResearch has no research"},
      {"repeated id",
       [](SOResearchDatabase& db) { db.utilityResearch.push_back(db.GetResearchByID("RES-UTIL-COIN-GAIN")); },
       "research id RES-UTIL-COIN-GAIN appears 2 times"},
      {"missing named research",
       [](SOResearchDatabase& db) { std::erase(db.utilityResearch, db.GetResearchByID("RES-UTIL-STARTING-COINS")); },
       "research RES-UTIL-STARTING-COINS is missing"},
      {"upgrade link not held",
       [](SOResearchDatabase& db) { std::erase(db.offenseResearch, db.GetResearchByID("RES-OFF-MINION-DAMAGE")); },
       "names connectedResearch RES-OFF-MINION-DAMAGE, which the research data does not hold"},
      {"no name", [](SOResearchDatabase& db) { db.mainResearch[0]->researchName.clear(); }, "has no name"},
      {"no ruby discount", [](SOResearchDatabase& db) { db.offenseResearch[0]->researchRubyDiscount.reset(); },
       "names no ruby discount research"},
      {"no duration",
       [](SOResearchDatabase& db) { db.GetResearchByID("RES-OFF-SPAWN-RATE")->researchTimeDiscount.reset(); },
       "RES-OFF-SPAWN-RATE has neither a duration table nor a time discount research"},
      {"free first level", [](SOResearchDatabase& db) { db.defenseResearch[0]->baseRubyCost = 0; },
       "its first level would be free"},
      {"shrinking price", [](SOResearchDatabase& db) { db.defenseResearch[0]->rubyCostExpononent = 0.9f; },
       "ruby price growth must be 1 or more"},
      {"no growth", [](SOResearchDatabase& db) { db.defenseResearch[0]->additionPerLevel = 0.0f; },
       "does not grow with its level"},
      {"instant", [](SOResearchDatabase& db) { db.GetResearchByID("RES-DEF-TOWER-REGEN")->baseSecondsReq = 0.0f; },
       "RES-DEF-TOWER-REGEN takes no time at level 0"},
      {"empty table",
       [](SOResearchDatabase& db) { db.GetResearchByID("RES-MAIN-GAME-SPEED")->researchReqs->timeReq.clear(); },
       "RES-MAIN-GAME-SPEED has an empty duration table"},
      {"table row of no time",
       [](SOResearchDatabase& db) { db.GetResearchByID("RES-MAIN-GAME-SPEED")->researchReqs->timeReq[1] = {}; },
       "duration table row 1 must be a positive time"},
      {"free tier",
       [this](SOResearchDatabase& db) {
         // Reads the fixture's upgrades when the case runs, not when the table is built. The tier
         // therefore comes from the database that was loaded for this case.
         db.GetResearchByID("RES-OFF-CRIT-DAMAGE")->connectedUpgradeTier = upgrades->GetTier("Minion Basics");
       },
       "waits for tier \"Minion Basics\", which costs 0 rubies"},
      {"discount off before researched",
       [](SOResearchDatabase& db) { db.GetResearchByID("RES-DEF-RUBY-DISCOUNT")->baseValue = 0.05f; },
       "RES-DEF-RUBY-DISCOUNT is a ruby discount but takes 0.05 off"},
      {"time discount off before researched",
       [](SOResearchDatabase& db) { db.GetResearchByID("RES-MAIN-LAB-SPEED")->baseValue = 1.1f; },
       "RES-MAIN-LAB-SPEED is a time discount but has base 1.1"},
      {"value before researched",
       [](SOResearchDatabase& db) { db.GetResearchByID("RES-DEF-TOWER-HEALTH")->baseValue = 1.2f; },
       "RES-DEF-TOWER-HEALTH changes an upgrade value before it is researched"},
      {"too few slot prices", [](SOResearchDatabase& db) { db.researchGemCosts.resize(3); },
       "researchGemCosts has 3 entries"},
      {"free slot", [](SOResearchDatabase& db) { db.researchGemCosts[2] = 0; }, "lab slot 2 costs 0 gems"},
      {"cheaper slot", [](SOResearchDatabase& db) { db.researchGemCosts[4] = 1; },
       "lab slot 4 costs less than the slot before it"},
  };
  for (const Case& c : cases) {
    // A new engine per case means a new asset store, so damage done by one case cannot reach the
    // next.
    engine::Engine fresh;
    auto freshUpgrades = LoadUpgradeData(fresh.assets());
    auto db = LoadResearchData(fresh.assets());
    // Must come before breakIt, because the "free tier" case takes its tier from this member. The
    // member also keeps that tier alive while the weak link to it is checked.
    upgrades = freshUpgrades;
    c.breakIt(*db);
    const auto problems = CheckResearchRules(*db, freshUpgrades.get());
    // A non-fatal check, so one silent rule does not hide the results of the cases after it.
    EXPECT_TRUE(AnyContains(problems, c.expected)) << c.what << ": expected \"" << c.expected << "\"";
  }
}

// A broken rule's line names the field's JSON path first, and the load stops on one line.
TEST_F(ShippedResearchDataTest, ABrokenRuleNamesItsPath) {
  // The position is looked up by id, so reordering the data file does not break the expected path.
  size_t index = 0;
  while (database->defenseResearch[index]->researchID != "RES-DEF-TOWER-REGEN") ++index;
  const std::string at = "/defenseResearch/" + std::to_string(index);
  // Two faults in different parts of the data show the order of the report: problems in the
  // research lists come before those of the slot prices.
  database->defenseResearch[index]->rubyIncreasePerLvl = -5;
  database->researchGemCosts[3] = 0;
  const auto problems = CheckResearchRules(*database, upgrades.get());
  // Fatal, because the next lines index both entries.
  ASSERT_EQ(problems.size(), 2u) << testing::PrintToString(problems);
  EXPECT_EQ(problems[0], at + "/rubyIncreasePerLvl: research RES-DEF-TOWER-REGEN has a negative ruby price increase");
  EXPECT_EQ(problems[1], "/researchGemCosts/3: lab slot 3 costs 0 gems; it would be free");
  // Of the two problems the first is quoted in full behind the file name and the rest are counted,
  // which gives "and 1 more".
  const std::string line = data_fixture::LoadError([&] { engine::FailOnProblems(kResearchDataFile, problems); });
  EXPECT_EQ(line, "data/research.json: " + at +
                      "/rubyIncreasePerLvl: research RES-DEF-TOWER-REGEN has a negative ruby price increase (and 1 more "
                      "problems)");
}

// A minimal research file: one research per list, each its own discount.
std::string MinimalFile(const std::string& offense) {
  // Naming itself as both discounts lets an entry resolve its links without any further research
  // in the file.
  auto entry = [](const std::string& id) {
    return R"({"researchID": ")" + id + R"(", "researchName": "N", "baseValue": 1, "additionPerLevel": 0.1,
      "buffType": "Multiply", "displayType": "Decimal", "baseRubyCost": 10, "rubyIncreasePerLvl": 5,
      "rubyCostExpononent": 1.1, "baseSecondsReq": 60, "secondIncreasePerLvl": 30, "secondCostExponent": 1.2,
      "researchRubyDiscount": ")" + id + R"(", "researchTimeDiscount": ")" + id + R"("})";
  };
  // The offense text goes between the brackets as it is, so a caller can pass one entry or several
  // joined by commas. Table "T" has a single row of 5 minutes.
  return R"({"researchRequirements": [{"id": "T", "timeReq": [{"minutes": 5}]}],
    "mainResearch": [)" + entry("RES-MAIN-A") + R"(], "offenseResearch": [)" + offense + R"(],
    "defenseResearch": [)" + entry("RES-DEF-A") + R"(], "utilityResearch": [)" + entry("RES-UTIL-A") + R"(],
    "researchGemCosts": [0, 1, 2, 3, 4]})";
}

// The extra text lands just before the closing brace and so has to start with a comma. Without it
// the entry has neither a duration table nor a time curve, which one of the broken cases relies
// on.
std::string OffenseEntry(const std::string& extra, const std::string& id = "RES-OFF-A") {
  return R"({"researchID": ")" + id + R"(", "researchName": "Off", "baseValue": 1, "additionPerLevel": 0.1,
    "buffType": "Multiply", "displayType": "Percentage", "baseRubyCost": 10, "rubyIncreasePerLvl": 5,
    "rubyCostExpononent": 1.1, "researchRubyDiscount": "RES-MAIN-A")" + extra + "}";
}

TEST(ResearchDataFileTest, FillsTheInstanceAnUpgradeLinkMadeAndLinksByID) {
  engine::Engine engine;
  // Stands in for an upgrade link: the instance exists by id, with a level, before the file is
  // read.
  auto early = engine.assets().GetOrCreate<SOResearch>("RES-OFF-A");
  early->level = 2;
  auto db = LoadResearchData(engine.assets(), engine::DataFile::FromText(
                                                  "research.json", MinimalFile(OffenseEntry(R"(, "researchReqs": "T")"))));
  EXPECT_EQ(db->GetResearchByID("RES-OFF-A"), early);
  EXPECT_EQ(early->researchName, "Off");
  EXPECT_EQ(early->displayType, UpgradeDisplayType::Percentage);
  EXPECT_EQ(early->level, 2);  // run-time state is not the file's
  EXPECT_EQ(early->researchRubyDiscount.lock(), db->GetResearchByID("RES-MAIN-A"));
  // The table's one row still answers at level 2: 5 minutes x 60 = 300 seconds.
  EXPECT_FLOAT_EQ(early->GetSecondsReq(), 300.0f);
  EXPECT_EQ(db->researchGemCosts, (std::vector<int32_t>{0, 1, 2, 3, 4}));
}

TEST(ResearchDataFileTest, BrokenFilesNameTheField) {
  struct Case {
    std::string offense;
    const char* path;
  } cases[] = {
      {OffenseEntry(R"(, "researchReqs": "T")") + "," + OffenseEntry(R"(, "researchReqs": "T")"),
       "/offenseResearch/1/researchID"},
      {OffenseEntry(""), "/offenseResearch/0: missing field \"baseSecondsReq\""},  // no table: the curve is needed
      {OffenseEntry(R"(, "researchReqs": "NOPE")"), "/offenseResearch/0/researchReqs"},
      {OffenseEntry(R"(, "researchReqs": "T", "researchTimeDiscount": "RES-OFF-NOPE")"),
       "/offenseResearch/0/researchTimeDiscount"},
      {OffenseEntry(R"(, "researchReqs": "T", "connectedUpgradeTier": "Nowhere")"),
       "/offenseResearch/0/connectedUpgradeTier"},
  };
  for (const Case& c : cases) {
    // No upgrade data is loaded here, so the tier name "Nowhere" has nothing to resolve to.
    engine::Engine engine;
    const std::string line = data_fixture::LoadError(
        [&] { LoadResearchData(engine.assets(), engine::DataFile::FromText("research.json", MinimalFile(c.offense))); },
        c.path);
    EXPECT_NE(line.find(c.path), std::string::npos) << line;
    // Nothing half-read is left behind.
    EXPECT_EQ(engine.assets().Find<SOResearchDatabase>(SOResearchDatabase::kAssetId), nullptr) << c.path;
    // This entry is valid and stands before the broken one in the file, yet it must not stay in
    // the store either.
    EXPECT_EQ(engine.assets().Find<SOResearch>("RES-MAIN-A"), nullptr) << c.path;
  }
}

}  // namespace
