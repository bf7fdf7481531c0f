#pragma once
#include <memory>
#include <string>

#include "cards/SOCardDatabase.h"
#include "engine/data/AssetRegistry.h"
#include "engine/data/DataFile.h"

// File of the card data set in the data folder.
inline constexpr const char* kCardDataFile = "cards.json";

// Reads the cards into the registry: each card under its cardID and the database under
// SOCardDatabase::kAssetId, the rank lists filled from each card's rank. Needs the upgrades loaded
// (a stat buff names its upgrade). Throws engine::DataError naming file, field and expectation for a
// malformed file, a missing or mistyped field, an empty or repeated id, an unknown action kind, an
// upgrade id the upgrade data lacks, or fewer than six amounts.
std::shared_ptr<SOCardDatabase> LoadCardData(engine::AssetRegistry& assets, const engine::DataFile& file);
std::shared_ptr<SOCardDatabase> LoadCardData(engine::AssetRegistry& assets,
                                             const std::string& dataDir = engine::DataDirectory());
