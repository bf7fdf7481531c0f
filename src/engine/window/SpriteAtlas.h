#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/render/SpriteSheet.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {
class Log;
}

namespace engine::window {

// A sprite ready to draw: its texture and the description it came from.
struct SpriteTexture {
  SDL_Texture* texture = nullptr;
  int width = 0;  // texture pixels
  int height = 0;
  const SpriteDef* def = nullptr;  // null for the placeholder
  float rasterScale = 1;           // texture pixels per sprite pixel
};

// Every sprite of the sheet rasterised into textures of one renderer, at start-up.
// A sprite id the sheet does not describe draws as a magenta checker and is logged once.
class SpriteAtlas {
 public:
  SpriteAtlas(SDL_Renderer* renderer, std::shared_ptr<const SpriteSheet> sheet, float rasterScale = 1.0f,
              Log* log = nullptr);
  ~SpriteAtlas();
  SpriteAtlas(const SpriteAtlas&) = delete;
  SpriteAtlas& operator=(const SpriteAtlas&) = delete;

  const SpriteTexture& Get(std::string_view id);
  // The sprite in shades of grey (locked and unavailable looks), made on first use.
  const SpriteTexture& GetGrey(std::string_view id);
  bool Has(std::string_view id) const { return sheet_->Find(id) != nullptr; }
  const SpriteSheet& Sheet() const { return *sheet_; }
  const std::set<std::string, std::less<>>& MissingIds() const { return missing_; }

 private:
  SDL_Renderer* renderer_;
  std::shared_ptr<const SpriteSheet> sheet_;
  float rasterScale_;
  Log* log_;
  std::map<std::string, SpriteTexture, std::less<>> textures_;
  std::map<std::string, SpriteTexture, std::less<>> greyTextures_;
  SpriteTexture placeholder_;
  std::set<std::string, std::less<>> missing_;
};

// Makes a texture from straight-alpha RGBA pixels (blended, linear filtering).
SDL_Texture* MakeTexture(SDL_Renderer* renderer, const struct Pixels& pixels);

}  // namespace engine::window
