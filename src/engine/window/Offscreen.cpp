/*
 * Renders engine frames into a 32-bit RGBA surface in memory, then reads that surface back as a
 * PNG, single pixels or an average. The constructor builds surface, renderer and drawer in that
 * order and stops at the first failure, keeping the reason in error_; Render then does nothing.
 * The functions at the end wrap one renderer around a single picture or a whole script run.
 */
#include "engine/window/Offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/window/FrameDrawer.h"

namespace engine::window {

OffscreenRenderer::OffscreenRenderer(OffscreenDef def) : def_(def) {
  // A zero or negative size becomes 1, and Width() and Height() report the corrected value.
  def_.width = std::max(1, def_.width);
  def_.height = std::max(1, def_.height);
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, def_.width, def_.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface_) {
    error_ = SDL_GetError();
    return;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    error_ = SDL_GetError();
    return;
  }
  Engine* engine = Engine::CurrentOrNull();
  drawer_ = std::make_unique<FrameDrawer>(renderer_, nullptr, engine ? &engine->log() : nullptr, def_.rasterScale);
}

OffscreenRenderer::~OffscreenRenderer() {
  // Reverse order of construction: the drawer was given the renderer, and the renderer draws into
  // the surface.
  drawer_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::Render(Engine& engine) {
  if (!renderer_) return;
  drawer_->Draw(engine, def_.width, def_.height);
  // SDL may batch draw calls; presenting flushes them into the surface, so reads after this see
  // the whole frame.
  SDL_RenderPresent(renderer_);
}

bool OffscreenRenderer::SavePng(const std::string& path) {
  if (!surface_) return false;
  if (IMG_SavePNG(surface_, path.c_str()) != 0) {
    error_ = std::string("cannot write ") + path + ": " + SDL_GetError();
    return false;
  }
  return true;
}

Color OffscreenRenderer::PixelAt(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return Color::Clear();
  // The pitch is a row's length in bytes and may include padding, so the row is found in bytes
  // before it is read as 32-bit pixels.
  const auto* row =
      static_cast<const Uint8*>(surface_->pixels) + static_cast<size_t>(y) * static_cast<size_t>(surface_->pitch);
  Uint8 r, g, b, a;
  SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], surface_->format, &r, &g, &b, &a);
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

Color OffscreenRenderer::MeanColour(ScreenRect rect) const {
  // Edges are truncated and the far ones exclusive: x 10.6 with w 5 covers columns 10 to 14.
  const int x0 = std::max(0, static_cast<int>(rect.x)), y0 = std::max(0, static_cast<int>(rect.y));
  const int x1 = std::min(def_.width, static_cast<int>(rect.x + rect.w)),
            y1 = std::min(def_.height, static_cast<int>(rect.y + rect.h));
  double sum[4] = {0, 0, 0, 0};
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const Color c = PixelAt(x, y);
      sum[0] += c.r;
      sum[1] += c.g;
      sum[2] += c.b;
      sum[3] += c.a;
      ++n;
    }
  if (n == 0) return Color::Clear();
  return {static_cast<float>(sum[0] / n), static_cast<float>(sum[1] / n), static_cast<float>(sum[2] / n),
          static_cast<float>(sum[3] / n)};
}

std::function<bool(const std::string&, std::string&)> ScreenshotStep(OffscreenRenderer& renderer, Engine& engine) {
  // Both are captured by reference, so the renderer and the engine must outlive the returned step.
  return [&renderer, &engine](const std::string& file, std::string& error) {
    if (!renderer.Ok()) {
      error = "no offscreen renderer: " + renderer.Error();
      return false;
    }
    renderer.Render(engine);
    if (renderer.SavePng(file)) return true;
    error = renderer.Error();
    return false;
  };
}

ui::ScriptResult RunScriptOffscreen(Engine& engine, const std::string& scriptFile, OffscreenDef def,
                                    const std::string& firstScene) {
  // Declared before the runner, so it is destroyed after the runner that holds a reference to it
  // in its screenshot step.
  OffscreenRenderer renderer(def);
  ui::ScriptRunner runner(engine);
  runner.firstScene = firstScene;
  runner.screenshot = ScreenshotStep(renderer, engine);
  return runner.RunFile(scriptFile);
}

bool RenderToPng(Engine& engine, const std::string& path, OffscreenDef def) {
  OffscreenRenderer r(def);
  if (!r.Ok()) return false;
  r.Render(engine);
  return r.SavePng(path);
}

}  // namespace engine::window
