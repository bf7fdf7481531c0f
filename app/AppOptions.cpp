#include "AppOptions.h"

#include <cstdlib>

#include "engine/text/Format.h"

namespace {

bool ParseCount(const std::string& text, int minimum, int& out) {
  int value = 0;
  if (!engine::ParseWholeNumber(text, value) || value < minimum) return false;
  out = value;
  return true;
}

}  // namespace

AppOptionsResult ParseAppOptions(const std::vector<std::string>& args) {
  AppOptionsResult result;
  AppOptions& o = result.options;
  auto fail = [&](std::string message) {
    result.error = std::move(message);
    return result;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--save-dir") {
      if (!value(o.saveDir)) return fail("--save-dir needs a folder");
    } else if (a == "--config") {
      if (!value(o.configFile)) return fail("--config needs a file");
    } else if (a == "--screenshot") {
      if (!value(o.screenshotFile)) return fail("--screenshot needs a file");
    } else if (a == "--script") {
      if (!value(o.scriptFile)) return fail("--script needs a file");
    } else if (a == "--seed") {
      int seed = 0;
      if (!value(v) || !ParseCount(v, 0, seed)) return fail("--seed needs a whole number from 0 to 2147483647");
      o.seed = static_cast<uint32_t>(seed);
    } else if (a == "--frames") {
      int frames = 0;
      if (!value(v) || !ParseCount(v, 1, frames)) return fail("--frames needs a whole number of at least 1");
      o.frames = frames;
    } else if (a == "--runs") {
      if (!value(v) || !ParseCount(v, 1, o.runs)) return fail("--runs needs a whole number of at least 1");
    } else {
      return fail("unknown option '" + a + "' (see --help)");
    }
  }
  return result;
}

std::string AppUsage() {
  return "usage: stagefront [options]\n"
         "  --headless         no window (also when there is no display)\n"
         "  --save-dir DIR     folder of the save file (default " + DefaultSaveDir() + ")\n"
         "  --seed N           seed of the random generator (default: drawn)\n"
         "  --config FILE      settings of the outside services (JSON)\n"
         "  --frames N         stop after N frames\n"
         "  --autoplay         play whole runs by itself, as fast as possible when headless\n"
         "  --runs N           number of runs to autoplay (default 1)\n"
         "  --screenshot FILE  write a PNG of the last frame\n"
         "  --script FILE      drive the screens from a script (click, wait, frames, until, expect, screenshot)\n"
         "  --verbose          also the debug and info log lines on stderr (default: warnings and errors)\n";
}

std::string DefaultSaveDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/stagefront";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/stagefront";
  return "save";
}
