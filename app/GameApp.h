#pragma once
#include <memory>
#include <string>

#include "AppOptions.h"
#include "engine/core/Engine.h"

// The game process: one engine with the save file, the service settings, the designer data and
// every scene registered. Both the window and the headless modes run on it.
class GameApp {
 public:
  // Throws engine::DataError on a broken data file and engine::SaveError when the save cannot be
  // opened (RunStagefront turns both into one line and exit code 1), engine::ServiceConfigError on a
  // malformed --config file (one line, exit code 2, as for any bad option).
  explicit GameApp(const AppOptions& options);
  ~GameApp();

  engine::Engine& Engine() { return *engine_; }
  const AppOptions& Options() const { return options_; }

  // Runs the mode the options ask for: autoplay, a script, headless frames or the window (which
  // fails with one line when it cannot open). Returns the process exit code.
  int Run();

 private:
  int RunHeadless();
  int RunWindow();
  int RunScript();
  AppOptions options_;
  std::unique_ptr<engine::Engine> engine_;
};

// Entry point shared by main() and the end-to-end tests: parses, builds, runs, reports errors.
int RunStagefront(const std::vector<std::string>& args);
