/*
 * Turns the command line into an AppOptions record, or into one line that says why it was refused.
 * The work has three stages: the argument loop reads the options and notes their names, then
 * combinations are judged, then the named files are looked up on disk. The first failure ends it,
 * and whatever was read so far stays in the result beside the error. A request for help skips the
 * last two stages.
 */
#include "AppOptions.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/text/Format.h"

namespace {

// Leaves out untouched on failure, so a refused --runs keeps its default of 1. With a minimum of
// 1, "0" is a valid number but is still refused.
bool ParseCount(const std::string& text, int minimum, int& out) {
  int value = 0;
  if (!engine::ParseWholeNumber(text, value) || value < minimum) return false;
  out = value;
  return true;
}

// The directory test comes first because on POSIX systems opening a folder as a stream can
// succeed. A path that does not exist is no directory either, so it falls through and fails at the
// open. The error_code overload reports trouble without throwing.
bool Readable(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  return static_cast<bool>(in);
}

// The combinations whose mode would not use one of the options given.
std::string Conflict(const AppOptions& o, const std::set<std::string>& given) {
  if (o.autoplay && !o.scriptFile.empty()) return "--script and --autoplay cannot be used together";
  // This needs the set of given names: runs is 1 by default, so its value cannot tell an explicit
  // --runs 1 from no --runs.
  if (given.count("--runs") && !o.autoplay) return "--runs needs --autoplay";
  if (o.autoplay && !o.screenshotFile.empty())
    return "--screenshot has no effect with --autoplay (autoplay draws no frames)";
  if (!o.scriptFile.empty() && !o.screenshotFile.empty())
    return "--screenshot has no effect with --script (use the script's screenshot step)";
  if (!o.scriptFile.empty() && o.frames)
    return "--frames has no effect with --script (use the script's frames step)";
  return {};
}

// Files named by the options, checked before anything starts.
std::string MissingFile(const AppOptions& o) {
  if (!o.configFile.empty() && !Readable(o.configFile)) return "cannot read --config file " + o.configFile;
  if (!o.scriptFile.empty() && !Readable(o.scriptFile)) return "cannot read --script file " + o.scriptFile;
  // The picture is written later, so only its folder has to exist. For shots/a.png that is shots;
  // a bare a.png has an empty parent, which means the working directory, and passes.
  if (!o.screenshotFile.empty()) {
    const std::filesystem::path folder = std::filesystem::path(o.screenshotFile).parent_path();
    std::error_code ec;
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
      return "no folder " + folder.string() + " for --screenshot file " + o.screenshotFile;
  }
  return {};
}

}  // namespace

AppOptionsResult ParseAppOptions(const std::vector<std::string>& args) {
  AppOptionsResult result;
  AppOptions& o = result.options;
  auto fail = [&](std::string message) {
    result.error = std::move(message);
    return result;
  };
  std::set<std::string> seen;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string a = args[i] == "-h" ? "--help" : args[i];
    // Moves i past the value so the loop does not read it as an option. An argument starting with
    // two dashes is not consumed, so --config --headless reports a missing file. A single dash
    // passes, so --seed -5 gets as far as ParseCount and is refused there.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    // Recorded here but acted on after the branches, so a bad second value is reported as bad and
    // not as a repeat.
    const bool repeated = !seen.insert(a).second;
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
      return fail("unknown option '" + args[i] + "' (see --help)");
    }
    // A second value would silently replace the first.
    if (repeated) return fail(a + " given twice");
  }
  // The whole loop has run by now, so an unknown option beside --help is still refused.
  if (o.help) return result;
  if (std::string conflict = Conflict(o, seen); !conflict.empty()) return fail(std::move(conflict));
  if (std::string missing = MissingFile(o); !missing.empty()) return fail(std::move(missing));
  return result;
}

std::string AppUsage() {
  return "usage: stagefront [options]\n"
         "  (no mode option)   play in the game window; fails when no display can be reached\n"
         "  --headless         no window: run the game for --frames frames (default 300), print a summary\n"
         "  --autoplay         play whole runs by itself, without a window, as fast as it can\n"
         "  --runs N           number of runs to autoplay (default 1; --autoplay only)\n"
         "  --script FILE      drive the screens from a script without a window (click, press, release,\n"
         "                     type, key, scroll, scrollto, wait, frames, until, expect, screenshot; set,\n"
         "                     scene and clock before the first frame); not with --autoplay, --frames\n"
         "                     or --screenshot\n"
         "  --save-dir DIR     folder of the save file (default " + DefaultSaveDir() + ")\n"
         "  --seed N           seed of the random generator (default: drawn)\n"
         "  --config FILE      settings of the outside services (JSON); the file must exist\n"
         "  --frames N         stop after N frames (autoplay: the frame limit of each run)\n"
         "  --screenshot FILE  write a PNG of the last frame (window and --headless)\n"
         "  --verbose          also the debug and info log lines on stderr (default: warnings and errors)\n"
         "  --help             this text\n"
         "environment:\n"
         "  STAGEFRONT_DATA_DIR  folder of the designer data files (default: the data folder of the source\n"
         "                       tree the game was built from)\n";
}

std::string DefaultSaveDir() {
  // An empty variable counts as unset. XDG_DATA_HOME=/data gives /data/stagefront; with neither
  // variable set the result is relative to the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/stagefront";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/stagefront";
  return "save";
}
