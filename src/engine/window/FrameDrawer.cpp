/*
 * Builds the drawing helpers over one SDL renderer and puts a frame together in a fixed order:
 * background, world, then UI. Draw chooses between the full output and a letterboxed viewport, and
 * DrawCanvas does the same work for both, at the size it is given.
 */
#include "engine/window/FrameDrawer.h"

#include <SDL.h>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/data/DataFile.h"

namespace engine::window {

std::shared_ptr<const SpriteSheet> FrameDrawer::LoadSheet() {
  return std::make_shared<const SpriteSheet>(SpriteSheet::Load(DataDirectory()));
}

// Members are built in their declared order, which must keep painter_, atlas_ and text_ ahead of
// the drawers that take them.
FrameDrawer::FrameDrawer(SDL_Renderer* renderer, std::shared_ptr<const SpriteSheet> sheet, Log* log, float rasterScale)
    : painter_(renderer),
      atlas_(renderer, sheet ? std::move(sheet) : LoadSheet(), rasterScale, log),
      text_(renderer, atlas_),
      world_(painter_, atlas_, text_),
      ui_(painter_, atlas_, text_) {}

WorldView FrameDrawer::View(Engine& engine, int width, int height) const {
  WorldView v;
  v.width = static_cast<float>(width);
  v.height = static_cast<float>(height);
  // Without a main camera, centre and half height keep WorldView's defaults.
  if (Camera* cam = Camera::Main(engine)) {
    v.center = cam->Position().XY();
    v.halfHeight = cam->orthographicSize;
  }
  return v;
}

void FrameDrawer::Draw(Engine& engine, int width, int height) {
  Camera* cam = Camera::Main(engine);
  const Color background = cam ? cam->backgroundColor : Color{0.08f, 0.09f, 0.14f, 1};
  const Letterbox box = Letterbox::Fit(width, height);
  if (box.Fills(width, height)) {
    painter_.Clear(background);
    DrawCanvas(engine, width, height);
    return;
  }
  // Bars outside, the game inside: the viewport moves the origin and clips everything drawn.
  painter_.Clear(kBarColour);
  const SDL_Rect rect{static_cast<int>(box.view.x), static_cast<int>(box.view.y), static_cast<int>(box.view.w),
                      static_cast<int>(box.view.h)};
  SDL_RenderSetViewport(painter_.Renderer(), &rect);
  // Clear has painted everything in the bar colour, so the game's background is filled separately,
  // from the viewport's own origin.
  painter_.FillRect({0, 0, box.view.w, box.view.h}, background);
  DrawCanvas(engine, rect.w, rect.h);
  // Null restores the whole output; otherwise the viewport would carry over into later drawing.
  SDL_RenderSetViewport(painter_.Renderer(), nullptr);
}

void FrameDrawer::DrawCanvas(Engine& engine, int width, int height) {
  world_.Draw(engine, View(engine, width, height));
  ui_.Draw(engine, static_cast<float>(width), static_cast<float>(height));
  // Called once, after both drawers have finished with the shared text renderer.
  text_.EndFrame();
}

}  // namespace engine::window
