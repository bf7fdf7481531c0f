#include "GameApp.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>

#include "Autoplay.h"
#include "core/GameData.h"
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

uint32_t DrawSeed() {
  std::random_device device;
  return device() % 2147483647u;
}

}  // namespace

GameApp::GameApp(const AppOptions& options) : options_(options) {
  engine::EngineDef def;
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

  LoadGameData(e);
  RegisterGameScenes(e);
}

GameApp::~GameApp() = default;

int GameApp::Run() {
#ifdef STAGEFRONT_HAS_WINDOW
  if (!options_.headless && engine::window::HasDisplay()) return RunWindow();
#endif
  return RunHeadless();
}

int GameApp::RunWindow() {
#ifdef STAGEFRONT_HAS_WINDOW
  engine_->LoadSceneNow("LoadScene");
  engine::window::WindowDef def;
  if (options_.frames) def.maxFrames = *options_.frames;
  def.screenshotOnExit = options_.screenshotFile;
  return engine::window::RunWindowed(*engine_, def);
#else
  return RunHeadless();
#endif
}

int GameApp::RunHeadless() {
  if (options_.autoplay) return RunAutoplay(*engine_, options_, stdout);
  engine::Engine& e = *engine_;
  if (!options_.scriptFile.empty()) return RunScript();
  const auto started = std::chrono::steady_clock::now();
  e.LoadSceneNow("LoadScene");
  const int frames = options_.frames.value_or(300);
  e.StepFrames(frames);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  std::printf("scene %s after %d frames (%.2f s of game time)\n", e.ActiveScene().Name().c_str(), frames,
              e.time().time());
  if (auto* profile = PlayerManager::instance.Get()) {
    std::printf("profile seed %d, run in progress: %s\n", profile->playerSeed, profile->isMidRun ? "yes" : "no");
    if (auto* tracked = profile->playerTrackedStats.Get())
      std::printf("runs %d, launches %d\n", tracked->totalRuns, tracked->launchNum);
  }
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
  e.LoadSceneNow("LoadScene");
#ifdef STAGEFRONT_HAS_WINDOW
  const engine::ui::ScriptResult result = engine::window::RunScriptOffscreen(e, options_.scriptFile);
#else
  engine::ui::ScriptRunner runner(e);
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
  if (parsed.options.help) {
    std::fputs(AppUsage().c_str(), stdout);
    return 0;
  }
  try {
    GameApp app(parsed.options);
    return app.Run();
  } catch (const engine::DataError& e) {
    std::fprintf(stderr, "stagefront: %s\n", e.what());
  } catch (const engine::SaveError& e) {
    std::fprintf(stderr, "stagefront: %s\n", e.what());  // the message begins "save: "
  } catch (const std::exception& e) {
    std::fprintf(stderr, "stagefront: %s\n", e.what());
  }
  return 1;
}
