/*
 * Executes a UI script line by line, turning each line into calls on the UI driver, the engine or
 * the save backend. RunText splits the text and sends leading set, scene and clock lines to
 * RunPreambleStep; the first other step, or the end of the text, makes Start load the first scene,
 * and later lines go to RunStep. Both step functions answer with a string that is empty on
 * success, so every failure path has to return some text. started_ lives as long as the runner, so
 * a second script run on it gets no preamble.
 */
#include "engine/ui/ScriptRunner.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "engine/platform/Clock.h"
#include "engine/platform/Input.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/RichText.h"

namespace engine::ui {

namespace {

// The result points into the caller's text, which has to outlive it. The casts matter because
// isspace is undefined for negative char values, such as UTF-8 bytes where char is signed.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Takes the next word (or "quoted words") off the front of `rest`.
bool NextToken(std::string_view& rest, std::string& out) {
  rest = Trim(rest);
  if (rest.empty()) return false;
  // A quoted word has no escapes and ends at the next quote: from "Main Menu/Play" 5 the output is
  // Main Menu/Play, and the 5 stays in rest with its leading space.
  if (rest.front() == '"') {
    const size_t end = rest.find('"', 1);
    if (end == std::string_view::npos) return false;
    out = std::string(rest.substr(1, end - 1));
    rest.remove_prefix(end + 1);
    return true;
  }
  size_t end = 0;
  while (end < rest.size() && !std::isspace(static_cast<unsigned char>(rest[end]))) ++end;
  out = std::string(rest.substr(0, end));
  rest.remove_prefix(end);
  return true;
}

bool ParseFloat(const std::string& s, float& out) {
  const char* begin = s.data();
  const char* end = begin + s.size();
  auto [ptr, ec] = std::from_chars(begin, end, out);
  // The whole word has to be a number: "1.5s" stops at the s and fails. The last test turns away
  // negatives and also NaN, which compares false. On failure out may already be overwritten.
  return ec == std::errc() && ptr == end && out >= 0;
}

bool ParseInt(const std::string& s, int& out) {
  const char* begin = s.data();
  const char* end = begin + s.size();
  auto [ptr, ec] = std::from_chars(begin, end, out);
  // "1.5" fails because parsing stops at the point, and a value too large for int fails through
  // ec.
  return ec == std::errc() && ptr == end && out >= 0;
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

bool ParseSigned(const std::string& s, float& out) {
  const char* begin = s.data();
  const char* end = begin + s.size();
  // from_chars takes a leading minus but no plus, so the plus is skipped here.
  if (begin != end && *begin == '+') ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, out);
  // from_chars also reads "inf" and "nan", which would otherwise pass as scroll amounts.
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

// The save type of a plain JSON value, as the store's codecs name them; empty for anything else.
std::string TypeOf(const nlohmann::ordered_json& value) {
  if (value.is_boolean()) return "bool";
  // The spelling decides the type: 1 is an int, 1.0 a float. Null, lists and objects fall through
  // to the empty string.
  if (value.is_number_integer()) return "int";
  if (value.is_number_float()) return "float";
  if (value.is_string()) return "string";
  return {};
}

}  // namespace

ScriptResult ScriptRunner::RunFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    ScriptResult r;
    r.ok = false;
    r.error = path + ": cannot read the script";
    return r;
  }
  std::stringstream text;
  text << in.rdbuf();
  // The path doubles as the script name, so error messages begin with it.
  return RunText(text.str(), path);
}

