#pragma once
#include <string>

namespace engine {
class Engine;
}

namespace engine::window {

struct WindowDef {
  std::string title = "Stagefront";
  int width = 540;  // a portrait phone screen at half size; the UI canvas keeps its aspect
  int height = 960;
  bool vsync = true;
  long long maxFrames = 0;    // stop after that many frames; 0 = until the window closes
  float maxFrameTime = 0.1f;  // longer frames (a stall, a dragged window) count as this much
  bool sound = true;
  std::string screenshotOnExit;  // a PNG of the last frame drawn, written when the loop ends
};

// True when a window can be opened: a video driver other than the dummy/offscreen ones works.
bool HasDisplay();

// Opens the game window and runs the engine's frame loop until the window closes or the engine
// quits. Mouse presses go to the UI (the same path as the UI driver), keys to the engine's input,
// focus loss and minimising pause the application. Returns a process exit code (1: no window).
int RunWindowed(Engine& engine, const WindowDef& def = {});

}  // namespace engine::window
