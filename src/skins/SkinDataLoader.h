#pragma once
#include <memory>
#include <string>

#include "engine/data/AssetRegistry.h"
#include "engine/data/DataFile.h"
#include "skins/SOSkin.h"

// File of the skin data set in the data folder.
inline constexpr const char* kSkinDataFile = "skins.json";

// Reads the skin lines into the registry: each line under its skinID and the database under
// SOSkinDatabase::kAssetId. Throws engine::DataError, naming the field, for a malformed file, a
// missing or mistyped field, an empty or repeated id, a first line other than "SKIN001", a line
// without exactly three variants, a variant without a name, a tower picture and exactly three minion
// pictures, or a line neither sold for gems nor telling how it is won.
std::shared_ptr<SOSkinDatabase> LoadSkinData(engine::AssetRegistry& assets, const engine::DataFile& file);
std::shared_ptr<SOSkinDatabase> LoadSkinData(engine::AssetRegistry& assets,
                                             const std::string& dataDir = engine::DataDirectory());
