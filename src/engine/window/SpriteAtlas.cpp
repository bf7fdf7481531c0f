/*
 * Draws every sprite of a sheet into SDL textures once, then hands them out by id. Get is a lookup
 * that falls back to a checker placeholder, while GetGrey builds its texture on first request and
 * caches it. Returned references point into map nodes or the placeholder member, so they last as
 * long as the atlas. The atlas owns the textures, so it must be destroyed before the renderer.
 */
#include "engine/window/SpriteAtlas.h"

#include <SDL.h>

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/window/SpriteRaster.h"

namespace engine::window {

SDL_Texture* MakeTexture(SDL_Renderer* renderer, const Pixels& pixels) {
  // The surface borrows the pixel memory without copying it. The texture gets its own copy, so the
  // surface can be freed straight after.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.rgba.data()), pixels.width, pixels.height, 32,
                                         pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  return texture;
}

SpriteAtlas::SpriteAtlas(SDL_Renderer* renderer, std::shared_ptr<const SpriteSheet> sheet, float rasterScale, Log* log)
    : renderer_(renderer), sheet_(std::move(sheet)), rasterScale_(rasterScale > 0 ? rasterScale : 1.0f), log_(log) {
  for (auto& [id, def] : sheet_->Sprites()) {
    const Pixels pixels = RasterizeSprite(def, rasterScale_);
    SpriteTexture t;
    t.texture = MakeTexture(renderer_, pixels);
    t.width = pixels.width;
    t.height = pixels.height;
    // Points into the sheet, which sheet_ keeps alive.
    t.def = &def;
    // Taken from the rounded size: 15 pixels at scale 1.5 become 23, a true scale of about 1.533.
    t.rasterScale = static_cast<float>(pixels.width) / static_cast<float>(def.width);
    textures_.emplace(id, t);
  }
  const Pixels checker = PlaceholderPixels(32, 32);
  placeholder_.texture = MakeTexture(renderer_, checker);
  placeholder_.width = checker.width;
  placeholder_.height = checker.height;
}

SpriteAtlas::~SpriteAtlas() {
  for (auto& [id, t] : textures_)
    if (t.texture) SDL_DestroyTexture(t.texture);
  for (auto& [id, t] : greyTextures_)
    if (t.texture) SDL_DestroyTexture(t.texture);
  if (placeholder_.texture) SDL_DestroyTexture(placeholder_.texture);
}

const SpriteTexture& SpriteAtlas::Get(std::string_view id) {
  auto it = textures_.find(id);
  // A sprite whose texture could not be made also ends up as the placeholder.
  if (it != textures_.end() && it->second.texture) return it->second;
  if (!missing_.count(id)) {
    missing_.emplace(id);
    const std::string line = "sprite \"" + std::string(id) + "\" is not in the sprite sheet; drawn as a placeholder";
    if (log_)
      log_->Warning(line);
    else
      SDL_Log("%s", line.c_str());
  }
  return placeholder_;
}

const SpriteTexture& SpriteAtlas::GetGrey(std::string_view id) {
  const SpriteTexture& colour = Get(id);
  // Only the placeholder has no description to redraw, so it is returned in its own colours.
  if (!colour.def) return colour;
  auto it = greyTextures_.find(id);
  if (it != greyTextures_.end()) return it->second;
  Pixels pixels = RasterizeSprite(*colour.def, rasterScale_);
  for (size_t i = 0; i + 3 < pixels.rgba.size(); i += 4) {
    const float l = 0.2126f * pixels.rgba[i] + 0.7152f * pixels.rgba[i + 1] + 0.0722f * pixels.rgba[i + 2];
    // Compresses the range so that black becomes 20 and white about 236; alpha is left alone.
    const auto g = static_cast<uint8_t>(std::min(255.0f, l * 0.85f + 20.0f));
    pixels.rgba[i] = pixels.rgba[i + 1] = pixels.rgba[i + 2] = g;
  }
  SpriteTexture t = colour;
  t.texture = MakeTexture(renderer_, pixels);
  // Nothing is cached on failure, so the next call tries again.
  if (!t.texture) return colour;
  return greyTextures_.emplace(std::string(id), t).first->second;
}

}  // namespace engine::window
