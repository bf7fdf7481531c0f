/*
 * Checks the ultra weapon data at three depths: the shipped file as a whole, files whose JSON has
 * been edited before loading, and loaded objects edited before the rule check. The JSON tests go
 * through LoadUltraWeaponData and compare the error line, and most of them also check that a
 * failed load leaves no database in the registry. The object tests call CheckUltraWeaponRules
 * directly, which returns its findings as a list of messages and does not throw. Loads use a local
 * AssetRegistry, so that cases do not see each other's data.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "engine/data/DataFile.h"
#include "game/DataFixture.h"
#include "ultra/UltraWeaponDataLoader.h"

namespace {

// Loading also registers the database and its weapons in the given registry, which the first test
// relies on when it looks them up there.
std::shared_ptr<SOUltraWeaponDatabase> LoadShipped(engine::AssetRegistry& assets) {
  return LoadUltraWeaponData(assets, engine::DataDirectory());
}

TEST(UltraWeaponDataTest, TheShippedDataKeepsEveryRule) {
  engine::AssetRegistry assets;
  const auto database = LoadShipped(assets);
  ASSERT_NE(database, nullptr);
  EXPECT_EQ(assets.Find<SOUltraWeaponDatabase>(SOUltraWeaponDatabase::kAssetId), database);
  // Each broken rule becomes a failure of its own without ending the test, so one run lists all
  // the problems in the data.
  for (const std::string& problem : CheckUltraWeaponRules(*database)) ADD_FAILURE() << problem;

  // One weapon per in-run kind, each registered under its id, icons from the sprite sheet.
  EXPECT_EQ(database->allUltraWeapons.size(), UltraWeaponKinds().size());
  const std::set<std::string> sprites = data_fixture::ShippedSpriteIds();
  for (const auto& weapon : database->allUltraWeapons) {
    SCOPED_TRACE(weapon->ultraID);
    EXPECT_EQ(assets.Find<SOUltraWeaponData>(weapon->ultraID), weapon);
    EXPECT_EQ(database->GetUltraWeaponByID(weapon->ultraID), weapon);
    EXPECT_TRUE(sprites.count(weapon->weaponIconSprite)) << weapon->weaponIconSprite;
  }
  // An unknown or empty id answers with null and does not throw, so callers have to check the
  // result.
  EXPECT_EQ(database->GetUltraWeaponByID("NOPE"), nullptr);
  EXPECT_EQ(database->GetUltraWeaponByID(""), nullptr);
}

TEST(UltraWeaponDataTest, TheFirstIdOfARepeatAnswers) {
  SOUltraWeaponDatabase database;
  for (const char* name : {"first", "second"}) {
    auto weapon = std::make_shared<SOUltraWeaponData>();
    // Both weapons get the same id by hand, because the loader refuses a file with a repeat. The
    // lookup has to return the earlier entry.
    weapon->ultraID = "ULTRA001";
    weapon->weaponName = name;
    database.allUltraWeapons.push_back(weapon);
  }
  EXPECT_EQ(database.GetUltraWeaponByID("ULTRA001")->weaponName, "first");
  EXPECT_EQ(database.GetUltraWeaponByID("ultra001"), nullptr);  // ordinal comparison
}

// A sound one-weapon file with `edit` applied to the weapon's JSON.
std::string OneWeaponFile(const std::function<void(nlohmann::ordered_json&)>& edit) {
  // One valid stat, used three times below because a weapon must have exactly three; a test can
  // then break one of them by its index.
  nlohmann::ordered_json stat = {{"upgradeName", "Damage"},        {"upgradeBaseValue", 1.0},
                                 {"upgradeValueIncreasePerLvl", 1.0}, {"upgradeBaseCost", 10.0},
                                 {"upgradeCostIncreasePerLvl", 5.0}, {"upgradeCostIncreaseFactor", 1.2},
                                 {"upgradeDisplayType", "Decimal"}};
  nlohmann::ordered_json weapon = {{"ultraID", "ULTRA001"},
                                   {"weaponName", "Mega Minion"},
                                   {"weaponDesc", "Big."},
                                   {"weaponIconSprite", "minion"},
                                   {"gameplayPrefab", "MegaMinionUltraWeapon"},
                                   {"upgradeWeaponUpgrades", {stat, stat, stat}}};
  // The edit runs on the complete weapon, so it can remove a field as well as change one.
  edit(weapon);
  return nlohmann::ordered_json{{"allUltraWeapons", {weapon}}}.dump();
}

TEST(UltraWeaponDataTest, ABrokenFileStopsTheLoadNamingTheField) {
  // The path is searched for anywhere in the error line. Its indexes count from 0, so changing
  // upgradeWeaponUpgrades[1] is reported under /upgradeWeaponUpgrades/1/.
  struct Case {
    const char* what;
    std::function<void(nlohmann::ordered_json&)> edit;
    const char* path;
  };
  const Case cases[] = {
      {"missing name", [](auto& w) { w.erase("weaponName"); }, "/allUltraWeapons/0: missing field \"weaponName\""},
      {"empty id", [](auto& w) { w["ultraID"] = ""; }, "/allUltraWeapons/0/ultraID"},
      {"value as text", [](auto& w) { w["upgradeWeaponUpgrades"][1]["upgradeBaseValue"] = "ten"; },
       "/allUltraWeapons/0/upgradeWeaponUpgrades/1/upgradeBaseValue"},
      {"unknown display", [](auto& w) { w["upgradeWeaponUpgrades"][2]["upgradeDisplayType"] = "Fraction"; },
       "/allUltraWeapons/0/upgradeWeaponUpgrades/2/upgradeDisplayType"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new registry for each case, so that the check for an absent database cannot be affected by
    // an earlier load.
    engine::AssetRegistry assets;
    const std::string line = data_fixture::LoadError(
        [&] { LoadUltraWeaponData(assets, engine::DataFile::FromText("ultra_weapons.json", OneWeaponFile(c.edit))); });
    EXPECT_NE(line.find(c.path), std::string::npos) << line;
    // Nothing of a broken file is registered.
    EXPECT_EQ(assets.Find<SOUltraWeaponDatabase>(SOUltraWeaponDatabase::kAssetId), nullptr);
  }

  // The same id twice: the second names the repeat.
  engine::AssetRegistry assets;
  nlohmann::ordered_json twice = nlohmann::ordered_json::parse(OneWeaponFile([](auto&) {}));
  // push_back appends a copy of the first weapon, so both entries are valid in themselves and only
  // the repeated ULTRA001 is wrong.
  twice["allUltraWeapons"].push_back(twice["allUltraWeapons"][0]);
  EXPECT_THROW(LoadUltraWeaponData(assets, engine::DataFile::FromText("ultra_weapons.json", twice.dump())),
               engine::DataError);
}

// The shipped file with `edit` applied to its JSON.
std::string ShippedFileEdited(const std::function<void(nlohmann::ordered_json&)>& edit) {
  std::ifstream in(engine::DataDirectory() + "/" + kUltraWeaponDataFile);
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::ordered_json file = nlohmann::ordered_json::parse(text.str());
  edit(file);
  return file.dump();
}

// A rule break stops start-up with the one line of every data file, naming the field; none plays on.
TEST(UltraWeaponDataTest, ARuleBreakStopsTheLoadNamingTheField) {
  // The indexes are positions in the shipped file: 6 is ULTRA007 and 0 is ULTRA001. Moving weapons
  // around in that file means changing the cases and their expected lines with it. For the
  // repeated kind, the error names the later weapon, at index 7, and not the one that placed it
  // first.
  struct Case {
    const char* what;
    std::function<void(nlohmann::ordered_json&)> edit;
    const char* line;  // how the error line starts
  };
  const Case cases[] = {
      {"no stats", [](auto& f) { f["allUltraWeapons"][6]["upgradeWeaponUpgrades"] = nlohmann::ordered_json::array(); },
       "data/ultra_weapons.json: /allUltraWeapons/6/upgradeWeaponUpgrades: ultra weapon ULTRA007 has 0 stats"},
      {"price factor below 1", [](auto& f) { f["allUltraWeapons"][1]["upgradeWeaponUpgrades"][2]["upgradeCostIncreaseFactor"] = 0.9; },
       "data/ultra_weapons.json: /allUltraWeapons/1/upgradeWeaponUpgrades/2/upgradeCostIncreaseFactor:"},
      {"falling price", [](auto& f) { f["allUltraWeapons"][3]["upgradeWeaponUpgrades"][0]["upgradeCostIncreasePerLvl"] = -1.0; },
       "data/ultra_weapons.json: /allUltraWeapons/3/upgradeWeaponUpgrades/0/upgradeCostIncreasePerLvl:"},
      {"empty name", [](auto& f) { f["allUltraWeapons"][0]["weaponName"] = ""; },
       "data/ultra_weapons.json: /allUltraWeapons/0/weaponName: ultra weapon ULTRA001 has no name"},
      {"a kind placed twice, another missing",
       [](auto& f) { f["allUltraWeapons"][7]["gameplayPrefab"] = "MegaMinionUltraWeapon"; },
       "data/ultra_weapons.json: /allUltraWeapons/7/gameplayPrefab: a second ultra weapon places MegaMinionUltraWeapon"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::AssetRegistry assets;
    const std::string line = data_fixture::LoadError(
        [&] { LoadUltraWeaponData(assets, engine::DataFile::FromText(kUltraWeaponDataFile, ShippedFileEdited(c.edit))); },
        c.what);
    // rfind with position 0 can match only at the very start, so this is a starts-with test; the
    // rest of the message may vary.
    EXPECT_EQ(line.rfind(c.line, 0), 0u) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    // The rules are part of the load: data that parses well but breaks one leaves no database
    // registered either.
    EXPECT_EQ(assets.Find<SOUltraWeaponDatabase>(SOUltraWeaponDatabase::kAssetId), nullptr);
  }
}

// The rule that each case breaks, found by a word of its message.
TEST(UltraWeaponDataTest, TheRulesCatchDataThatBreaksARunOrTheScreens) {
  // The edit changes the loaded weapon and not its JSON, so it reaches CheckUltraWeaponRules
  // without passing the loader's own checks.
  struct Case {
    const char* what;
    std::function<void(SOUltraWeaponData&)> edit;
    const char* word;
  };
  const Case cases[] = {
      {"two stats", [](auto& w) { w.upgradeWeaponUpgrades.pop_back(); }, "has 2 stats"},
      {"cooldown reaching 0", [](auto& w) { w.upgradeWeaponUpgrades[2].upgradeValueIncreasePerLvl = -2.0f; },
       "must stay above 0"},
      {"free level", [](auto& w) { w.upgradeWeaponUpgrades[0] = UltraWeaponUpgrade{.upgradeName = "x",
                                                                                   .upgradeBaseValue = 1.0f}; },
       "free at level 1"},
      {"shrinking price", [](auto& w) { w.upgradeWeaponUpgrades[1].upgradeCostIncreaseFactor = 0.5f; },
       "growth factor"},
      {"no icon", [](auto& w) { w.weaponIconSprite.clear(); }, "no icon"},
      {"unknown kind", [](auto& w) { w.gameplayPrefab = "LaserUltraWeapon"; }, "not an in-run weapon kind"},
      {"chance past 1", [](auto& w) {
         // The chance rule depends on the weapon kind, so the case switches the kind first. A step
         // of 0.05 a level adds 1 within 20 levels, which takes the chance past its limit.
         w.gameplayPrefab = "GoldenMinionUltraWeapon";
         w.upgradeWeaponUpgrades[0].upgradeDisplayType = UpgradeDisplayType::Percentage;
         w.upgradeWeaponUpgrades[0].upgradeValueIncreasePerLvl = 0.05f;
       },
       "chance passes 1"},
      {"no hop", [](auto& w) {
         w.gameplayPrefab = "ChainLightningMinionUltraWeapon";
         // The value at level 1 is 0 + 0.7 x 1 = 0.7, which is less than one whole hop.
         w.upgradeWeaponUpgrades[2].upgradeBaseValue = 0.0f;
         w.upgradeWeaponUpgrades[2].upgradeValueIncreasePerLvl = 0.7f;
       },
       "no hop at level 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::AssetRegistry assets;
    // Loaded again for each case because the edit changes the shared weapon object in place.
    auto database = LoadShipped(assets);
    // The lookup returns the object the database itself holds, so an edit through this pointer is
    // what the rule check sees.
    auto weapon = database->GetUltraWeaponByID("ULTRA007");
    ASSERT_NE(weapon, nullptr);
    c.edit(*weapon);
    const auto problems = CheckUltraWeaponRules(*database);
    bool found = false;
    // One matching message is enough, since an edit can break several rules at once: changing the
    // kind of ULTRA007 may also make it a repeat of another weapon's.
    for (const auto& p : problems) found = found || p.find(c.word) != std::string::npos;
    EXPECT_TRUE(found) << testing::PrintToString(problems);
  }
}

}  // namespace
