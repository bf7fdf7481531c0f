#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/ui/UIDriver.h"

namespace engine::ui {

// Outcome of a script: ok, or the first failed step with its line number.
struct ScriptResult {
  bool ok = true;
  int line = 0;       // 1-based line of the failed step
  std::string error;  // "<script>:<line>: <step>: <why>"
  int stepsRun = 0;
  explicit operator bool() const { return ok; }
};

// Runs a UI script, one step a line, through UIDriver (blank lines and lines starting with '#'
// are skipped; a path with spaces goes in double quotes):
//   click PATH              click a control (fails when hidden, covered or not interactable)
//   press PATH / release PATH   hold a control down, let it go
//   type PATH TEXT          focus an input field, type TEXT, submit
//   wait SECONDS            step frames for that many real seconds
//   frames N                step N frames
//   until PATH [SECONDS]    step until the control is shown (default timeout: untilTimeout)
//   expect PATH TEXT        the control's text (tags or plain) equals TEXT
//   key K                   press key K for one frame (a letter, a digit)
//   scroll PATH AMOUNT      swipe the scroll view at or above PATH by AMOUNT pixels down the list
//                           (negative: up); it stops at the ends
//   scrollto PATH           swipe the scroll view above the control until it is fully in view
//   screenshot FILE         picture of the screen, by the `screenshot` callback
// Before the first frame (at the top of the script, ahead of every other step):
//   set KEY JSON            store a save value: bool, int, float or string, by the JSON's kind
//   set KEY TYPE JSON       the same with the save type named ("list<int>", ...)
//   scene NAME              start at that scene instead of `firstScene` (later: load it now)
//   clock DATETIME          the device clock stands at that moment (ISO 8601) for the whole script
// The first failing step stops the script.
class ScriptRunner {
 public:
  explicit ScriptRunner(Engine& engine) : engine_(engine), driver_(engine) {}

  // Writes a picture of the current frame to a file; returns false with a reason to fail the step.
  std::function<bool(const std::string& file, std::string& error)> screenshot;
  float untilTimeout = 10.0f;
  // Loaded right after the leading `set` and `scene` steps, before any other; empty: the caller
  // has loaded a scene already.
  std::string firstScene;

  ScriptResult RunFile(const std::string& path);
  ScriptResult RunText(std::string_view text, std::string_view scriptName = "script");

  UIDriver& Driver() { return driver_; }

 private:
  // Empty on success, else why the step failed.
  std::string RunStep(std::string_view line);
  // Empty on success, else why the step failed; for the steps that go before the first frame.
  std::string RunPreambleStep(const std::string& step, std::string_view rest);
  void Start();

  bool started_ = false;

  Engine& engine_;
  UIDriver driver_;
};

}  // namespace engine::ui
