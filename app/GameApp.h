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
  // opened; main() turns both into one line and exit code 1.
  explicit GameApp(const AppOptions& options);
  ~GameApp();

  engine::Engine& Engine() { return *engine_; }
  const AppOptions& Options() const { return options_; }

  // Runs the mode the options ask for; returns the process exit code.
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
