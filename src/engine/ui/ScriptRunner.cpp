#include "engine/ui/ScriptRunner.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/ui/RichText.h"

namespace engine::ui {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Takes the next word (or "quoted words") off the front of `rest`.
bool NextToken(std::string_view& rest, std::string& out) {
  rest = Trim(rest);
  if (rest.empty()) return false;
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
  return ec == std::errc() && ptr == end && out >= 0;
}

bool ParseInt(const std::string& s, int& out) {
  const char* begin = s.data();
  const char* end = begin + s.size();
  auto [ptr, ec] = std::from_chars(begin, end, out);
  return ec == std::errc() && ptr == end && out >= 0;
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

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
  return RunText(text.str(), path);
}

ScriptResult ScriptRunner::RunText(std::string_view text, std::string_view scriptName) {
  ScriptResult result;
  int number = 0;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t nl = text.find('\n', start);
    const std::string_view raw = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    ++number;
    const std::string_view line = Trim(raw);
    if (!line.empty() && line.front() != '#') {
      const std::string why = RunStep(line);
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
  return result;
}

std::string ScriptRunner::RunStep(std::string_view line) {
  std::string_view rest = line;
  std::string step;
  NextToken(rest, step);
  std::string arg;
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
    float timeout = untilTimeout;
    std::string t;
    if (NextToken(rest, t) && !ParseFloat(t, timeout)) return "expected a timeout in seconds after the path";
    if (driver_.WaitUntilShown(arg, timeout)) return {};
    return Quoted(arg) + " was not shown within " + std::to_string(static_cast<int>(timeout)) + " s" +
           (driver_.Find(arg) ? "" : " (no such object)");
  }
  if (step == "expect") {
    if (auto e = needArg("a control path"); !e.empty()) return e;
    const std::string want(Trim(rest));
    const auto got = driver_.Text(arg);
    if (!got) return Quoted(arg) + (driver_.Find(arg) ? " has no text" : " not found");
    // Either the text as written (tags and all) or what it shows (icons left out, trimmed).
    if (*got == want || Trim(PlainText(ParseRichText(*got))) == want) return {};
    return "expected " + Quoted(want) + ", found " + Quoted(*got);
  }
  if (step == "key") {
    if (!NextToken(rest, arg) || arg.size() != 1) return "expected one key (a letter or a digit)";
    const int key = std::toupper(static_cast<unsigned char>(arg[0]));
    engine_.input().PressKey(key);
    engine_.Step();
    engine_.input().ReleaseKey(key);
    return {};
  }
  if (step == "screenshot") {
    if (auto e = needArg("a file name"); !e.empty()) return e;
    if (!screenshot) return "screenshots need the window front end";
    std::string error;
    if (!screenshot(arg, error)) return error.empty() ? "cannot write " + arg : error;
    return {};
  }
  return "unknown step \"" + step + "\" (click, press, release, type, wait, frames, until, expect, key, screenshot)";
}

}  // namespace engine::ui
