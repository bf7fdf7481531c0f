#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/SpriteSheet.h"

namespace engine::window {

// An RGBA picture, 8 bits per channel, straight (not premultiplied) alpha, rows top to bottom.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4
  Color At(int x, int y) const;
};

// Draws a sprite's shapes into pixels with anti-aliased edges (signed distances per pixel).
// `scale` multiplies the sprite's pixel size, for sharper pictures on large screens.
Pixels RasterizeSprite(const SpriteDef& sprite, float scale = 1.0f);

// The picture of a sprite id nobody described: a magenta and black checker, so it is seen at once.
Pixels PlaceholderPixels(int width = 32, int height = 32);

}  // namespace engine::window
