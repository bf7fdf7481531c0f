#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/data/AssetRegistry.h"
#include "engine/data/DataFile.h"
#include "progression/SOResearchDatabase.h"
#include "progression/SOUpgradeDatabase.h"

// File of the research data set in the data folder.
inline constexpr const char* kResearchDataFile = "research.json";

// Reads the research data set into the registry: every research under its researchID (filling in
// place the instance an upgrade link may already have made), every duration table, and the database
// under SOResearchDatabase::kAssetId. Tier links are resolved by tier name in the upgrade database,
// so the upgrade data loads first. Throws engine::DataError for a malformed file, a missing or
// mistyped field, an id used twice, or a link to a research, table or tier that does not exist;
// nothing is changed then. The rules of a playable set (CheckResearchRules) are the caller's to
// check: the game's start-up refuses a set that breaks one.
std::shared_ptr<SOResearchDatabase> LoadResearchData(engine::AssetRegistry& assets, const engine::DataFile& file);
std::shared_ptr<SOResearchDatabase> LoadResearchData(engine::AssetRegistry& assets,
                                                     const std::string& dataDir = engine::DataDirectory());

// The rules a playable research data set keeps, one line per problem (empty when sound): ids in
// their own list and unique; every research priced, timed and growing; discounts and upgrade-value
// researches that change nothing before they are researched; every research an upgrade names
// present; tier links only to tiers that can be unlocked; a rising gem price for every lab slot
// that can be bought. `upgrades` may be null (the upgrade links are then not checked).
std::vector<std::string> CheckResearchRules(const SOResearchDatabase& database, const SOUpgradeDatabase* upgrades);

// Research ids the game reads by name: the run's starting coins and the game-speed cap.
const std::vector<std::string>& RequiredResearchIDs();
