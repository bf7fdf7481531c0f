#pragma once
#include <memory>

#include "engine/window/Letterbox.h"
#include "engine/window/Painter.h"
#include "engine/window/SpriteAtlas.h"
#include "engine/window/TextRenderer.h"
#include "engine/window/UiDrawer.h"
#include "engine/window/WorldDrawer.h"
#include "engine/window/WorldView.h"

struct SDL_Renderer;

namespace engine {
class Engine;
}

namespace engine::window {

// Draws one frame of an engine onto an SDL renderer (a window's or an offscreen one): the world
// through the main camera, then floating texts, then every UI canvas on top. It reads engine state
// only; the same code makes the window's frames and the headless screenshots. An output that is not
// portrait shows the game letterboxed (see Letterbox).
class FrameDrawer {
 public:
  // `sheet` null: loaded from the data folder's sprites.json.
  FrameDrawer(SDL_Renderer* renderer, std::shared_ptr<const SpriteSheet> sheet, Log* log, float rasterScale = 1.0f);

  // `width` x `height`: the whole output in pixels; the game fills the letterbox's view of it.
  void Draw(Engine& engine, int width, int height);
  WorldView View(Engine& engine, int width, int height) const;

  SpriteAtlas& Atlas() { return atlas_; }
  TextRenderer& Text() { return text_; }
  UiDrawer& Ui() { return ui_; }
  WorldDrawer& World() { return world_; }

  static std::shared_ptr<const SpriteSheet> LoadSheet();

  static constexpr Color kBarColour{0, 0, 0, 1};

 private:
  void DrawCanvas(Engine& engine, int width, int height);

  Painter painter_;
  SpriteAtlas atlas_;
  TextRenderer text_;
  WorldDrawer world_;
  UiDrawer ui_;
};

}  // namespace engine::window
