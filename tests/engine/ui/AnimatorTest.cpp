#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/platform/Log.h"
#include "engine/ui/AnimatorSystem.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A popup with a half-second "open" clip (an event a quarter second in and one at the end) and a
// half-second "close" clip. Event handlers log "name@frame".
class AnimatorTest : public UITest {
 protected:
  void SetUp() override {
    popup = &Panel(MakeCanvas(), "Popup", Centered(600, 800));
    animator = &popup->AddComponent<Animator>();
    animator->AddState(
        {.name = "open", .length = 0.5f, .events = {{AnimationEvent::kClipEnd, "OpenEnd"}, {0.25f, "Mid"}}});
    animator->AddState({.name = "close", .length = 0.5f, .events = {{AnimationEvent::kClipEnd, "AfterCloseAnim"}}});
    animator->onEvent.AddFn(nullptr, [this](const std::string& name) { Note(name); });
    animator->onStateEnded.AddFn(nullptr, [this](const std::string& state) { Note("ended:" + state); });
  }
  void Note(const std::string& what) { log.push_back(what + "@" + std::to_string(engine.FrameCount())); }

  GameObject* popup = nullptr;
  Animator* animator = nullptr;
  std::vector<std::string> log;
};

TEST_F(AnimatorTest, EventsFireOnTheTickTheirTimeIsReached) {
  animator->Play("open");  // between frames: the first tick is frame 1
  engine.StepFrames(14);
  EXPECT_TRUE(log.empty());
  engine.StepFrames(1);  // 15 x 1/60 s = 0.25 s
  EXPECT_EQ(log, (std::vector<std::string>{"Mid@15"}));
  engine.StepFrames(20);
  EXPECT_EQ(log, (std::vector<std::string>{"Mid@15", "OpenEnd@30", "ended:open@30"}));
  EXPECT_TRUE(animator->HasEnded());
  EXPECT_FALSE(animator->IsPlaying("open"));
  EXPECT_EQ(animator->CurrentState(), "open");  // holds its last frame
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1);
}

TEST_F(AnimatorTest, PlayingTheCurrentStateContinuesAndRestartStartsOver) {
  animator->Play("open");
  engine.StepFrames(20);
  animator->Play("open");  // a second toast message: the clip runs on
  EXPECT_NEAR(animator->StateTime(), 20 / 60.0f, 1e-5f);
  engine.StepFrames(10);
  EXPECT_EQ(log, (std::vector<std::string>{"Mid@15", "OpenEnd@30", "ended:open@30"}));

  log.clear();
  animator->Play("open");  // finished and not looping: starts over
  EXPECT_EQ(animator->StateTime(), 0);
  engine.StepFrames(10);
  animator->Play("open", true);  // explicit restart mid-clip
  engine.StepFrames(15);
  EXPECT_EQ(log, (std::vector<std::string>{"Mid@55"}));
}

TEST_F(AnimatorTest, ReopeningDuringCloseDropsThePendingCloseEnd) {
  int afterClose = 0;
  animator->Event("AfterCloseAnim").AddFn(nullptr, [&] {
    ++afterClose;
    popup->SetActive(false);  // the window switches itself off at the end of "close"
  });
  animator->Play("open");
  engine.StepFrames(30);
  animator->Play("close");
  engine.StepFrames(20);
  animator->Play("open");  // reopened before the close ended
  engine.StepFrames(60);
  EXPECT_EQ(afterClose, 0);
  EXPECT_TRUE(popup->ActiveSelf());

  animator->Play("close");
  engine.StepFrames(30);
  EXPECT_EQ(afterClose, 1);
  EXPECT_FALSE(popup->ActiveSelf());
  EXPECT_EQ(animator->CurrentState(), "");  // deactivation reset it
}

TEST_F(AnimatorTest, DeactivationResetsAndReactivationEntersTheDefaultStateAgain) {
  animator->defaultState = "open";
  animator->Play("open");
  engine.StepFrames(10);
  popup->SetActive(false);
  EXPECT_EQ(animator->CurrentState(), "");
  EXPECT_EQ(animator->StateTime(), 0);
  engine.StepFrames(60);
  EXPECT_TRUE(log.empty());  // the old clip's events never fire

  animator->Play("open");  // ignored while inactive, with a warning
  EXPECT_TRUE(engine.log().Contains("ignored"));
  popup->SetActive(true);  // a card popup restarted by switching it off and on
  EXPECT_EQ(animator->CurrentState(), "open");
  engine.StepFrames(15);
  EXPECT_EQ(log, (std::vector<std::string>{"Mid@85"}));
  EXPECT_EQ(engine.System<AnimatorSystem>().Count(), 1u);
}

