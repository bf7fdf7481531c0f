#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/data/DataFile.h"
#include "progression/UpgradeDataLoader.h"
#include "progression/UpgradeTestData.h"

namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out += "\n  " + line;
  return out;
}

bool AnyContains(const std::vector<std::string>& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// The shipped data set: a data edit that breaks one of these fails here with the reason.
class ShippedUpgradeDataTest : public ::testing::Test {
 protected:
  void SetUp() override { database = LoadUpgradeData(engine.assets()); }
  engine::Engine engine;
  std::shared_ptr<SOUpgradeDatabase> database;
};

TEST_F(ShippedUpgradeDataTest, KeepsEveryRule) {
  const auto problems = CheckUpgradeRules(*database);
  EXPECT_TRUE(problems.empty()) << "data/upgrades.json breaks the upgrade rules:" << Joined(problems);
}

TEST_F(ShippedUpgradeDataTest, EveryIdOnceAndFoundThroughItsColumn) {
  std::map<std::string, int> seen;
  for (const auto& upgrade : database->GetAllUpgrades()) ++seen[upgrade->upgradeID];
  EXPECT_EQ(seen.size(), 38u);
  for (const std::string& id : RequiredUpgradeIDs()) {
    EXPECT_EQ(seen[id], 1) << id << " must stand exactly once in data/upgrades.json";
    auto upgrade = database->GetUpgradeByID(id);
    ASSERT_NE(upgrade, nullptr) << id << " is not found by id lookup (wrong column?)";
    EXPECT_EQ(engine.assets().Find<SOUpgrades>(id), upgrade) << id << " is registered under its id";
    EXPECT_NE(upgrade->discountResearch, nullptr) << id << " names no discount research";
  }
  EXPECT_EQ(engine.assets().Find<SOUpgradeDatabase>(SOUpgradeDatabase::kAssetId), database);
  EXPECT_EQ(SOUpgradeDatabase::Loaded(), database);
}

TEST_F(ShippedUpgradeDataTest, FeatureTiersCanBeUnlocked) {
  for (const std::string& name : FeatureTierNames()) {
    auto tier = database->GetTier(name);
    ASSERT_NE(tier, nullptr) << "feature tier \"" << name << "\" is missing";
    EXPECT_GT(tier->rubyCost, 0) << "feature tier \"" << name << "\" must cost rubies to be unlockable";
    EXPECT_FALSE(database->IsTierUnlocked(name));
    tier->UnlockTier();
    EXPECT_TRUE(database->IsTierUnlocked(name)) << name;
  }
  for (const auto* column :
       {&database->allOffenseUpgradeTiers, &database->allDefenseUpgradeTiers, &database->allUtilityUpgradeTiers}) {
    ASSERT_FALSE(column->empty());
    EXPECT_EQ(column->front()->rubyCost, 0) << "first tier \"" << column->front()->tierName << "\" must be free";
  }
}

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

TEST_F(ShippedUpgradeDataTest, ResearchLinksShareOneAssetPerId) {
  auto a = database->GetUpgradeByID("OFF001")->discountResearch;
  auto b = database->GetUpgradeByID("OFF002")->discountResearch;
  EXPECT_EQ(a, b);
  EXPECT_EQ(engine.assets().Find<SOResearch>(a->researchID), a);
  // Until research data fills them, linked researches change nothing.
  auto damage = database->GetUpgradeByID("OFF001");
  EXPECT_FLOAT_EQ(damage->GetValueAtLevel(2), damage->baseValue + 2.0f * damage->increasePerLvl);
}

// ---- loader errors and the rule checker on broken data ----

const std::string kEntry = R"({"upgradeID": "OFF001", "upgradeName": "Damage", "displayType": "Decimal", "baseLevel": 1,
     "baseUpgradeCost": 10, "costRateOfGrowth": 1.1, "baseValue": 3, "increasePerLvl": 1,
     "baseRubyUpgradeCost": 40, "rubyUpgradeCostAddition": 20, "rubyRateOfGrowth": 1.1,
     "discountResearch": "RES-OFF-D"})";

std::string FileWith(const std::string& upgrades) {
  return R"({"allOffenseUpgradeTiers": [{"tierName": "Basics", "rubyCost": 0, "allUpgrades": [)" + upgrades +
         R"(]}], "allDefenseUpgradeTiers": [], "allUtilityUpgradeTiers": []})";
}

