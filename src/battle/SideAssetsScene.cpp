#include "battle/SideAssetsScene.h"

#include "battle/ItemDropPrefab.h"
#include "battle/ItemSpawnerManager.h"
#include "battle/MapTilesBackground.h"
#include "battle/SideAssetLoaders.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "profile/PlayerManager.h"

namespace {
// Keeps the noise coordinates small: a float loses whole steps past a few million.
constexpr int kSeedRange = 1000;
constexpr float kCoinScale = 1.5f;  // big enough to follow among the units
}  // namespace

MapTilesBackground* PlaceMapTiles(engine::Scene& scene) {
  auto map = scene.GetEngine().assets().Find<SOMapInfo>(kMainMapID);
  if (!map) return nullptr;
  auto& root = scene.CreateObject("MapTiles");
  // 16 x 36 units from y -15.5 to 20.5: the fixed camera's field and the follow camera's highest view
  // (up to y 10, half height 10) both stay on the tiles.
  root.SetPosition({0.0f, 2.5f, 0.0f});
  auto& renderer = root.AddComponent<engine::SpriteRenderer>("white", engine::Color::White(), MapTilesBackground::kSortingOrder);
  auto& tiles = root.AddComponent<MapTilesBackground>();
  tiles.mapInfo = map;
  tiles.width = 64;
  tiles.height = 144;
  const PlayerManager* profile = PlayerManager::instance.Get();
  tiles.seed = profile ? profile->playerSeed % kSeedRange : 0;
  tiles.tileRenderer = &renderer;
  return &tiles;
}

engine::GameObject& MakeCoinDrop(engine::Scene& scene) {
  auto& root = scene.CreateObject("CoinDrop");
  auto& drop = root.AddComponent<ItemDropPrefab>();
  drop._spriteRenderer = &root.AddComponent<engine::SpriteRenderer>("coin_drop", engine::Color::White(), 30);
  root.SetLocalScale(kCoinScale);
  root.SetActive(false);
  return root;
}

ItemSpawnerManager& PlaceItemSpawner(engine::Scene& scene, engine::GameObject* coinCounter) {
  auto& root = scene.CreateObject("ItemSpawner");
  auto& spawner = root.AddComponent<ItemSpawnerManager>();
  spawner.coinPrefab = MakeCoinDrop;
  spawner.coinRectTransform = coinCounter;
  return spawner;
}
