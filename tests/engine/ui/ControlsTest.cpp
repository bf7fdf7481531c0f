/*
 * Drives sliders, toggles, input fields, buttons and particle bursts through their setters and
 * simulated pointer or key input, then checks stored values, notifications and looks. A node
 * centred without an offset sits around (540, 960), which is where many of the clicks land. The
 * pressed control and the focused field persist between ui() calls, so the order of press, move,
 * release and typing is part of what is tested. Listeners append to local vectors, which makes
 * missing and surplus notifications equally visible.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/ui/UIDriver.h"

using namespace engine;
using namespace engine::ui;

namespace {

class ControlsTest : public UITest {};

TEST_F(ControlsTest, SliderKeepsItsValueInRange) {
  struct Case {
    float min, max;
    bool whole;
    float set, want;
  };
  // NaN compares false with every number, so a clamp built on plain comparisons could let it
  // through; the table wants the minimum instead.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<Case> cases = {
      {0, 1, false, 0.5f, 0.5f},  {0, 1, false, -3, 0},   {0, 1, false, 7, 1},
      {0, 15, false, 15.5f, 15},  // time left over the max: a full bar
      {-5, 5, false, -5.01f, -5}, {0, 10, true, 3.4f, 3}, {0, 10, true, 3.6f, 4},
      {0, 10, true, 12.7f, 10},   {0, 1, false, nan, 0},  {0, 1, false, std::numeric_limits<float>::infinity(), 1},
  };
  GameObject& canvas = MakeCanvas();
  for (const Case& c : cases) {
    Slider& s = MakeSlider(canvas, "Bar", Centered(400, 40));
    s.SetWholeNumbers(c.whole);
    s.SetMinValue(c.min);
    s.SetMaxValue(c.max);
    // The value goes in last because it is clamped against the range in force at that moment: 15.5
    // must meet the maximum of 15, not the one the slider was created with.
    s.SetValue(c.set);
    EXPECT_EQ(s.Value(), c.want) << "[" << c.min << ", " << c.max << "] whole " << c.whole << " set " << c.set;
  }
}

TEST_F(ControlsTest, SliderNotifiesOnlyWhenTheStoredValueMoves) {
  Slider& s = MakeSlider(MakeCanvas(), "Bar", Centered(400, 40), {.max = 100, .value = 80});
  std::vector<float> seen;
  s.onValueChanged.AddFn(nullptr, [&](float v) { seen.push_back(v); });
  s.SetValue(80);   // same value
  s.SetValue(120);  // clamped to 100
  s.SetValue(150);  // still 100
  s.SetValueWithoutNotify(10);
  s.SetMaxValue(5);   // range shrinks under the value: re-clamped, notified
  s.SetMaxValue(50);  // value 5 stays
  EXPECT_EQ(seen, (std::vector<float>{100, 5}));
  EXPECT_EQ(s.Value(), 5);
  EXPECT_FLOAT_EQ(s.NormalizedValue(), 0.1f);
}

TEST_F(ControlsTest, SliderFillFollowsTheValueAndAnInteractableSliderTakesClicks) {
  Slider& bar = MakeSlider(MakeCanvas(), "Bar", Centered(400, 40), {.max = 10, .value = 2.5f});
  // The bar spans x 340 to 740; 2.5 of 10 fills a quarter of its 400, ending at 440.
  ExpectRect(bar.FillRect()->CanvasRect(), {{340, 940}, {440, 980}}, "a quarter full");
  bar.SetValue(10);
  ExpectRect(bar.FillRect()->CanvasRect(), {{340, 940}, {740, 980}}, "full");

  // A display bar ignores the pointer; an interactable one jumps to the pointer and follows a drag.
  EXPECT_EQ(ui().Click({640, 960}), ClickResult::NotInteractable);
  EXPECT_EQ(bar.Value(), 10);
  bar.interactable = true;
  ui().PointerDown({640, 960});
  // (640 - 340) / 400 is 0.75 of the bar, hence 7.5 of 10.
  EXPECT_FLOAT_EQ(bar.Value(), 7.5f);
  ui().PointerMove({100, 960});  // dragged past the left end
  EXPECT_FLOAT_EQ(bar.Value(), 0);
  ui().PointerUp({100, 960});
  // Were the drag still active, this position would bring back 7.5.
  ui().PointerMove({640, 960});  // no longer pressed
  EXPECT_FLOAT_EQ(bar.Value(), 0);
}

TEST_F(ControlsTest, ToggleNotifiesOnlyWhenItsStateChanges) {
  Toggle& t = MakeToggle(MakeCanvas(), "Music", "Music", Centered(80, 80));
  std::vector<bool> seen;
  t.onValueChanged.AddFn(nullptr, [&](bool on) { seen.push_back(on); });
  Image* check = t.gameObject().FindChild("Checkmark")->GetComponent<Image>();
  EXPECT_FALSE(check->Enabled());

  t.SetIsOn(true);
  t.SetIsOn(true);  // a replay of the saved state: no second notification
  EXPECT_TRUE(check->Enabled());
  // The silent switch leaves the toggle off already, so the next call changes nothing and no false
  // is recorded.
  t.SetIsOnWithoutNotify(false);
  t.SetIsOn(false);
  EXPECT_FALSE(check->Enabled());
  EXPECT_EQ(ui().Click({540, 960}), ClickResult::Clicked);  // a tap flips it
  EXPECT_TRUE(t.IsOn());
  EXPECT_EQ(seen, (std::vector<bool>{true, true}));
}

TEST_F(ControlsTest, InputFieldFiltersTypingAndEndsTheEditOnce) {
  GameObject& canvas = MakeCanvas();
  InputField& field =
      MakeInputField(canvas, "Code", Centered(600, 100, 0, 300),
                     {.placeholder = "Enter a number", .content = InputContent::IntegerNumber, .characterLimit = 4});
  std::vector<std::string> ended;
  field.onEndEdit.AddFn(nullptr, [&](const std::string& s) { ended.push_back(s); });
  Text* shown = field.gameObject().FindChild("Text")->GetComponent<Text>();
  Text* placeholder = field.gameObject().FindChild("Placeholder")->GetComponent<Text>();
  EXPECT_TRUE(placeholder->Enabled());

  // The field sits 300 above the centre, hence y 1260. The click must succeed for the typing below
  // to reach the field.
  ASSERT_EQ(ui().Click({540, 1260}), ClickResult::Clicked);
  EXPECT_TRUE(field.IsFocused());
  // The limit counts accepted characters: "-1a2" is already four typed ones, yet the text runs on
  // to "-123".
  ui().TypeText("-1a2 34 5");  // letters and spaces dropped, cut at 4 characters
  EXPECT_EQ(field.GetText(), "-123");
  EXPECT_EQ(shown->text, "-123");
  EXPECT_FALSE(placeholder->Enabled());
  ui().Backspace();
  EXPECT_EQ(field.GetText(), "-12");
  // Pressing somewhere else ends the edit.
  ui().Click({10, 10});
  EXPECT_FALSE(field.IsFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"-12"}));

  // The driver replaces the text and submits.
  UIDriver driver(engine);
  // The path is made of node names from the canvas down. Submitting ends the edit by itself, which
  // adds the second entry without a click elsewhere.
  ASSERT_TRUE(driver.SetInput("Canvas/Code", "77"));
  EXPECT_EQ(ended, (std::vector<std::string>{"-12", "77"}));
  EXPECT_EQ(driver.Text("Canvas/Code"), "77");
}

TEST_F(ControlsTest, InputFieldBackspaceRemovesWholeCharacters) {
  InputField& field = MakeInputField(MakeCanvas(), "Name", Centered(600, 100), {.characterLimit = 3});
  ui().Focus(&field);
  // The first three characters take 1, 2 and 3 bytes of UTF-8, so the limit of 3 counts
  // characters, not bytes. The closing x may follow the escape directly only because it is not a
  // hex digit.
  ui().TypeText("h\xC3\xA9\xE2\x82\xACx");  // h, e-acute, euro sign, then over the limit
  EXPECT_EQ(field.GetText(), "h\xC3\xA9\xE2\x82\xAC");
  ui().Backspace();
  EXPECT_EQ(field.GetText(), "h\xC3\xA9");
}

TEST_F(ControlsTest, ButtonLookFollowsInteractableAndPress) {
  Button& b = MakeButton(MakeCanvas(), "Buy", "Buy", Centered(300, 120), {}, {.color = {1, 0.5f, 0, 1}});
  Image* image = b.GetComponent<Image>();
  EXPECT_EQ(image->DrawColor(), (Color{1, 0.5f, 0, 1}));
  ui().PointerDown({540, 960});
  EXPECT_TRUE(b.IsPressed());
  EXPECT_EQ(image->DrawColor(), Multiply({1, 0.5f, 0, 1}, b.pressedColor));
  ui().PointerUp({540, 960});
  b.interactable = false;
  // No frame is stepped between the change and the read, so the colour has to follow the flag at
  // once.
  EXPECT_EQ(image->DrawColor(), Multiply({1, 0.5f, 0, 1}, b.disabledColor));
  // Another image as the target: the button's own image keeps its colour.
  Image& icon = MakeImage(b.gameObject(), "Icon", Centered(60, 60), "coin");
  b.SetTargetGraphic(&icon);
  EXPECT_EQ(image->DrawColor(), (Color{1, 0.5f, 0, 1}));
  EXPECT_EQ(icon.DrawColor(), b.disabledColor);
}

TEST_F(ControlsTest, ADimmedButtonLooksDisabledYetStillTakesTheClick) {
  int clicks = 0;
  Button& b = MakeButton(MakeCanvas(), "Buy", "Buy", Centered(300, 120), [&] { ++clicks; }, {.color = {1, 0.5f, 0, 1}});
  b.dimmed = true;
  EXPECT_EQ(b.GetComponent<Image>()->DrawColor(), Multiply({1, 0.5f, 0, 1}, b.disabledColor));
  EXPECT_EQ(ui().Click({540, 960}), ClickResult::Clicked);
  EXPECT_EQ(clicks, 1);
  b.dimmed = false;
  EXPECT_EQ(b.GetComponent<Image>()->DrawColor(), (Color{1, 0.5f, 0, 1}));
}

TEST_F(ControlsTest, ParticleBurstCountsPlaysAndRunsOnUnscaledTime) {
  UIParticleBurst& burst = MakeBurst(MakeCanvas(), "GemBurst", Centered(100, 100));
  burst.duration = 0.5f;
  EXPECT_FALSE(burst.IsPlaying());
  engine.time().SetTimeScale(0);  // a paused game
  burst.Play();
  engine.StepFrames(15);
  EXPECT_TRUE(burst.IsPlaying());
  // 15 frames of 1/60 s are 0.25 s, half the duration.
  EXPECT_NEAR(burst.Progress(), 0.5f, 1e-4f);
  // This makes 31 frames in all, one more than 0.5 s needs, which leaves room for float rounding
  // in the summed time.
  engine.StepFrames(16);
  EXPECT_FALSE(burst.IsPlaying());
  burst.Play();
  EXPECT_EQ(burst.PlayCount(), 2);
  burst.gameObject().SetActive(false);
  EXPECT_FALSE(burst.IsPlaying());
}

}  // namespace
