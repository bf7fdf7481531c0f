/*
 * Paints one map stage into a texture, pixel by pixel from the stage's masks, and hands it to the
 * renderer at field scale.
 */
#include "battle/MapTilesBackground.h"

#include <algorithm>

engine::Color MapTilesBackground::TileColorAt(const TileStage& stage, int i, int j) {
  auto white = [](const std::shared_ptr<engine::Texture>& mask, int x, int y) {
    return mask && mask->GetPixel(x, y).r > 0.5f;
  };
  // The third kind is tested first, so it wins where both masks are white. A missing mask counts
  // as not white.
  if (white(stage.t2Noise, i, j)) return stage.tiles[2].tileColor;
  if (white(stage.t1Noise, i, j)) return stage.tiles[1].tileColor;
  return stage.tiles[0].tileColor;
}

void MapTilesBackground::Paint() {
  if (!mapInfo || mapInfo->tileStages.empty() || width <= 0 || height <= 0) return;
  const int last = static_cast<int>(mapInfo->tileStages.size()) - 1;
  TileStage& stage = mapInfo->tileStages[static_cast<size_t>(std::clamp(tileStageIndex, 0, last))];
  // The masks must exist at this size before the loop below reads them.
  stage.CreateNoiseTextures(width, height, seed);
  tileTexture = std::make_shared<engine::Texture>(width, height);
  tileTexture->name = "MapTiles";
  for (int i = 0; i < width; ++i)
    for (int j = 0; j < height; ++j) tileTexture->SetPixel(i, j, TileColorAt(stage, i, j));
  tileTexture->Apply();
  if (auto* renderer = tileRenderer.Get()) renderer->texture = tileTexture;
  // A texture is drawn at 100 pixels per unit of scale.
  const float scale = unitsPerPixel * 100.0f;
  // With 0.25 units per pixel the scale is 25, so 56 pixels, 0.56 units wide unscaled, cover 14
  // units.
  gameObject().SetLocalScale(scale);
}
