#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/data/AssetRegistry.h"
#include "engine/data/DataFile.h"
#include "ultra/SOUltraWeaponDatabase.h"

// File of the ultra weapon data set in the data folder.
inline constexpr const char* kUltraWeaponDataFile = "ultra_weapons.json";

// Reads the ultra weapons into the registry: each weapon under its ultraID and the database under
// SOUltraWeaponDatabase::kAssetId. Throws engine::DataError for a malformed file, a missing or
// mistyped field, an empty id or an id used twice, and for a set that breaks a rule of
// CheckUltraWeaponRules (the first problem, with how many follow); nothing is registered then.
std::shared_ptr<SOUltraWeaponDatabase> LoadUltraWeaponData(engine::AssetRegistry& assets, const engine::DataFile& file);
std::shared_ptr<SOUltraWeaponDatabase> LoadUltraWeaponData(engine::AssetRegistry& assets,
                                                           const std::string& dataDir = engine::DataDirectory());

// The in-run weapon kinds, the names of the templates a weapon's gameplayPrefab may name.
const std::vector<std::string>& UltraWeaponKinds();

// The rules a playable ultra weapon data set keeps: every in-run kind once, names, texts and an icon
// for the screens, at least three stats, values that stay positive and chances that stay at most 1
// over the first 50 levels, prices above 0 that never fall. One line per problem; empty when sound.
std::vector<std::string> CheckUltraWeaponRules(const SOUltraWeaponDatabase& database);
