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
  int runs = 1;  // autoplay only
  std::string screenshotFile;
  std::string scriptFile;
  bool help = false;
  bool verbose = false;  // every log line on stderr, not only warnings and errors

  // True when the options ask for the game window: playing by hand. Autoplay and scripts run
  // without one.
  bool WantsWindow() const { return !headless && !autoplay && scriptFile.empty(); }
};

struct AppOptionsResult {
  AppOptions options;
  std::string error;  // one line; empty when the options are good
};

// Reads the options and refuses, with one line, anything that would be silently ignored: an
// unknown or repeated option, a bad number, a combination whose mode does not use one of them,
// and a named file that cannot be read (or, for --screenshot, a folder that does not exist).
AppOptionsResult ParseAppOptions(const std::vector<std::string>& args);
std::string AppUsage();
// $XDG_DATA_HOME/stagefront, else ~/.local/share/stagefront, else ./save.
std::string DefaultSaveDir();
