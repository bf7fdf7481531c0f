#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class ItemSpawnerManager;
class MapTilesBackground;

// "MapTiles": the main map's first tile stage under the whole field, seeded by the player's seed;
// nothing when the map is not loaded.
MapTilesBackground* PlaceMapTiles(engine::Scene& scene);
// "ItemSpawner": the coin-drop visual, its coins flying to `coinCounter`.
ItemSpawnerManager& PlaceItemSpawner(engine::Scene& scene, engine::GameObject* coinCounter);
// The coin template of the drops: "CoinDrop".
engine::GameObject& MakeCoinDrop(engine::Scene& scene);
