#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Command-line options of the game executable.
struct AppOptions {
  bool headless = false;
  std::string saveDir;  // empty: the default folder (see DefaultSaveDir)
  std::optional<uint32_t> seed;
  std::string configFile;
  std::optional<int> frames;  // stop after this many frames
  bool autoplay = false;
  int runs = 1;
  std::string screenshotFile;
  std::string scriptFile;
  bool help = false;
  bool verbose = false;  // every log line on stderr, not only warnings and errors
};

struct AppOptionsResult {
  AppOptions options;
  std::string error;  // one line; empty when the options are good
};

AppOptionsResult ParseAppOptions(const std::vector<std::string>& args);
std::string AppUsage();
// $XDG_DATA_HOME/stagefront, else ~/.local/share/stagefront, else ./save.
std::string DefaultSaveDir();
