#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/window/WorldView.h"

struct SDL_Texture;

namespace engine {
class Engine;
struct FloatingText;
class Renderer;
class Texture;
}  // namespace engine

namespace engine::window {

class Painter;
class SpriteAtlas;
class TextRenderer;
struct TextPiece;

// Draws the world of the loaded scenes (and the kept-across-scenes set) through a view:
// sprites, particle effects, trails and lines in sorting order, floating texts on top.
class WorldDrawer {
 public:
  WorldDrawer(Painter& painter, SpriteAtlas& atlas, TextRenderer& text);
  ~WorldDrawer();
  WorldDrawer(const WorldDrawer&) = delete;
  WorldDrawer& operator=(const WorldDrawer&) = delete;

  void Draw(Engine& engine, const WorldView& view);
  // How many things the last Draw drew (tests check that a scene drew at all).
  int LastDrawCount() const { return lastCount_; }

 private:
  void DrawRenderer(Engine& engine, const Renderer& r, const WorldView& view);
  void DrawFloatingText(const FloatingText& text, const WorldView& view);
  SDL_Texture* Upload(const std::shared_ptr<const Texture>& texture);

  Painter& painter_;
  SpriteAtlas& atlas_;
  TextRenderer& text_;
  struct Uploaded {
    std::weak_ptr<const Texture> source;
    SDL_Texture* texture = nullptr;
    uint32_t version = 0;
  };
  std::map<const Texture*, Uploaded> uploads_;
  int lastCount_ = 0;
};

}  // namespace engine::window
