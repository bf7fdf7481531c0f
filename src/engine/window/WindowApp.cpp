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
#include "engine/window/Letterbox.h"
#include "engine/window/QuietStderr.h"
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

// SDL's messages, on one line.
std::string OneLine(const char* text) {
  std::string s = text ? text : "";
  std::replace(s.begin(), s.end(), '\n', ' ');
  return s.empty() ? "unknown reason" : s;
}

}  // namespace

std::string WhyDriverShowsNothing(const char* driver) {
  if (!driver) return "SDL chose no video driver";
  for (const char* invisible : {"offscreen", "dummy", "evdev"})
    if (std::strcmp(driver, invisible) == 0) {
      const char* display = std::getenv("DISPLAY");
      if (!display || !*display) display = std::getenv("WAYLAND_DISPLAY");
      return std::string("cannot reach the display") + (display && *display ? std::string(" ") + display : "") +
             " (SDL fell back to its " + driver + " video driver, which shows nothing)";
    }
  return {};
}

std::string WhyNoWindow() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0))
    return std::string("SDL_VIDEODRIVER=") + driver + " shows no window";
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    return "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
  if (SDL_WasInit(SDL_INIT_VIDEO)) return {};
  // SDL as it was found: when nothing of it was up, all of it goes down again, its D-Bus link too.
  const bool nothingUp = SDL_WasInit(SDL_INIT_EVERYTHING) == 0;
  std::string why;
  {
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      why = "cannot reach the display: " + OneLine(SDL_GetError());
    } else {
      why = WhyDriverShowsNothing(SDL_GetCurrentVideoDriver());
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
  }
  if (nothingUp) SDL_Quit();
  return why;
}

bool HasDisplay() { return WhyNoWindow().empty(); }

