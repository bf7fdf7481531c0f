#pragma once
#include "engine/math/Vec.h"

// One kind of map tile: its colour, how often it shows (the noise frequency) and how clustered it
// is (the noise limit: higher gives fewer, smaller patches).
struct TileInfo {
  engine::Color tileColor = engine::Color::White();
  float tileRarity = 0.1f;
  float tileClusterSize = 0.5f;
};
