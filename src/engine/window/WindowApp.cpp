#include "engine/window/WindowApp.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/UISystem.h"
#include "engine/window/FrameDrawer.h"
#include "engine/window/SdlAudioBackend.h"
#include "engine/window/UiInput.h"

namespace engine::window {

namespace {

// Engine key codes for the keys that have no character of their own.
int EngineKey(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  switch (key) {
    case SDLK_SPACE:
      return ' ';
    case SDLK_ESCAPE:
      return 27;
    case SDLK_RETURN:
      return 13;
    case SDLK_BACKSPACE:
      return 8;
    case SDLK_TAB:
      return 9;
    default:
      return 0;
  }
}

// Reads the frame back before it is presented (the back buffer is undefined afterwards).
void SaveRendererPng(SDL_Renderer* renderer, const std::string& path, Engine& engine) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return;
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0 ||
      IMG_SavePNG(s, path.c_str()) != 0)
    engine.log().Error("cannot write " + path + ": " + SDL_GetError());
  SDL_FreeSurface(s);
}

}  // namespace

bool HasDisplay() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) return false;
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return false;
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return true;
}

int RunWindowed(Engine& engine, const WindowDef& def) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    engine.log().Error(std::string("cannot open a window: ") + SDL_GetError());
    return 1;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_Window* window = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, def.width,
                                        def.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    engine.log().Error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return 1;
  }
  const Uint32 flags = SDL_RENDERER_ACCELERATED | (def.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    engine.log().Error(std::string("cannot draw in the window: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return 1;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;

  int pixelW = def.width, pixelH = def.height;
  SDL_GetRendererOutputSize(renderer, &pixelW, &pixelH);
  // Sprites are rasterised for the screen they are drawn on (a 1080-wide phone = scale 1).
  const float rasterScale = std::clamp(static_cast<float>(pixelH) / 960.0f, 0.5f, 2.0f);
  auto drawer = std::make_unique<FrameDrawer>(renderer, nullptr, &engine.log(), rasterScale);

  if (def.sound) {
    auto backend = std::make_unique<SdlAudioBackend>();
    if (backend->Sound().IsOpen())
      engine.System<AudioSystem>().SetBackend(std::move(backend));
    else
      engine.log().Warning("no sound device; playing silently");
  }

  UiInput uiInput;
  long long frames = 0;
  engine.onRender = [&] {
    SDL_GetRendererOutputSize(renderer, &pixelW, &pixelH);
    drawer->Draw(engine, pixelW, pixelH);
    const bool last = def.maxFrames > 0 && frames + 1 >= def.maxFrames;
    if (!def.screenshotOnExit.empty() && (last || engine.QuitRequested()))
      SaveRendererPng(renderer, def.screenshotOnExit, engine);
    SDL_RenderPresent(renderer);
  };

  const Uint64 frequency = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  bool minimised = false;
  while (!engine.QuitRequested()) {
    SDL_Event e;
    // Window pixels to renderer pixels (high-DPI screens differ).
    int winW = 1, winH = 1;
    SDL_GetWindowSize(window, &winW, &winH);
    SDL_GetRendererOutputSize(renderer, &pixelW, &pixelH);
    const float sx = static_cast<float>(pixelW) / static_cast<float>(std::max(1, winW));
    const float sy = static_cast<float>(pixelH) / static_cast<float>(std::max(1, winH));
    Screen::Of(engine).SetSize(pixelW, pixelH);
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          engine.Quit();
          break;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            engine.SetApplicationPaused(true);
          else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            engine.SetApplicationPaused(false);
          else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            minimised = true;
            engine.SetApplicationPaused(true);
          } else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) {
            minimised = false;
          }
          break;
        case SDL_KEYDOWN:
          if (!e.key.repeat)
            if (int k = EngineKey(e.key.keysym.sym)) engine.input().PressKey(k);
          if (e.key.keysym.sym == SDLK_BACKSPACE) uiInput.Backspace(engine);
          if (e.key.keysym.sym == SDLK_RETURN) uiInput.Submit(engine);
          break;
        case SDL_KEYUP:
          if (int k = EngineKey(e.key.keysym.sym)) engine.input().ReleaseKey(k);
          break;
        case SDL_TEXTINPUT:
          uiInput.TextTyped(engine, e.text.text);
          break;
        case SDL_MOUSEMOTION: {
          const Vec2 p{static_cast<float>(e.motion.x) * sx, static_cast<float>(e.motion.y) * sy};
          engine.input().SetMousePosition({p.x, static_cast<float>(pixelH) - p.y});
          uiInput.PointerMove(engine, p, static_cast<float>(pixelW), static_cast<float>(pixelH));
          break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
          if (e.button.button != SDL_BUTTON_LEFT) break;
          const Vec2 p{static_cast<float>(e.button.x) * sx, static_cast<float>(e.button.y) * sy};
          engine.input().SetMousePosition({p.x, static_cast<float>(pixelH) - p.y});
          if (e.type == SDL_MOUSEBUTTONDOWN) {
            engine.input().PressMouse();
            uiInput.PointerDown(engine, p, static_cast<float>(pixelW), static_cast<float>(pixelH));
          } else {
            engine.input().ReleaseMouse();
            uiInput.PointerUp(engine, p, static_cast<float>(pixelW), static_cast<float>(pixelH));
          }
          break;
        }
        case SDL_MOUSEWHEEL: {
          int mx = 0, my = 0;
          SDL_GetMouseState(&mx, &my);
          const float turned = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? e.wheel.preciseY : -e.wheel.preciseY;
          uiInput.Wheel(engine, {static_cast<float>(mx) * sx, static_cast<float>(my) * sy}, turned,
                        static_cast<float>(pixelW), static_cast<float>(pixelH));
          break;
        }
        default:
          break;
      }
    }
    if (engine.QuitRequested()) break;
    if (minimised) {
      // A phone app in the background does not run; the first frame back is clamped below.
      SDL_Delay(50);
      last = SDL_GetPerformanceCounter();
      continue;
    }

    const Uint64 now = SDL_GetPerformanceCounter();
    const float measured = static_cast<float>(static_cast<double>(now - last) / static_cast<double>(frequency));
    last = now;
    engine.Step(std::min(measured, def.maxFrameTime));
    ++frames;
    if (def.maxFrames > 0 && frames >= def.maxFrames) break;

    // Hold the frame-rate target. With working vsync the present already waited, so nothing is
    // left to wait; a driver that claims vsync without it (software, dummy) gets capped here.
    const int target = engine.time().targetFrameRate() > 0 ? engine.time().targetFrameRate() : 60;
    const double budget = 1.0 / target;
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(frequency);
    if (budget - spent > (vsync ? 0.002 : 0.0)) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
  }

  engine.onRender = nullptr;
  // The sound device goes with the window; the engine keeps running silently if used again.
  engine.System<AudioSystem>().SetBackend(nullptr);
  drawer.reset();
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  return 0;
}

}  // namespace engine::window
