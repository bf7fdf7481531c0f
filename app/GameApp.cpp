/*
 * Builds one engine from the parsed options and runs it in the mode they select. RunStagefront
 * parses the arguments, answers help and checks that a needed window can open before it constructs
 * GameApp, whose constructor sets up logging, save store, services and game data in that order.
 * Run then hands over to one mode, and its return value becomes the exit code. Standard exceptions
 * from setup or the run end in RunStagefront as one line on stderr and a nonzero code.
 */
#include "GameApp.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>

#include "Autoplay.h"
#include "ScrollGallery.h"
#include "game/GameData.h"
#include "engine/data/DataFile.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/save/SaveStore.h"
#include "engine/services/DesktopServices.h"
#include "engine/services/ServiceConfig.h"
#include "engine/services/Services.h"
#include "engine/ui/ScriptRunner.h"
#include "profile/PlayerManager.h"
#include "profile/PlayerTrackedStats.h"
#ifdef STAGEFRONT_HAS_WINDOW
#include "engine/window/Offscreen.h"
#include "engine/window/WindowApp.h"
#endif

namespace {

// The one line of a window that cannot open: why, and what works instead.
void PrintNoWindow(const std::string& why) {
  std::fprintf(stderr, "stagefront: cannot open a window: %s; use --headless to run without one\n", why.c_str());
}

uint32_t DrawSeed() {
  // The result lies in 0 to 2147483646, which also fits a signed 32-bit integer; a draw of
  // 4294967295 becomes 1.
  std::random_device device;
  return device() % 2147483647u;
}

}  // namespace

GameApp::GameApp(const AppOptions& options) : options_(options) {
  engine::EngineDef def;
  // A seed of 0 given in the options is kept, since the test is for presence, not value.
  def.seed = options.seed ? *options.seed : DrawSeed();
  engine_ = std::make_unique<engine::Engine>(def);
  engine::Engine& e = *engine_;
  // Log lines go to stderr, so stdout carries only what a mode prints on purpose.
  e.log().sink = engine::Log::StderrSink(options.verbose ? engine::Log::Level::Debug : engine::Log::Level::Warning);
  e.SetClock(std::make_shared<engine::SystemClock>());

  // Autoplay leaves the player's own save alone unless a folder is named.
  if (options.autoplay && options.saveDir.empty()) {
    e.SetSaveStore(engine::SaveStore::InMemory());
  } else {
    e.SetSaveStore(engine::SaveStore::OpenFile(options.saveDir.empty() ? DefaultSaveDir() : options.saveDir));
  }

  engine::ServiceConfig config;
  if (!options.configFile.empty()) config = engine::ServiceConfig::LoadFile(options.configFile);
  e.services() = engine::MakeDesktopServices(config);

  RegisterGameModules(e);
  LoadGameData(e);
  RegisterScrollGallery(e);  // a developer screen, reached only by UI scripts
}

GameApp::~GameApp() = default;

// The order settles combined options: autoplay wins over a script, and a script over headless, so
// a script file given with --headless still runs the script.
int GameApp::Run() {
  if (options_.autoplay) return RunAutoplay(*engine_, options_, stdout);
  if (!options_.scriptFile.empty()) return RunScript();
  if (options_.headless) return RunHeadless();
  return RunWindow();
}

int GameApp::RunWindow() {
#ifdef STAGEFRONT_HAS_WINDOW
  engine_->LoadSceneNow("LoadScene");
  engine::window::WindowDef def;
  if (options_.frames) def.maxFrames = *options_.frames;
  def.screenshotOnExit = options_.screenshotFile;
  std::string error;
  const int code = engine::window::RunWindowed(*engine_, def, &error);
  if (code != 0) PrintNoWindow(error);
  return code;
#else
  PrintNoWindow("this build has no window");
  return 1;
#endif
}

int GameApp::RunHeadless() {
  engine::Engine& e = *engine_;
  // The clock starts before the scene loads, so the speed printed below includes loading.
  const auto started = std::chrono::steady_clock::now();
  e.LoadSceneNow("LoadScene");
  const int frames = options_.frames.value_or(300);
  e.StepFrames(frames);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  std::printf("scene %s after %d frames (%.2f s of game time)\n", e.ActiveScene().Name().c_str(), frames,
              e.time().time());
  // Without a player profile these lines are left out and the run carries on.
  if (auto* profile = PlayerManager::instance.Get()) {
    std::printf("profile seed %d, run in progress: %s\n", profile->playerSeed, profile->isMidRun ? "yes" : "no");
    if (auto* tracked = profile->playerTrackedStats.Get())
      std::printf("runs %d, launches %d\n", tracked->totalRuns, tracked->launchNum);
  }
  // 300 frames in 0.5 s print 600 frames per second and 10.0x, as 60 frames count as one second of
  // real time; the lower bound avoids dividing by zero.
  std::printf("speed %.0f frames per second (%.1fx real time)\n", frames / std::max(wall, 1e-9),
              (frames / 60.0) / std::max(wall, 1e-9));

#ifdef STAGEFRONT_HAS_WINDOW
  if (!options_.screenshotFile.empty()) {
    if (!engine::window::RenderToPng(e, options_.screenshotFile)) {
      std::fprintf(stderr, "stagefront: could not write %s\n", options_.screenshotFile.c_str());
      return 1;
    }
  }
#endif
  return 0;
}

int GameApp::RunScript() {
  engine::Engine& e = *engine_;
  // The script's leading set and scene lines run before the first scene loads.
#ifdef STAGEFRONT_HAS_WINDOW
  const engine::ui::ScriptResult result = engine::window::RunScriptOffscreen(e, options_.scriptFile, {}, "LoadScene");
#else
  engine::ui::ScriptRunner runner(e);
  runner.firstScene = "LoadScene";
  const engine::ui::ScriptResult result = runner.RunFile(options_.scriptFile);
#endif
  if (!result.ok) {
    std::fprintf(stderr, "stagefront: %s\n", result.error.c_str());
    return 1;
  }
  std::printf("script %s: %d steps passed\n", options_.scriptFile.c_str(), result.stepsRun);
  return 0;
}

int RunStagefront(const std::vector<std::string>& args) {
  const AppOptionsResult parsed = ParseAppOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "stagefront: %s\n", parsed.error.c_str());
    return 2;
  }
  // Help returns before the window check, so it works where no window can open.
  if (parsed.options.help) {
    std::fputs(AppUsage().c_str(), stdout);
    return 0;
  }
#ifdef STAGEFRONT_HAS_WINDOW
  // Before anything loads: a window that cannot open ends the process at once.
  if (parsed.options.WantsWindow()) {
    if (const std::string why = engine::window::WhyNoWindow(); !why.empty()) {
      PrintNoWindow(why);
      return 1;
    }
  }
#endif
  // Construction sits inside the try too, because save, config and data errors come from the
  // constructor. Handlers are tried in order, so std::exception stays last: placed first, it would
  // also take every type derived from it.
  try {
    GameApp app(parsed.options);
    return app.Run();
  } catch (const engine::DataError& e) {
    std::fprintf(stderr, "stagefront: %s\n", e.what());
  } catch (const engine::ServiceConfigError& e) {
    std::fprintf(stderr, "stagefront: --config file %s\n", e.what());
    return 2;
  } catch (const engine::SaveError& e) {
    std::fprintf(stderr, "stagefront: %s\n", e.what());  // the message begins "save: "
  } catch (const std::exception& e) {
    std::fprintf(stderr, "stagefront: %s\n", e.what());
  }
  // Reached from the handlers that print without returning.
  return 1;
}
