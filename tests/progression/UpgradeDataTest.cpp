/*
 * Tests the shipped upgrade file and the code that loads and checks it. The first group loads the
 * real data through the engine's asset registry and checks what the game relies on, such as
 * required ids, feature tiers and start values. The loader tests then edit the file's text in
 * memory and expect the load to fail with one exact line and nothing registered. The last test
 * loads sound data, breaks one rule on the objects and asks CheckUpgradeRules for the matching
 * problem. Some expected messages hold array positions, so reordering tiers or upgrades in the
 * data means changing them here too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/data/DataFile.h"
#include "game/DataFixture.h"
#include "progression/UpgradeDataLoader.h"
#include "progression/UpgradeTestData.h"

namespace {

// Each line gets its own indented row, so a failure message lists the problems below one another.
// An empty list gives an empty string.
std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out += "\n  " + line;
  return out;
}

// Matches a part of a line, so the expected text can leave out how the message goes on.
bool AnyContains(const std::vector<std::string>& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// The shipped data set: a data edit that breaks one of these fails here with the reason.
class ShippedUpgradeDataTest : public ::testing::Test {
 protected:
  // Loads afresh for each test, so a tier unlocked or changed by one test is not seen by the next.
  void SetUp() override { database = LoadUpgradeData(engine.assets()); }
  engine::Engine engine;
  std::shared_ptr<SOUpgradeDatabase> database;
};

// On failure the broken rules themselves are printed, so a data edit can be put right from the
// test output.
TEST_F(ShippedUpgradeDataTest, KeepsEveryRule) {
  const auto problems = CheckUpgradeRules(*database);
  EXPECT_TRUE(problems.empty()) << "data/upgrades.json breaks the upgrade rules:" << Joined(problems);
}

TEST_F(ShippedUpgradeDataTest, EveryIdOnceAndFoundThroughItsColumn) {
  std::map<std::string, int> seen;
  for (const auto& upgrade : database->GetAllUpgrades()) ++seen[upgrade->upgradeID];
  // The total is compared before the loop below, because seen[id] inserts a zero entry for an id
  // that is missing and would raise the size.
  EXPECT_EQ(seen.size(), 38u);
  for (const std::string& id : RequiredUpgradeIDs()) {
    // The count catches a repeat as well as a gap, since the lookup by id would still return one
    // of two equal entries.
    EXPECT_EQ(seen[id], 1) << id << " must stand exactly once in data/upgrades.json";
    auto upgrade = database->GetUpgradeByID(id);
    ASSERT_NE(upgrade, nullptr) << id << " is not found by id lookup (wrong column?)";
    EXPECT_EQ(engine.assets().Find<SOUpgrades>(id), upgrade) << id << " is registered under its id";
    EXPECT_NE(upgrade->discountResearch, nullptr) << id << " names no discount research";
  }
  // The same database object must be reachable in three ways: as the return value of the load, in
  // the registry under kAssetId, and through SOUpgradeDatabase::Loaded().
  EXPECT_EQ(engine.assets().Find<SOUpgradeDatabase>(SOUpgradeDatabase::kAssetId), database);
  EXPECT_EQ(SOUpgradeDatabase::Loaded(), database);
}

TEST_F(ShippedUpgradeDataTest, FeatureTiersCanBeUnlocked) {
  for (const std::string& name : FeatureTierNames()) {
    auto tier = database->GetTier(name);
    ASSERT_NE(tier, nullptr) << "feature tier \"" << name << "\" is missing";
    EXPECT_GT(tier->rubyCost, 0) << "feature tier \"" << name << "\" must cost rubies to be unlockable";
    // Checked before unlocking, so the true below can only come from UnlockTier.
    EXPECT_FALSE(database->IsTierUnlocked(name));
    tier->UnlockTier();
    EXPECT_TRUE(database->IsTierUnlocked(name)) << name;
  }
  for (const auto* column :
       {&database->allOffenseUpgradeTiers, &database->allDefenseUpgradeTiers, &database->allUtilityUpgradeTiers}) {
    // Stops the test on an empty column, since front() on an empty vector is undefined.
    ASSERT_FALSE(column->empty());
    EXPECT_EQ(column->front()->rubyCost, 0) << "first tier \"" << column->front()->tierName << "\" must be free";
  }
}

// Level 0 is worth 0, and twice a base level of 0 is still 0, so an upgrade listed here with base
// level 0 would fail its check. The limits follow the use: counts must reach 1, other values only
// have to be above 0.
TEST_F(ShippedUpgradeDataTest, AFreshRunStartsPlayable) {
  // A run starts at twice the base level (permanent default plus run start).
  auto start = [&](const char* id) {
    auto u = database->GetUpgradeByID(id);
    return u->GetValueAtLevel(2 * u->baseLevel);
  };
  EXPECT_GE(start("OFF001"), 1.0f) << "minion damage";
  EXPECT_GE(start("OFF002"), 1.0f) << "at least one minion";
  EXPECT_GT(start("OFF003"), 0.0f) << "minion health";
  EXPECT_GT(start("OFF004"), 0.0f) << "spawn rate";
  EXPECT_GT(start("OFF007"), 0.0f) << "move range";
  EXPECT_GT(start("DEF001"), 0.0f) << "tower health";
  EXPECT_GT(start("UTIL001"), 0.0f) << "coin gain";
  EXPECT_GT(start("UTIL003"), 0.0f) << "ruby gain";
  EXPECT_GE(start("UTIL009"), 1.0f) << "care package cap";
  // The first in-run level of the basics is affordable with a stage or two of coins.
  EXPECT_LE(database->GetUpgradeByID("OFF001")->GetCostAtLevel(1), 50);
}

// Links to the same research id must give the same object, also found in the registry. With a
// separate copy per upgrade, raising the research would change only one of them.
TEST_F(ShippedUpgradeDataTest, ResearchLinksShareOneAssetPerId) {
  auto a = database->GetUpgradeByID("OFF001")->discountResearch;
  auto b = database->GetUpgradeByID("OFF002")->discountResearch;
  EXPECT_EQ(a, b);
  EXPECT_EQ(engine.assets().Find<SOResearch>(a->researchID), a);
  // Until research data fills them, linked researches change nothing.
  auto damage = database->GetUpgradeByID("OFF001");
  // The plain linear value at level 2, so the connected research of OFF001 neither multiplies nor
  // adds anything here.
  EXPECT_FLOAT_EQ(damage->GetValueAtLevel(2), damage->baseValue + 2.0f * damage->increasePerLvl);
}

// ---- loader errors and the rule checker on broken data ----

std::string ShippedText() {
  // Binary mode hands over the bytes as stored, with no conversion of line endings, so the edited
  // text differs from the file only by the edit.
  std::ifstream in(engine::DataDirectory() + "/" + kUpgradeDataFile, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The shipped file with one edit in the line of one upgrade.
std::string ShippedWith(const std::string& id, const std::string& from, const std::string& to) {
  std::string text = ShippedText();
  const size_t line = text.find("\"upgradeID\": \"" + id + "\"");
  // The search starts at the upgradeID entry, so the edited field must stand after it in the line
  // or be that entry itself. A missing id passes npos on to the check below.
  const size_t at = line == std::string::npos ? line : text.find(from, line);
  // A hit beyond the end of the line would belong to another upgrade. This needs the data file to
  // keep each upgrade on one line.
  if (at == std::string::npos || at > text.find('\n', line)) {
    // ADD_FAILURE marks the test as failed without stopping it, so the unedited text is returned
    // and the case carries on.
    ADD_FAILURE() << from << " is not in the line of " << id;
    return text;
  }
  return text.replace(at, from.size(), to);
}

// Each broken field stops the load with one line: the file, the field's JSON pointer, what was expected.
TEST(UpgradeDataLoaderTest, ABrokenFieldStopsTheLoadNamingFilePathAndExpectation) {
  // An entry replaces the text from by the text to in the line of id, and message is the start of
  // the error that must follow.
  struct Case {
    std::string id, from, to, message;
  };
  // The numbers are positions in the shipped file: OFF001 is the first upgrade of the first
  // offense tier, DEF003 the third of the first defense tier.
  const std::string off001 = "data/upgrades.json: /allOffenseUpgradeTiers/0/allUpgrades/0/";
  const std::string def003 = "data/upgrades.json: /allDefenseUpgradeTiers/0/allUpgrades/2/";
  const Case cases[] = {
      // types
      {"OFF001", R"("baseValue": 3)", R"("baseValue": "three")",
       off001 + "baseValue: expected a number, found \"three\""},
      {"OFF001", R"("displayType": "Decimal")", R"("displayType": "Percent")",
       off001 + "displayType: expected one of \"Decimal\", \"Percentage\", found \"Percent\""},
      // rules of one field
      {"DEF003", R"("baseLevel": 0)", R"("baseLevel": -1)", def003 + "baseLevel: expected >= 0, found -1"},
      {"OFF001", R"("baseLevel": 1)", R"("baseLevel": 0)",
       off001 + "baseLevel: expected >= 1 (at level 0 OFF001 Minion Damage is worth 0, which breaks a run), found 0"},
      {"DEF003", R"("costRateOfGrowth": 1.2)", R"("costRateOfGrowth": -1.5)",
       def003 + "costRateOfGrowth: expected >= 1 (coin prices must not shrink), found -1.5"},
      {"DEF003", R"("rubyRateOfGrowth": 1.15)", R"("rubyRateOfGrowth": 0.9)",
       def003 + "rubyRateOfGrowth: expected >= 1 (ruby prices must not shrink), found 0.9"},
      {"DEF003", R"("baseUpgradeCost": 25)", R"("baseUpgradeCost": 0)",
       def003 + "baseUpgradeCost: expected more than 0 (levels would be free), found 0"},
      // research links: until research data exists, an id must have the research id form
      {"OFF001", R"("connectedResearch": "RES-OFF-MINION-DAMAGE")", R"("connectedResearch": "RES-MINION-DAMAGE")",
       off001 + "connectedResearch: expected a research id (one containing \"MAIN\", \"OFF\", \"DEF\" or \"UTIL\"), "
                "found \"RES-MINION-DAMAGE\""},
      {"OFF001", R"("discountResearch": "RES-OFF-RUBY-DISCOUNT")", R"("discountResearch": "")",
       off001 + "discountResearch: expected a research id"},
      // a rule across the set
      {"OFF002", R"("upgradeID": "OFF002")", R"("upgradeID": "OFF001")",
       "data/upgrades.json: /allOffenseUpgradeTiers/0/allUpgrades/1/upgradeID: expected an id not used by another "
       "upgrade"},
  };
  for (const Case& c : cases) {
    // A new engine for every case, so the checks for an empty registry are not disturbed by an
    // earlier load.
    engine::Engine engine;
    const std::string text = ShippedWith(c.id, c.from, c.to);
    const std::string line = data_fixture::LoadError(
        [&] { LoadUpgradeData(engine.assets(), engine::DataFile::FromText(kUpgradeDataFile, text)); }, c.to);
    // rfind with position 0 tests only whether the line begins with the message. Text after it is
    // free, which is why some messages above stop early.
    EXPECT_EQ(line.rfind(c.message, 0), 0u) << "for " << c.to << "\n  got: " << line;
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    EXPECT_EQ(engine.assets().Find<SOUpgradeDatabase>(SOUpgradeDatabase::kAssetId), nullptr)
        << "a broken set registers nothing (" << c.to << ")";
    // No case edits OFF003, so finding it would mean that the sound upgrades were registered
    // before the load failed.
    EXPECT_EQ(engine.assets().Find<SOUpgrades>("OFF003"), nullptr) << c.to;
  }

  // The edits themselves are sound: unedited, the same text loads.
  engine::Engine engine;
  EXPECT_NE(LoadUpgradeData(engine.assets(), engine::DataFile::FromText(kUpgradeDataFile, ShippedText())), nullptr);
}

// Two rules are broken in two columns, a negative base level in DEF003 and a negative price in
// UTIL004. The error still has to be one line, with the second problem only counted.
TEST(UpgradeDataLoaderTest, SeveralBrokenRulesStillMakeOneLine) {
  engine::Engine engine;
  std::string text = ShippedWith("DEF003", R"("baseLevel": 0)", R"("baseLevel": -1)");
  const std::string from = R"("baseUpgradeCost": 30)";
  // The inner search finds UTIL004 first, so the price replaced is the first matching one after
  // that id and not an equal price earlier in the file.
  const size_t at = text.find(from, text.find("\"UTIL004\""));
  // Has to stop the test here, because replace throws when the position is npos.
  ASSERT_NE(at, std::string::npos);
  text.replace(at, from.size(), R"("baseUpgradeCost": -3)");
  const std::string line = data_fixture::LoadError(
      [&] { LoadUpgradeData(engine.assets(), engine::DataFile::FromText(kUpgradeDataFile, text)); });
  EXPECT_EQ(line.find('\n'), std::string::npos) << line;
  EXPECT_NE(line.find("(and 1 more problems)"), std::string::npos) << line;
}

TEST(UpgradeRulesTest, EachBrokenRuleIsReportedPlainly) {
  engine::Engine engine;
  struct Case {
    // The broken rule is named by what, made by breakIt on a freshly loaded database, and expect
    // is a part of the problem line it must cause.
    const char* what;
    std::function<void(SOUpgradeDatabase&)> breakIt;
    std::string expect;
  };
  // Finds the tier that holds an upgrade by walking the columns, so the cases need not know tier
  // positions. The shared pointer it returns refers to the database's own tier, so changes through
  // it reach the checker.
  auto tierOf = [](SOUpgradeDatabase& db, const char* id) {
    for (const auto* col : {&db.allOffenseUpgradeTiers, &db.allDefenseUpgradeTiers, &db.allUtilityUpgradeTiers})
      for (const auto& t : *col)
        if (t->GetUpgrade(id)) return t;
    return std::shared_ptr<SOUpgradeTier>();
  };
  const Case cases[] = {
      {"missing id", [&](SOUpgradeDatabase& db) { tierOf(db, "DEF008")->allUpgrades.clear(); },
       "/allDefenseUpgradeTiers: expected upgrade DEF008 (its run-stat slot would stay empty), found none"},
      {"repeated id",
       [&](SOUpgradeDatabase& db) { tierOf(db, "OFF002")->allUpgrades.push_back(upgrade_test::MakeUpgrade("OFF002")); },
       "/allOffenseUpgradeTiers/0/allUpgrades/4/upgradeID: expected an id no other upgrade uses, found \"OFF002\""},
      {"wrong column",
       [&](SOUpgradeDatabase& db) {
         // Taken before the clear below, because this pointer keeps the upgrade alive until it is
         // filed in the offense column.
         auto u = db.GetUpgradeByID("UTIL004");
         tierOf(db, "UTIL004")->allUpgrades.clear();
         db.allOffenseUpgradeTiers.back()->allUpgrades.push_back(u);
       },
       "/upgradeID: expected an id of this column (its first token \"OFF\"), found \"UTIL004\""},
      {"free feature tier", [&](SOUpgradeDatabase& db) { tierOf(db, "OFF013")->rubyCost = 0; }, "/allOffenseUpgradeTiers/5/rubyCost: expected more than 0 for feature tier \"Orb Shot\""},
      {"feature tier not sold", [&](SOUpgradeDatabase& db) { tierOf(db, "DEF009")->forSale = false; },
       "/allDefenseUpgradeTiers/3/forSale: expected true for feature tier \"Push Wave\" (a tier not sold is never unlocked), found false"},
      {"feature tier first",
       [&](SOUpgradeDatabase& db) { std::swap(db.allDefenseUpgradeTiers[0], db.allDefenseUpgradeTiers[1]); },
       "/allDefenseUpgradeTiers/0/tierName: expected feature tier \"Retaliation\" after the first tier"},
      {"priced first tier", [&](SOUpgradeDatabase& db) { db.allUtilityUpgradeTiers[0]->rubyCost = 50; },
       "/allUtilityUpgradeTiers/0/rubyCost: expected 0 (the first tier is always open), found 50"},
      {"feature missing", [&](SOUpgradeDatabase& db) { tierOf(db, "UTIL011")->tierName = "Stat Skip"; },
       "(root): expected a tier named \"Enemy Stat Skip\""},
      {"base level 0", [&](SOUpgradeDatabase& db) { db.GetUpgradeByID("DEF001")->baseLevel = 0; },
       "/allDefenseUpgradeTiers/0/allUpgrades/0/baseLevel: expected >= 1"},
      {"feature upgrade at 0", [&](SOUpgradeDatabase& db) { db.GetUpgradeByID("DEF010")->baseLevel = 0; },
       "/allDefenseUpgradeTiers/3/allUpgrades/1/baseLevel: expected >= 1 (upgrade DEF010 of feature tier \"Push Wave\""},
      {"cap below 1", [&](SOUpgradeDatabase& db) { db.GetUpgradeByID("UTIL009")->baseValue = 0.5f; },
       "/allUtilityUpgradeTiers/2/allUpgrades/1/baseValue: expected a start value of 1 or more for UTIL009"},
      {"chance as percentage",
       [&](SOUpgradeDatabase& db) { db.GetUpgradeByID("UTIL010")->displayType = UpgradeDisplayType::Percentage; },
       "/allUtilityUpgradeTiers/2/allUpgrades/2/displayType: expected \"Decimal\" (UTIL010 is a chance out of 100)"},
      {"free coins", [&](SOUpgradeDatabase& db) { db.GetUpgradeByID("OFF003")->baseUpgradeCost = 0; },
       "/allOffenseUpgradeTiers/0/allUpgrades/2/baseUpgradeCost: expected more than 0 (levels would be free), found 0"},
      {"shrinking price", [&](SOUpgradeDatabase& db) { db.GetUpgradeByID("OFF003")->rubyRateOfGrowth = 0.9f; },
       "/allOffenseUpgradeTiers/0/allUpgrades/2/rubyRateOfGrowth: expected >= 1 (ruby prices must not shrink), found 0.9"},
      {"no discount", [&](SOUpgradeDatabase& db) { db.GetUpgradeByID("OFF004")->discountResearch = nullptr; },
       "/allOffenseUpgradeTiers/0/allUpgrades/3/discountResearch: expected a research id, found none"},
      {"five rows",
       [&](SOUpgradeDatabase& db) {
         // The first offense tier already holds 4 upgrades, so one more makes 5.
         db.allOffenseUpgradeTiers[0]->allUpgrades.push_back(upgrade_test::MakeUpgrade("OFF099"));
       },
       "/allOffenseUpgradeTiers/0/allUpgrades: expected at most 4 upgrades (a tier panel shows 4), found 5"},
  };
  for (const Case& c : cases) {
    // Each case loads its own database, as the edits change the objects in place and would
    // otherwise add up from case to case.
    engine::AssetRegistry registry;
    auto database = LoadUpgradeData(registry);
    // The data must have no problems before the edit, so whatever is found afterwards was caused
    // by breakIt.
    ASSERT_TRUE(CheckUpgradeRules(*database).empty());
    c.breakIt(*database);
    const auto problems = CheckUpgradeRules(*database);
    // Looks for one matching problem, not for an exact list, because an edit can break several
    // rules at once: the repeated OFF002 also gives its tier a fifth upgrade.
    EXPECT_TRUE(AnyContains(problems, c.expect))
        << c.what << ": expected \"" << c.expect << "\" among" << Joined(problems);
  }
}

}  // namespace
