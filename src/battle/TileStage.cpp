/*
 * Builds the two masks that place a stage's second and third tile kinds. CreateNoiseTextures
 * checks the tile list, allocates both textures and has GenerateNoiseTexture fill them.
 */
#include "battle/TileStage.h"

#include <stdexcept>

#include "engine/render/PerlinNoise.h"

void TileStage::GenerateNoiseTexture(float frequency, float limit, engine::Texture& texture, int seed) {
  const engine::Color white{1, 1, 1, 1};
  const engine::Color black{0, 0, 0, 1};
  for (int i = 0; i < texture.Width(); ++i) {
    for (int j = 0; j < texture.Height(); ++j) {
      // The seed slides the sampled window along the diagonal: seed 5 at pixel (0, 0) reads the
      // same noise point as seed 0 at (5, 5).
      const float v = engine::PerlinNoise(static_cast<float>(seed + i) * frequency, static_cast<float>(seed + j) * frequency);
      texture.SetPixel(i, j, v > limit ? white : black);
    }
  }
  texture.Apply();
}

void TileStage::CreateNoiseTextures(int width, int height, int seed) {
  // Checked before either texture is replaced, because tiles[1] and tiles[2] below are read
  // without a bounds check.
  if (tiles.size() < kMinTiles) throw std::logic_error("a tile stage needs at least three tiles");
  t1Noise = std::make_shared<engine::Texture>(width, height);
  t2Noise = std::make_shared<engine::Texture>(width, height);
  GenerateNoiseTexture(tiles[1].tileRarity, tiles[1].tileClusterSize, *t1Noise, seed);
  GenerateNoiseTexture(tiles[2].tileRarity, tiles[2].tileClusterSize, *t2Noise, seed);
}
