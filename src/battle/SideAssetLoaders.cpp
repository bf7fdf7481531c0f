/*
 * Reads the enemy databases and the maps from their data files into the asset registry, checking
 * values as it goes. Small readers handle the range checks and colours, and the two load functions
 * build one asset per list entry and add it once its fields have passed. RegisterSideAssetLoaders
 * hands both to the start-up loaders, which supply the registry and the data directory.
 */
#include "battle/SideAssetLoaders.h"

#include <memory>

#include "battle/SOEnemyDatabase.h"
#include "battle/SOMapInfo.h"
#include "engine/data/DataLoaders.h"

namespace {

float AtLeast(const engine::DataNode& node, float min, const char* expected) {
  const float v = node.Float();
  // The negated test also turns away NaN, which a plain v < min would let through.
  if (!(v >= min)) node.Fail(expected);
  return v;
}

float Above(const engine::DataNode& node, float min, const char* expected) {
  const float v = node.Float();
  // Strict, unlike AtLeast: with min 0, a value of 0 fails here.
  if (!(v > min)) node.Fail(expected);
  return v;
}

engine::Color ReadColor(const engine::DataNode& node) {
  const std::vector<float> c = node.FloatList();
  // Checked before the indexing below, which needs exactly four parts; alpha can't be left out.
  if (c.size() != 4) node.Fail("[red, green, blue, alpha]");
  for (float v : c)
    if (!(v >= 0.0f && v <= 1.0f)) node.Fail("colour parts from 0 to 1");
  return {c[0], c[1], c[2], c[3]};
}

}  // namespace

void LoadEnemyDatabases(engine::AssetRegistry& assets, const engine::DataFile& file) {
  for (const engine::DataNode& node : file.Root()["enemyDatabases"].Items()) {
    auto db = std::make_shared<SOEnemyDatabase>();
    db->id = node["id"].String();
    // The id is the key the asset is found by, so it can't be empty.
    if (db->id.empty()) node["id"].Fail("a name");
    const engine::DataNode block = node["enemyData"];
    // Optional, 0 when absent, as are the range and move speed below; base hit points and damage
    // are required. This maxStage is the block's own, separate from the database's maxStage, which
    // must be at least 1.
    db->enemyData.maxStage = block.Get("maxStage", 0);
    db->enemyData.baseHp = AtLeast(block["baseHp"], 0.0f, ">= 0");
    db->enemyData.baseDmg = AtLeast(block["baseDmg"], 0.0f, ">= 0");
    db->enemyData.baseRange = block.Get("baseRange", 0.0f);
    db->enemyData.baseMoveSpd = block.Get("baseMoveSpd", 0.0f);
    db->maxStage = node["maxStage"].Int();
    if (db->maxStage < 1) node["maxStage"].Fail(">= 1");
    db->baseDmgAddition = AtLeast(node["baseDmgAddition"], 0.0f, ">= 0");
    // A multiplier between 0 and 1 is allowed and makes the addition shrink with level; 0 is not.
    db->dmgLevelMultiplier = Above(node["dmgLevelMultiplier"], 0.0f, "> 0");
    db->baseHPAddition = AtLeast(node["baseHPAddition"], 0.0f, ">= 0");
    db->hpLevelMultiplier = Above(node["hpLevelMultiplier"], 0.0f, "> 0");
    // Added last, so an entry that fails a check doesn't reach the registry half filled.
    assets.Add(db);
  }
}

void LoadMapInfos(engine::AssetRegistry& assets, const engine::DataFile& file) {
  for (const engine::DataNode& node : file.Root()["maps"].Items()) {
    auto map = std::make_shared<SOMapInfo>();
    map->id = node["id"].String();
    if (map->id.empty()) node["id"].Fail("a name");
    map->baseTileHealth = node["baseTileHealth"].Int();
    if (map->baseTileHealth < 1) node["baseTileHealth"].Fail(">= 1");
    map->baseTileCoins = node["baseTileCoins"].Int();
    // Zero coins is a valid reward, while a tile needs at least 1 health.
    if (map->baseTileCoins < 0) node["baseTileCoins"].Fail(">= 0");
    const engine::DataNode stages = node["tileStages"];
    if (stages.Size() == 0) stages.Fail("at least one tile stage");
    for (const engine::DataNode& s : stages.Items()) {
      TileStage stage;
      stage.unexploredColor = ReadColor(s["unexploredColor"]);
      const engine::DataNode tiles = s["tiles"];
      // The first kind is the ground; the second and third get their noise masks.
      if (tiles.Size() < TileStage::kMinTiles) tiles.Fail("at least 3 tiles");
      for (const engine::DataNode& t : tiles.Items()) {
        TileInfo tile;
        tile.tileColor = ReadColor(t["tileColor"]);
        // Each rarity must be above 0 by itself; the rarities of a stage need not add up to any
        // total. The cluster size below is taken as it stands.
        tile.tileRarity = Above(t["tileRarity"], 0.0f, "> 0");
        tile.tileClusterSize = t["tileClusterSize"].Float();
        stage.tiles.push_back(tile);
      }
      map->tileStages.push_back(std::move(stage));
    }
    assets.Add(map);
  }
  // Runs after the whole list is in, so the main map may stand anywhere in it. PlaceMapTiles looks
  // up this same id.
  if (!assets.Find<SOMapInfo>(kMainMapID))
    file.Root()["maps"].Fail(std::string("a map with id \"") + kMainMapID + "\"");
}

void RegisterSideAssetLoaders(engine::Engine& engine) {
  engine::DataLoaders& loaders = engine::DataLoaders::Of(engine);
  // The file is opened when the loader runs, not when it is registered.
  loaders.Add({.kind = "enemy database", .load = [](engine::AssetRegistry& assets, const std::string& dir) {
                 LoadEnemyDatabases(assets, engine::DataFile::Load(dir, "enemy_database.json"));
               }});
  loaders.Add({.kind = "maps", .load = [](engine::AssetRegistry& assets, const std::string& dir) {
                 LoadMapInfos(assets, engine::DataFile::Load(dir, "maps.json"));
               }});
}