int RunWindowed(Engine& engine, const WindowDef& def, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error)
      *error = why;
    else
      engine.log().Error("cannot open a window: " + why);
    return 1;
  };
  bool videoUp = false;
  {
    QuietStderr quiet;
    videoUp = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  }
  if (!videoUp) return fail(OneLine(SDL_GetError()));
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_Window* window = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, def.width,
                                        def.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    const std::string why = "the video driver made none: " + OneLine(SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return fail(why);
  }
  const Uint32 flags = SDL_RENDERER_ACCELERATED | (def.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    const std::string why = "no renderer for it: " + OneLine(SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return fail(why);
  }

  // The game sees the headless screen whatever the window's shape; the window letterboxes it.
  const Vec2 canvas{static_cast<float>(Screen::kDefaultWidth), static_cast<float>(Screen::kDefaultHeight)};
  Screen::Of(engine).SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);

  int pixelW = def.width, pixelH = def.height;
  SDL_GetRendererOutputSize(renderer, &pixelW, &pixelH);
  // Sprites are rasterised for the picture they are drawn in (a 1080-wide phone = scale 1).
  const float rasterScale = std::clamp(Letterbox::Fit(pixelW, pixelH, canvas).view.h / 960.0f, 0.5f, 2.0f);
  auto drawer = std::make_unique<FrameDrawer>(renderer, nullptr, &engine.log(), rasterScale);

  if (def.sound) {
    auto backend = std::make_unique<SdlAudioBackend>();
    if (backend->Sound().IsOpen())
      engine.System<AudioSystem>().SetBackend(std::move(backend));
    else
      engine.log().Warning("no sound device (" + OneLine(backend->Sound().OpenError().c_str()) + "); playing silently");
  }

  const Uint64 frequency = SDL_GetPerformanceFrequency();
  const Uint64 origin = SDL_GetPerformanceCounter();
  const std::function<double()> realSeconds = def.realSeconds ? def.realSeconds : [&] {
    return static_cast<double>(SDL_GetPerformanceCounter() - origin) / static_cast<double>(frequency);
  };
  std::function<void(double)> wait = def.wait;
  if (!wait && def.realSeconds) wait = [](double) {};  // fake time does not pass by waiting
  if (!wait) wait = [](double seconds) { SDL_Delay(static_cast<Uint32>(seconds * 1000.0)); };

  UiInput uiInput;
  long long frames = 0;
  bool drawThisFrame = false;
  // The picture is drawn in the frame's drawing phase, only for the last frame of a catch-up.
  engine.onRender = [&] {
    if (!drawThisFrame) return;
    SDL_GetRendererOutputSize(renderer, &pixelW, &pixelH);
    drawer->Draw(engine, pixelW, pixelH);
    SDL_RenderPresent(renderer);
  };

  const double step = static_cast<double>(engine.FrameTime());
  const int catchUp = std::max(1, def.maxCatchUpFrames);
  double last = realSeconds();
  double owed = step;  // the first frame is stepped at once
  bool minimised = false;
  while (!engine.QuitRequested()) {
    SDL_Event e;
    // Window points to renderer pixels (high-DPI screens differ), then through the letterbox.
    int winW = 1, winH = 1;
    SDL_GetWindowSize(window, &winW, &winH);
    SDL_GetRendererOutputSize(renderer, &pixelW, &pixelH);
    const float sx = static_cast<float>(pixelW) / static_cast<float>(std::max(1, winW));
    const float sy = static_cast<float>(pixelH) / static_cast<float>(std::max(1, winH));
    const Letterbox box = Letterbox::Fit(pixelW, pixelH, canvas);
    auto toCanvas = [&](int x, int y) { return box.ToCanvas({static_cast<float>(x) * sx, static_cast<float>(y) * sy}); };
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
          const Vec2 p = toCanvas(e.motion.x, e.motion.y);
          engine.input().SetMousePosition({p.x, canvas.y - p.y});
          uiInput.PointerMove(engine, p, canvas.x, canvas.y);
          break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
          if (e.button.button != SDL_BUTTON_LEFT) break;
          const Vec2 p = toCanvas(e.button.x, e.button.y);
          const bool onCanvas = p.x >= 0 && p.y >= 0 && p.x < canvas.x && p.y < canvas.y;
          // A press on the bars is no press in the game; a drag may still end there.
          if (e.type == SDL_MOUSEBUTTONDOWN && !onCanvas) break;
          engine.input().SetMousePosition({p.x, canvas.y - p.y});
          if (e.type == SDL_MOUSEBUTTONDOWN) {
            engine.input().PressMouse();
            uiInput.PointerDown(engine, p, canvas.x, canvas.y);
          } else {
            engine.input().ReleaseMouse();
            uiInput.PointerUp(engine, p, canvas.x, canvas.y);
          }
          break;
        }
        case SDL_MOUSEWHEEL: {
          int mx = 0, my = 0;
          SDL_GetMouseState(&mx, &my);
          const float turned = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? e.wheel.preciseY : -e.wheel.preciseY;
          uiInput.Wheel(engine, toCanvas(mx, my), turned, canvas.x, canvas.y);
          break;
        }
        default:
          break;
      }
    }
    if (engine.QuitRequested()) break;
    if (minimised) {
      // A phone app in the background does not run, and catches nothing up when it comes back.
      wait(0.05);
      last = realSeconds();
      continue;
    }

    const double now = realSeconds();
    double elapsed = std::max(0.0, now - last);
    last = now;
    // A refresh a hair off the frame time (vsync at 59.9 or 60.1 Hz) counts as one frame, so the
    // frames do not come in uneven pairs.
    if (std::abs(elapsed - step) < step * 0.02) elapsed = step;
    owed += elapsed;
    // A frame is due when its time has come up to rounding (the step is a float, real time a double).
    const int due = static_cast<int>(std::min<double>(std::floor(owed / step + 1e-6), catchUp));
    if (due == 0) {
      wait(step - owed);
      continue;
    }
    owed -= due * step;
    if (owed >= step) owed = 0;  // a stall: the time beyond the catch-up is dropped
    for (int i = 0; i < due && !engine.QuitRequested(); ++i) {
      drawThisFrame = i == due - 1;
      engine.Step();
      ++frames;
      if (def.maxFrames > 0 && frames >= def.maxFrames) break;
    }
    if (def.maxFrames > 0 && frames >= def.maxFrames) break;
  }
  engine.onRender = nullptr;
  // However the loop ended (the frame limit, a closed window, the game quitting), the picture
  // written is the last state, drawn once more and read back before any present.
  if (!def.screenshotOnExit.empty()) {
    SDL_GetRendererOutputSize(renderer, &pixelW, &pixelH);
    drawer->Draw(engine, pixelW, pixelH);
    SaveRendererPng(renderer, def.screenshotOnExit, engine);
  }
  // The sound device goes with the window; the engine keeps running silently if used again.
  engine.System<AudioSystem>().SetBackend(nullptr);
  drawer.reset();
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  return 0;
}

}  // namespace engine::window
