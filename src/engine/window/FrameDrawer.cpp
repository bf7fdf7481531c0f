#include "engine/window/FrameDrawer.h"

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/data/DataFile.h"

namespace engine::window {

std::shared_ptr<const SpriteSheet> FrameDrawer::LoadSheet() {
  return std::make_shared<const SpriteSheet>(SpriteSheet::Load(DataDirectory()));
}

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
  if (Camera* cam = Camera::Main(engine)) {
    v.center = cam->Position().XY();
    v.halfHeight = cam->orthographicSize;
  }
  return v;
}

void FrameDrawer::Draw(Engine& engine, int width, int height) {
  Camera* cam = Camera::Main(engine);
  painter_.Clear(cam ? cam->backgroundColor : Color{0.08f, 0.09f, 0.14f, 1});
  const WorldView view = View(engine, width, height);
  world_.Draw(engine, view);
  ui_.Draw(engine, static_cast<float>(width), static_cast<float>(height));
  text_.EndFrame();
}

}  // namespace engine::window