TEST_F(AnimatorTest, UnscaledAnimatorsRunAtTimeScaleZero) {
  Animator& scaled = *animator;
  Animator& unscaled = Panel(*popup->Parent(), "Menu", Centered(100, 100)).AddComponent<Animator>();
  unscaled.updateMode = AnimatorUpdateMode::Unscaled;
  unscaled.AddState({.name = "open", .length = 0.5f});
  engine.time().SetTimeScale(0);
  scaled.Play("open");
  unscaled.Play("open");
  engine.StepFrames(30);
  EXPECT_EQ(scaled.StateTime(), 0);
  EXPECT_TRUE(unscaled.HasEnded());

  engine.time().SetTimeScale(2);  // scaled time runs at double speed
  engine.StepFrames(7);           // 7 x 2/60 s = 0.233 s
  EXPECT_TRUE(log.empty());
  engine.StepFrames(1);  // 0.267 s: past the event at 0.25 s
  EXPECT_EQ(log, (std::vector<std::string>{"Mid@38"}));
}

TEST_F(AnimatorTest, LoopingStatesWrapAndChainedStatesFollowTheEnd) {
  animator->AddState({.name = "pulse", .length = 0.25f, .loop = true, .events = {{0.1f, "Beat"}}});
  animator->AddState({.name = "Show", .length = 0.25f, .next = "pulse"});
  animator->Play("Show");
  engine.StepFrames(15);
  EXPECT_EQ(animator->CurrentState(), "pulse");
  EXPECT_EQ(log, (std::vector<std::string>{"ended:Show@15"}));
  log.clear();
  engine.StepFrames(30);  // two loops of the pulse
  EXPECT_EQ(log, (std::vector<std::string>{"Beat@21", "Beat@36"}));
  EXPECT_EQ(animator->LoopCount(), 2);
  EXPECT_FALSE(animator->HasEnded());
  animator->Play("pulse");  // a running loop continues
  EXPECT_EQ(animator->LoopCount(), 2);
}

TEST_F(AnimatorTest, HandlersMayDestroyTheAnimator) {
  animator->Event("Mid").AddFn(nullptr, [&] { engine.Destroy(*popup); });
  animator->Play("open");
  engine.StepFrames(40);
  EXPECT_EQ(log, (std::vector<std::string>{}));  // destroyed inside the first handler: nothing after it
  EXPECT_EQ(engine.System<AnimatorSystem>().Count(), 0u);
}

TEST_F(AnimatorTest, PosesAreWhatTheFrontEndDraws) {
  Animator& window =
      AddWindowAnimator(Panel(*popup->Parent(), "Window", Centered(400, 400)), {.openTime = 0.5f, .smallScale = 0.5f});
  GameObject& child = Panel(window.gameObject(), "Inner", Centered(100, 100, 100, 0));
  EXPECT_EQ(window.CurrentPose(), AnimPose{});  // nothing played: at rest
  window.Play("open");
  EXPECT_EQ(window.CurrentPose(), (AnimPose{0.5f, 0, {}}));
  engine.StepFrames(30);
  EXPECT_EQ(window.CurrentPose(), AnimPose{});

  window.Play("close");
  engine.StepFrames(6);  // 0.1 s of 0.2 s, ease-in: a quarter of the way
  const AnimPose pose = window.CurrentPose();
  EXPECT_NEAR(pose.scale, 0.875f, 1e-4f);
  EXPECT_NEAR(pose.alpha, 0.75f, 1e-4f);

  // The draw list carries the pose down the subtree, scaled about the window's pivot.
  for (const UIDrawItem& item : ui().DrawList()) {
    if (item.object != &child) continue;
    EXPECT_NEAR(item.alpha, 0.75f, 1e-4f);
    const Vec2 centre = item.xform.Apply(item.screenRect.Center());
    EXPECT_NEAR(centre.x, 540 + 100 * 0.875f, 1e-2f);
    EXPECT_NEAR(centre.y, 960, 1e-2f);
  }
}

}  // namespace
