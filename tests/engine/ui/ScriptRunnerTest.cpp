/*
 * Runs small text scripts against a live engine and checks what each step does to the scene, the
 * frame count and the save data. The fixture's scene offers something for the steps to act on: a
 * button that rewrites a label, a panel that appears late, a name field and a key counter. A
 * failing script must stop at once and report its line. The last test uses its own engine, because
 * it checks what happens before a first scene is built.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Input.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScriptRunner.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Counts presses of K, as the debug key of the challenge screen does.
class KeyCounter : public Component {
 public:
  int presses = 0;

 protected:
  void OnFrame() override {
    if (GetEngine().input().GetKeyDown('K')) ++presses;
  }
};

// A canvas with a counter button, its label, a panel shown half a second after start, a name field.
class ScriptRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.RegisterScene("S", [this](Scene& s) {
      GameObject& canvas = s.CreateObject("Canvas");
      canvas.AddComponent<Canvas>();
      keys = &canvas.AddComponent<KeyCounter>();
      GameObject& btn = s.CreateObject("AddBtn", &canvas);
      btn.AddComponent<UIRect>(Centered(300, 120, 0, -300));
      btn.AddComponent<Image>("button");
      Button& b = btn.AddComponent<Button>();
      GameObject& label = s.CreateObject("Count", &canvas);
      label.AddComponent<UIRect>(Centered(600, 100, 0, 300));
      Text& t = label.AddComponent<Text>("<sprite=0> 0");
      // The handler refers to the label's Text in place, not to a copy, so it relies on button and
      // label living in the same scene and must not run after the label is gone.
      b.onClick.AddFn(nullptr, [this, &t] { t.text = "<sprite=0> " + std::to_string(++count); });
      GameObject& panel = s.CreateObject("Later", &canvas);
      panel.AddComponent<UIRect>(Centered(200, 200, 300, 0));
      panel.AddComponent<Image>();
      panel.SetActive(false);
      // The timer sits on the canvas, which stays active, not on the panel it switches on. This
      // second KeyCounter counts presses in its own field, so the value read through keys is not
      // doubled.
      canvas.AddComponent<KeyCounter>().Invoke("show", 0.5f, [&panel] { panel.SetActive(true); });
      GameObject& field = s.CreateObject("Name", &canvas);
      field.AddComponent<UIRect>(Centered(500, 100, 0, 0));
      field.AddComponent<Image>("input_field");
      field.AddComponent<InputField>();
    });
    engine.LoadSceneNow("S");
  }

  Engine engine;
  KeyCounter* keys = nullptr;
  int count = 0;
};

}  // namespace

TEST_F(ScriptRunnerTest, RunsEveryKindOfStep) {
  ScriptRunner runner(engine);
  std::vector<std::string> shots;
  // Without this hook a screenshot step fails, as a case in the next test shows. Adding the frame
  // number to the file name lets the test check how many frames the earlier steps took.
  runner.screenshot = [&](const std::string& file, std::string&) {
    shots.push_back(file + "@" + std::to_string(engine.FrameCount()));
    return true;
  };
  const ScriptResult r = runner.RunText(
      "# comments and blank lines are skipped\n"
      "\n"
      "expect Canvas/Count <sprite=0> 0\n"
      "click Canvas/AddBtn\n"
      "click   Canvas/AddBtn  \n"
      "expect Canvas/Count 2\n"  // plain text: the icon is left out
      "until Canvas/Later 1\n"
      "frames 3\n"
      "wait 0.5\n"
      "key k\n"
      "type Canvas/Name Ann Lee\n"
      "expect Canvas/Name Ann Lee\n"
      "screenshot out.png\n");
  ASSERT_TRUE(r.ok) << r.error;
  // The script has thirteen lines; the comment and the blank one are not counted as steps.
  EXPECT_EQ(r.stepsRun, 11);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(keys->presses, 1);
  ASSERT_EQ(shots.size(), 1u);
  // 0.5 s until the panel (30 frames), 3 frames, 0.5 s (30 frames), one key frame.
  EXPECT_EQ(shots[0], "out.png@64");
}

TEST_F(ScriptRunnerTest, FailedStepStopsAndNamesItsLine) {
  struct Case {
    const char* script;
    int line;
    const char* why;  // a piece of the error
  };
  const Case cases[] = {
      {"frames 1\nclick Canvas/Nope\nclick Canvas/AddBtn\n", 2, "Canvas/Nope"},
      {"expect Canvas/Count 7\n", 1, "expected \"7\", found \"<sprite=0> 0\""},
      {"frames 2\n\nuntil Canvas/Missing 0.2\n", 3, "not shown within"},
      {"wait soon\n", 1, "number of seconds"},
      {"frames -3\n", 1, "number of frames"},
      {"jump Canvas/AddBtn\n", 1, "unknown step \"jump\""},
      {"screenshot a.png\n", 1, "window front end"},
      {"click\n", 1, "control path"},
  };
  for (const Case& c : cases) {
    ScriptRunner runner(engine);
    // The cases share one engine, so count is compared with its value just before the run. In the
    // first case a valid click follows the failing one and would raise it.
    const int before = count;
    const ScriptResult r = runner.RunText(c.script, "t.txt");
    EXPECT_FALSE(r.ok) << c.script;
    EXPECT_EQ(r.line, c.line) << c.script;
    EXPECT_NE(r.error.find("t.txt:" + std::to_string(c.line) + ":"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find(c.why), std::string::npos) << r.error;
    EXPECT_EQ(count, before) << "nothing after the failed step ran: " << c.script;
  }
  ScriptRunner runner(engine);
  const ScriptResult missing = runner.RunFile("/nonexistent/script.txt");
  EXPECT_FALSE(missing.ok);
  EXPECT_NE(missing.error.find("cannot read"), std::string::npos);
}

// Leading set and scene lines run before the first scene loads, so its builder sees the values.
TEST(ScriptRunnerPreambleTest, SetAndSceneGoBeforeTheFirstFrame) {
  Engine engine;
  std::vector<std::string> built;
  int runsSeen = -1;
  engine.RegisterScene("Start", [&](Scene&) {
    built.push_back("Start");
    // The script sets 3, while the save holds 9 beforehand and the fallback is 0, so runsSeen
    // tells whether the set line ran before this builder.
    runsSeen = engine.save().Load("total-runs", 0);
  });
  engine.RegisterScene("Other", [&](Scene&) { built.push_back("Other"); });
  engine.save().Save("total-runs", 9);

  ScriptRunner runner(engine);
  runner.firstScene = "Start";
  const ScriptResult r = runner.RunText(
      "# a returning player\n"
      "set total-runs 3\n"
      "set player-name \"Ann Lee\"\n"
      "set music false\n"
      "set speed 1.5\n"
      "set stages list<int> [4, 7]\n"
      "frames 1\n"
      "scene Other\n");
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(runsSeen, 3);
  EXPECT_EQ(built, (std::vector<std::string>{"Start", "Other"})) << "a later scene line loads it then";
  EXPECT_EQ(engine.save().Load("player-name", std::string()), "Ann Lee");
  // The fallback is true, so a false result can only come from the saved value.
  EXPECT_EQ(engine.save().Load("music", true), false);
  EXPECT_FLOAT_EQ(engine.save().Load("speed", 0.0f), 1.5f);
  // The script names the type for this list, whereas the string, bool and numbers above are given
  // as bare JSON values. A bare list is refused, as the first failing case below shows.
  EXPECT_EQ(engine.save().Load("stages", std::vector<int>{}), (std::vector<int>{4, 7}));

  // A leading scene line picks where to start; a set after the start is refused.
  built.clear();
  // The leading scene line replaces firstScene, so Start is not built. What counts as leading is
  // judged per script: this engine has already run a frame, yet a new runner accepts such a line
  // again.
  ScriptRunner other(engine);
  other.firstScene = "Start";
  const ScriptResult late = other.RunText("scene Other\nframes 1\nset total-runs 5\n");
  EXPECT_EQ(built, (std::vector<std::string>{"Other"}));
  EXPECT_EQ(late.line, 3);
  EXPECT_NE(late.error.find("before the first frame"), std::string::npos) << late.error;
  // The refused set leaves the 3 from the earlier script in place.
  EXPECT_EQ(engine.save().Load("total-runs", 0), 3);

  // A leading clock line pins the device clock the first scene already reads.
  DateTime seen{};
  engine.RegisterScene("Clocked", [&](Scene&) { seen = engine.clock().Now(); });
  ScriptRunner clocked(engine);
  clocked.firstScene = "Clocked";
  const ScriptResult pinned = clocked.RunText("clock \"2027-01-04T12:00:00\"\nframes 3\n");
  ASSERT_TRUE(pinned.ok) << pinned.error;
  EXPECT_EQ(seen, DateTime::FromCivil(2027, 1, 4, 12, 0, 0));
  // The builder read seen at load; three frames later the clock still gives the same time.
  EXPECT_EQ(engine.clock().Now(), seen) << "it stands still";

  struct Case {
    const char* script;
    const char* why;
  };
  const Case cases[] = {
      {"set stages [1, 2]\n", "name the save type"},
      {"set total-runs\n", "JSON value"},
      {"set total-runs int three\n", "JSON value after the type"},
      {"scene Nowhere\n", "no scene \"Nowhere\""},
      {"clock tomorrow\n", "expected a date and time"},
      {"frames 1\nclock 2027-01-04T12:00:00\n", "clock goes at the top of the script"},
  };
  for (const Case& c : cases) {
    ScriptRunner bad(engine);
    const ScriptResult failed = bad.RunText(c.script);
    EXPECT_FALSE(failed.ok) << c.script;
    EXPECT_NE(failed.error.find(c.why), std::string::npos) << failed.error;
  }
}
