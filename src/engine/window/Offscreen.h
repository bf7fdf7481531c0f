#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Vec.h"
#include "engine/ui/ScriptRunner.h"
#include "engine/window/Painter.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {
class Engine;
}

namespace engine::window {

class FrameDrawer;

struct OffscreenDef {
  int width = 540;  // a portrait phone screen at half size
  int height = 960;
  float rasterScale = 1.0f;
};

// Draws frames into a memory surface with SDL's software renderer: no display, no video driver.
// Keep one for several screenshots; the sprites are rasterised once.
class OffscreenRenderer {
 public:
  explicit OffscreenRenderer(OffscreenDef def = {});
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  bool Ok() const { return renderer_ != nullptr; }
  void Render(Engine& engine);
  // Writes the last rendered frame; false (with the reason in Error()) on failure.
  bool SavePng(const std::string& path);
  const std::string& Error() const { return error_; }

  int Width() const { return def_.width; }
  int Height() const { return def_.height; }
  Color PixelAt(int x, int y) const;  // of the last frame, y down
  Color MeanColour(ScreenRect rect) const;
  FrameDrawer& Drawer() { return *drawer_; }

 private:
  OffscreenDef def_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<FrameDrawer> drawer_;
  std::string error_;
};

// A screenshot step for ui::ScriptRunner: draws the engine's current frame offscreen, writes it.
std::function<bool(const std::string& file, std::string& error)> ScreenshotStep(OffscreenRenderer& renderer,
                                                                                Engine& engine);

// Runs a UI script file (see ui::ScriptRunner) on the engine, its screenshot steps drawn offscreen.
// `firstScene` is loaded after the script's leading set and scene steps (empty: one is loaded).
ui::ScriptResult RunScriptOffscreen(Engine& engine, const std::string& scriptFile, OffscreenDef def = {},
                                    const std::string& firstScene = {});

// One screenshot of the engine's current state, offscreen.
bool RenderToPng(Engine& engine, const std::string& path, OffscreenDef def = {});

}  // namespace engine::window
