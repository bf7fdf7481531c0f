#pragma once
#include <string>

#include "engine/core/Engine.h"
#include "engine/data/AssetRegistry.h"
#include "engine/data/DataFile.h"

// The enemy database ("enemy_database.json") and the maps ("maps.json"), checked as they load.
void LoadEnemyDatabases(engine::AssetRegistry& assets, const engine::DataFile& file);
void LoadMapInfos(engine::AssetRegistry& assets, const engine::DataFile& file);
// Adds both files to the start-up loaders.
void RegisterSideAssetLoaders(engine::Engine& engine);

inline constexpr const char* kMainMapID = "field";
