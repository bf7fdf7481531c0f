#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/data/AssetRegistry.h"
#include "engine/data/DataFile.h"
#include "progression/SOUpgradeDatabase.h"

// File of the upgrade data set in the data folder.
inline constexpr const char* kUpgradeDataFile = "upgrades.json";

// Reads the upgrade data set into the registry: every upgrade under its upgradeID, every tier, and
// the database under SOUpgradeDatabase::kAssetId. Research links are made by id to the shared
// research assets (created empty when research data is not loaded yet); an id must have the research
// id form (contain "MAIN", "OFF", "DEF" or "UTIL"). Throws engine::DataError, one line naming the
// file, the field's path and what was expected, for a malformed file, a missing or mistyped field, or
// a broken rule (CheckUpgradeRules); nothing is registered then.
std::shared_ptr<SOUpgradeDatabase> LoadUpgradeData(engine::AssetRegistry& assets, const engine::DataFile& file);
std::shared_ptr<SOUpgradeDatabase> LoadUpgradeData(engine::AssetRegistry& assets,
                                                   const std::string& dataDir = engine::DataDirectory());

// The rules a playable upgrade data set keeps: all 38 ids once each and in their own column, the
// ten feature tiers present, priced and not first, first tiers free, at most 4 upgrades per tier,
// start values that do not break a run, prices that grow and never give levels away. One line per
// problem, "<JSON pointer of the field>: expected <what>, found <value>"; empty when the data is sound.
std::vector<std::string> CheckUpgradeRules(const SOUpgradeDatabase& database);

// The ids every data set must hold, in id order.
const std::vector<std::string>& RequiredUpgradeIDs();
// The tier names the game switches features by.
const std::vector<std::string>& FeatureTierNames();
