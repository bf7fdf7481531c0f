#pragma once
#include <memory>
#include <vector>

#include "battle/TileInfo.h"
#include "engine/render/Texture.h"

// A stage of the map: the colour of unexplored ground and its tile kinds. The second and third
// kinds each get a black-and-white mask from gradient noise (white = that tile); the first kind is
// the ground and takes no mask, so a stage needs at least three kinds.
struct TileStage {
  engine::Color unexploredColor = engine::Color::Black();
  std::vector<TileInfo> tiles;
  std::shared_ptr<engine::Texture> t1Noise;
  std::shared_ptr<engine::Texture> t2Noise;

  void CreateNoiseTextures(int width, int height, int seed);
  const std::shared_ptr<engine::Texture>& GetT1Texture() const { return t1Noise; }
  const std::shared_ptr<engine::Texture>& GetT2Texture() const { return t2Noise; }

  // Pixel (i, j) is white where the noise at ((seed + i) x frequency, (seed + j) x frequency)
  // exceeds the limit, else black; the same seed gives the same mask.
  static void GenerateNoiseTexture(float frequency, float limit, engine::Texture& texture, int seed);

  static constexpr size_t kMinTiles = 3;
};