ScriptResult ScriptRunner::RunText(std::string_view text, std::string_view scriptName) {
  ScriptResult result;
  int number = 0;
  size_t start = 0;
  // A text ending in a newline gives one last empty line where start equals the size; it is
  // skipped as blank and the loop breaks.
  while (start <= text.size()) {
    const size_t nl = text.find('\n', start);
    const std::string_view raw = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    // Blank and comment lines count too, so the reported number matches the line in an editor.
    ++number;
    // Trimming also drops the '\r' of Windows line endings.
    const std::string_view line = Trim(raw);
    if (!line.empty() && line.front() != '#') {
      std::string_view rest = line;
      std::string step;
      NextToken(rest, step);
      // Once started_ is set, the same three words go to RunStep instead, which loads a scene at
      // once and refuses the other two.
      const bool preamble = !started_ && (step == "set" || step == "scene" || step == "clock");
      if (!preamble) Start();
      const std::string why = preamble ? RunPreambleStep(step, rest) : RunStep(line);
      if (!why.empty()) {
        result.ok = false;
        result.line = number;
        result.error = std::string(scriptName) + ":" + std::to_string(number) + ": " + std::string(line) + ": " + why;
        return result;
      }
      ++result.stepsRun;
    }
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  // A script with nothing but preamble lines still gets its scene loaded. A failed step has
  // returned before this point.
  Start();
  return result;
}

void ScriptRunner::Start() {
  if (started_) return;
  started_ = true;
  if (!firstScene.empty()) engine_.LoadSceneNow(firstScene);
}

std::string ScriptRunner::RunPreambleStep(const std::string& step, std::string_view rest) {
  std::string arg;
  if (step == "scene") {
    if (!NextToken(rest, arg)) return "expected a scene name";
    // Checking the name now ties the error to this line; the load itself waits for Start. A later
    // scene line replaces an earlier one.
    if (!engine_.HasScene(arg)) return "no scene " + Quoted(arg);
    firstScene = arg;
    return {};
  }
  if (step == "clock") {
    DateTime now;
    if (!NextToken(rest, arg) || !DateTime::FromIso(arg, now)) return "expected a date and time, 2027-01-04T12:00:00";
    // A picture of a countdown then shows the same time left on every day it is made.
    engine_.SetClock(std::make_shared<FakeClock>(now));
    return {};
  }
  // set KEY JSON, or set KEY TYPE JSON when the rest does not read as JSON on its own.
  std::string key;
  if (!NextToken(rest, key)) return "expected a save key and a JSON value";
  rest = Trim(rest);
  std::string type;
  // With exceptions off, bad JSON comes back as a discarded value. "set gold 5" parses at once and
  // gets type int; in "set ids list<int> [1,2]" the rest is no JSON, so list<int> is taken off as
  // the type and [1,2] is parsed again.
  auto value = nlohmann::ordered_json::parse(rest, nullptr, false);
  if (value.is_discarded()) {
    if (!NextToken(rest, type)) return "expected a JSON value after the key";
    value = nlohmann::ordered_json::parse(Trim(rest), nullptr, false);
    if (value.is_discarded()) return "expected a JSON value after the type";
  } else {
    type = TypeOf(value);
    if (type.empty()) return "name the save type of a list or object: set KEY TYPE JSON";
  }
  try {
    engine_.save().Backend().Write(key, {type, value.dump()});
  } catch (const SaveError& e) {
    return std::string("cannot store it: ") + e.what();
  }
  return {};
}

std::string ScriptRunner::RunStep(std::string_view line) {
  std::string_view rest = line;
  std::string step;
  NextToken(rest, step);
  std::string arg;
  // Moves arg to the next word of rest, both captured by reference, and returns the error text
  // when there is none.
  auto needArg = [&](const char* what) -> std::string {
    if (!NextToken(rest, arg)) return std::string("expected ") + what;
    return {};
  };

  if (step == "click" || step == "press" || step == "release") {
    if (auto e = needArg("a control path"); !e.empty()) return e;
    const UIResult r = step == "click"   ? driver_.Click(arg)
                       : step == "press" ? driver_.PressHold(arg)
                                         : driver_.Release(arg);
    return r ? std::string() : r.error;
  }
  if (step == "type") {
    if (auto e = needArg("a control path"); !e.empty()) return e;
    // All that follows the path is typed, inner spaces and quotes included; only the blanks around
    // it are lost.
    const UIResult r = driver_.SetInput(arg, Trim(rest));
    return r ? std::string() : r.error;
  }
  if (step == "wait") {
    float seconds = 0;
    if (!NextToken(rest, arg) || !ParseFloat(arg, seconds)) return "expected a number of seconds";
    driver_.WaitSeconds(seconds);
    return {};
  }
  if (step == "frames") {
    int frames = 0;
    if (!NextToken(rest, arg) || !ParseInt(arg, frames)) return "expected a number of frames";
    driver_.WaitFrames(frames);
    return {};
  }
  if (step == "until") {
    if (auto e = needArg("a control path"); !e.empty()) return e;
    // Stays at the default when no word follows the path.
    float timeout = untilTimeout;
    std::string t;
    if (NextToken(rest, t) && !ParseFloat(t, timeout)) return "expected a timeout in seconds after the path";
    if (driver_.WaitUntilShown(arg, timeout)) return {};
    return Quoted(arg) + " was not shown within " + std::to_string(static_cast<int>(timeout)) + " s" +
           (driver_.Find(arg) ? "" : " (no such object)");
  }
  if (step == "expect") {
    if (auto e = needArg("a control path"); !e.empty()) return e;
    // Trimmed like the shown text below: a control holding "Buy <sprite=0>" shows "Buy " without
    // its icon, which trims to "Buy" and matches "expect PATH Buy".
    const std::string want(Trim(rest));
    const auto got = driver_.Text(arg);
    // No text can mean a missing object or one without text, so Find tells the two apart for the
    // message.
    if (!got) return Quoted(arg) + (driver_.Find(arg) ? " has no text" : " not found");
    // Either the text as written (tags and all) or what it shows (icons left out, trimmed).
    if (*got == want || Trim(PlainText(ParseRichText(*got))) == want) return {};
    return "expected " + Quoted(want) + ", found " + Quoted(*got);
  }
  if (step == "key") {
    if (!NextToken(rest, arg) || arg.size() != 1) return "expected one key (a letter or a digit)";
    // Upper-cased, so "key a" and "key A" press the same key.
    const int key = std::toupper(static_cast<unsigned char>(arg[0]));
    engine_.input().PressKey(key);
    // The frame has to run between press and release, so that it sees the key held down.
    engine_.Step();
    engine_.input().ReleaseKey(key);
    return {};
  }
  if (step == "scroll") {
    if (auto e = needArg("a scroll view path"); !e.empty()) return e;
    float amount = 0;
    std::string a;
    if (!NextToken(rest, a) || !ParseSigned(a, amount)) return "expected an amount of pixels after the path";
    const UIResult r = driver_.Scroll(arg, amount);
    return r ? std::string() : r.error;
  }
  if (step == "scrollto") {
    if (auto e = needArg("a control path"); !e.empty()) return e;
    const UIResult r = driver_.ScrollTo(arg);
    return r ? std::string() : r.error;
  }
  if (step == "set" || step == "scene" || step == "clock") {
    if (step == "scene") {
      if (auto e = needArg("a scene name"); !e.empty()) return e;
      if (!engine_.HasScene(arg)) return "no scene " + Quoted(arg);
      engine_.LoadSceneNow(arg);
      return {};
    }
    return step + " goes at the top of the script, before the first frame";
  }
  if (step == "screenshot") {
    if (auto e = needArg("a file name"); !e.empty()) return e;
    if (!screenshot) return "screenshots need the window front end";
    std::string error;
    // A callback that fails without a reason still needs a message here, since an empty string
    // would count as success.
    if (!screenshot(arg, error)) return error.empty() ? "cannot write " + arg : error;
    return {};
  }
  return "unknown step \"" + step +
         "\" (click, press, release, type, wait, frames, until, expect, key, scroll, scrollto, "
         "screenshot, set, scene)";
}

}  // namespace engine::ui
