#pragma once
#include <functional>
#include <string>

namespace engine {
class Engine;
}

namespace engine::window {

struct WindowDef {
  std::string title = "Stagefront";
  int width = 540;  // a portrait phone screen at half size; other shapes show the game letterboxed
  int height = 960;
  bool vsync = true;
  long long maxFrames = 0;  // stop after that many game frames; 0 = until the window closes
  // After a stall (a dragged window, a slow frame) at most this many frames are stepped before the
  // next picture; the rest of the lost time is dropped instead of being caught up for ever.
  int maxCatchUpFrames = 5;
  bool sound = true;
  std::string screenshotOnExit;  // a PNG of the last frame drawn, written when the loop ends

  // Real time in seconds from any fixed point, and a wait of some seconds. Null: SDL's performance
  // counter and SDL_Delay. Tests pass a fake pair, so a window run is fast and the same every time.
  std::function<double()> realSeconds;
  std::function<void(double seconds)> wait;
};

// Empty when a visible window can be opened; else why not, in one short phrase (no display named,
// a video driver that shows nothing, a display that cannot be reached).
std::string WhyNoWindow();
bool HasDisplay();
// Empty when the video driver SDL chose (SDL_GetCurrentVideoDriver) puts windows on a screen; else
// why not. SDL falls back to a driver that shows nothing when the named display does not answer.
std::string WhyDriverShowsNothing(const char* driver);

// Opens the game window and runs the engine until the window closes or the engine quits, at the
// engine's fixed frame time whatever the screen's refresh: real time is accumulated, whole frames
// are stepped, and the latest one is drawn. So a seeded game in a window plays the same frames as
// headless. The game sees the headless screen (the portrait canvas); the window shows it
// letterboxed and maps the mouse back through the same fit. Mouse presses go to the UI (the same
// path as the UI driver), keys to the engine's input, focus loss and minimising pause the
// application. Returns 0, or 1 when no window could be opened; the reason (a phrase to follow
// "cannot open a window: ") goes to `error` when given, else to the engine's log.
int RunWindowed(Engine& engine, const WindowDef& def = {}, std::string* error = nullptr);

}  // namespace engine::window