TEST(UpgradeDataLoaderTest, BadFieldsNameTheFileAndPath) {
  engine::Engine engine;
  auto loadText = [&](std::string text) {
    return LoadUpgradeData(engine.assets(), engine::DataFile::FromText("upgrades.json", text));
  };
  auto database = loadText(FileWith(kEntry));
  EXPECT_EQ(database->GetUpgradeByID("OFF001")->discountResearch->researchID, "RES-OFF-D");

  struct Case {
    std::string from, to, expectInMessage;
  };
  const Case cases[] = {
      {R"("baseValue": 3)", R"("baseValue": "three")", "/allOffenseUpgradeTiers/0/allUpgrades/0/baseValue"},
      {R"("displayType": "Decimal")", R"("displayType": "Percent")",
       "/allOffenseUpgradeTiers/0/allUpgrades/0/displayType"},
      {R"("discountResearch": "RES-OFF-D")", R"("discountResearch": "")", "discountResearch"},
      {R"("allDefenseUpgradeTiers": [],)", "", "allDefenseUpgradeTiers"},
  };
  for (const Case& c : cases) {
    std::string text = FileWith(kEntry);
    text.replace(text.find(c.from), c.from.size(), c.to);
    try {
      loadText(text);
      ADD_FAILURE() << "no error for " << c.to;
    } catch (const engine::DataError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expectInMessage), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("upgrades.json"), std::string::npos) << e.what();
    }
  }

  const std::string twice = FileWith(kEntry + ", " + kEntry);
  try {
    loadText(twice);
    ADD_FAILURE() << "a repeated id must not load";
  } catch (const engine::DataError& e) {
    EXPECT_NE(std::string(e.what()).find("allUpgrades/1/upgradeID"), std::string::npos) << e.what();
  }
}

TEST(UpgradeRulesTest, EachBrokenRuleIsReportedPlainly) {
  engine::Engine engine;
  struct Case {
    const char* what;
    std::function<void(SOUpgradeDatabase&)> breakIt;
    std::string expect;
  };
  auto tierOf = [](SOUpgradeDatabase& db, const char* id) {
    for (const auto* col : {&db.allOffenseUpgradeTiers, &db.allDefenseUpgradeTiers, &db.allUtilityUpgradeTiers})
      for (const auto& t : *col)
        if (t->GetUpgrade(id)) return t;
    return std::shared_ptr<SOUpgradeTier>();
  };
  const Case cases[] = {
      {"missing id", [&](SOUpgradeDatabase& db) { tierOf(db, "DEF008")->allUpgrades.clear(); },
       "upgrade DEF008 is missing"},
      {"repeated id",
       [&](SOUpgradeDatabase& db) { tierOf(db, "OFF002")->allUpgrades.push_back(upgrade_test::MakeUpgrade("OFF002")); },
       "OFF002 appears 2 times"},
      {"wrong column",
       [&](SOUpgradeDatabase& db) {
         auto u = db.GetUpgradeByID("UTIL004");
         tierOf(db, "UTIL004")->allUpgrades.clear();
         db.allOffenseUpgradeTiers.back()->allUpgrades.push_back(u);
       },
       "UTIL004 stands in allOffenseUpgradeTiers"},
      {"free feature tier", [&](SOUpgradeDatabase& db) { tierOf(db, "OFF013")->rubyCost = 0; }, "\"Orb Shot\" costs 0"},
      {"feature tier first",
       [&](SOUpgradeDatabase& db) { std::swap(db.allDefenseUpgradeTiers[0], db.allDefenseUpgradeTiers[1]); },
       "\"Retaliation\" is the first tier"},
      {"priced first tier", [&](SOUpgradeDatabase& db) { db.allUtilityUpgradeTiers[0]->rubyCost = 50; },
       "must cost 0 rubies"},
      {"feature missing", [&](SOUpgradeDatabase& db) { tierOf(db, "UTIL011")->tierName = "Stat Skip"; },
       "\"Enemy Stat Skip\" is missing"},
      {"base level 0", [&](SOUpgradeDatabase& db) { db.GetUpgradeByID("DEF001")->baseLevel = 0; }, "DEF001"},
      {"feature upgrade at 0", [&](SOUpgradeDatabase& db) { db.GetUpgradeByID("DEF010")->baseLevel = 0; },
       "DEF010 of feature tier \"Push Wave\""},
      {"cap below 1", [&](SOUpgradeDatabase& db) { db.GetUpgradeByID("UTIL009")->baseValue = 0.5f; }, "UTIL009"},
      {"chance as percentage",
       [&](SOUpgradeDatabase& db) { db.GetUpgradeByID("UTIL010")->displayType = UpgradeDisplayType::Percentage; },
       "UTIL010 is a chance out of 100"},
      {"free coins", [&](SOUpgradeDatabase& db) { db.GetUpgradeByID("OFF003")->baseUpgradeCost = 0; },
       "OFF003 has coin price 0"},
      {"shrinking price", [&](SOUpgradeDatabase& db) { db.GetUpgradeByID("OFF003")->rubyRateOfGrowth = 0.9f; },
       "OFF003 ruby price growth"},
      {"no discount", [&](SOUpgradeDatabase& db) { db.GetUpgradeByID("OFF004")->discountResearch = nullptr; },
       "OFF004 names no discount research"},
      {"five rows",
       [&](SOUpgradeDatabase& db) {
         db.allOffenseUpgradeTiers[0]->allUpgrades.push_back(upgrade_test::MakeUpgrade("OFF099"));
       },
       "holds 5 upgrades"},
  };
  for (const Case& c : cases) {
    engine::AssetRegistry registry;
    auto database = LoadUpgradeData(registry);
    ASSERT_TRUE(CheckUpgradeRules(*database).empty());
    c.breakIt(*database);
    const auto problems = CheckUpgradeRules(*database);
    EXPECT_TRUE(AnyContains(problems, c.expect))
        << c.what << ": expected \"" << c.expect << "\" among" << Joined(problems);
  }
}

}  // namespace
