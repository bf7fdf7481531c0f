/*
 * Runs the shared UI on a real engine and checks which content is shown, in which tint and with
 * which text. Windows and tabs are built by hand in the tests, while the toasts come from
 * BuildPersistentUICanvas and are reached by firing boxed values at a GameEvent. Clips advance as
 * a test steps frames, 60 to the second, so several frame counts are picked to land just before or
 * just after a clip's end. The fixture registers the core module before a test builds anything.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreModule.h"
#include "core/GameEvent.h"
#include "core/PersistentUICanvas.h"
#include "core/RewardDisplayInfo.h"
#include "core/SharedFrameScene.h"
#include "core/UIMessagePopup.h"
#include "core/UIRewardPopupManager.h"
#include "core/UITabBtn.h"
#include "core/UITabManager.h"
#include "core/UIWindow.h"
#include "engine/core/Engine.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIDriver.h"

using engine::Box;
using engine::GameObject;

namespace {

// A window that adds a step to the base close, as the derived windows do.
class CountingWindow : public UIWindow {
 public:
  // Tells a close animation that ran to its end from one that was dropped or not played at all.
  int afterCloseCalls = 0;
  void AfterCloseAnim() override {
    ++afterCloseCalls;
    UIWindow::AfterCloseAnim();
  }
};

// A bar that records which tab it was asked to open (the tab button must go through the slot).
class RecordingTabManager : public UITabManager {
 public:
  std::vector<UITabBtn*> opened;
  void OpenTab(UITabBtn* tabBtn) override {
    opened.push_back(tabBtn);
    UITabManager::OpenTab(tabBtn);
  }
};

// GoogleTest makes a new fixture for each test, so every test starts with its own engine, scenes
// and events.
class SharedFrameTest : public ::testing::Test {
 protected:
  SharedFrameTest() { RegisterCoreModule(engine); }
  engine::Scene& scene() { return engine.ActiveScene(); }

  // Keeps the window component and its animator on an active root and puts the visible part in a
  // child, so hiding the child does not switch the window itself off. The child starts inactive,
  // so the window begins closed. With an animator, opening takes 0.25 s (15 frames) and closing
  // 0.2 s (12 frames).
  CountingWindow& MakeWindow(bool withAnimator) {
    GameObject& canvas = engine::ui::MakeCanvas(scene(), "Canvas");
    GameObject& root = engine::ui::Node(canvas, "Window", engine::ui::Fill());
    auto& window = root.AddComponent<CountingWindow>();
    GameObject& content = engine::ui::Panel(root, "Content", engine::ui::Fill());
    content.SetActive(false);
    window.contentContainer = &content;
    if (withAnimator) window.BindAnimator(engine::ui::AddWindowAnimator(root, {.openTime = 0.25f, .closeTime = 0.2f}));
    return window;
  }
  static bool Shown(const UIWindow& window) { return window.contentContainer->ActiveSelf(); }

  engine::Engine engine;
};

TEST_F(SharedFrameTest, WindowWithoutAnimatorOpensAndClosesAtOnce) {
  CountingWindow& window = MakeWindow(false);
  EXPECT_FALSE(Shown(window));
  window.OpenWindow();
  EXPECT_TRUE(Shown(window));
  window.CloseWindow();
  EXPECT_FALSE(Shown(window));
  // With no clip there is no end event to call AfterCloseAnim, so CloseWindow hides the content
  // itself and the count stays 0.
  EXPECT_EQ(window.afterCloseCalls, 0);
}

TEST_F(SharedFrameTest, WindowWithAnimatorHidesWhenTheCloseAnimationEnds) {
  CountingWindow& window = MakeWindow(true);
  window.OpenWindow();
  EXPECT_TRUE(window._theAnim->IsInState("open"));
  // 30 frames are 0.5 s, well past the 0.25 s opening, so the close starts from a fully open
  // window.
  engine.StepFrames(30);
  window.CloseWindow();
  EXPECT_TRUE(Shown(window)) << "the content stays while \"close\" plays";
  engine.StepFrames(10);  // 0.167 s of a 0.2 s clip
  EXPECT_TRUE(Shown(window));
  EXPECT_EQ(window.afterCloseCalls, 0);
  // Makes 13 frames since the close, or 0.217 s, just past the end of the clip.
  engine.StepFrames(3);
  EXPECT_FALSE(Shown(window));
  EXPECT_EQ(window.afterCloseCalls, 1) << "the close's end event calls the derived window's override";
}

TEST_F(SharedFrameTest, ReopeningDuringTheCloseKeepsTheWindowOpen) {
  CountingWindow& window = MakeWindow(true);
  window.OpenWindow();
  engine.StepFrames(30);
  window.CloseWindow();
  // Six frames are 0.1 s, half of the close clip. If its end event survived the reopening, it
  // would hide the content during the 60 frames that follow.
  engine.StepFrames(6);
  window.OpenWindow();
  engine.StepFrames(60);
  EXPECT_TRUE(Shown(window));
  EXPECT_EQ(window.afterCloseCalls, 0) << "the dropped close never ends";
  EXPECT_TRUE(window._theAnim->IsInState("open"));
  // A dropped close must not block the next one: 20 frames are 0.333 s, enough for the whole 0.2 s
  // clip.
  window.CloseWindow();
  engine.StepFrames(20);
  EXPECT_FALSE(Shown(window));
}

TEST_F(SharedFrameTest, TabsShowExactlyOneScreenAndTheOpenTabStaysOpenWhenClickedAgain) {
  const engine::Color selected{1, 1, 0, 1}, unselected{0.2f, 0.2f, 0.2f, 1};
  GameObject& canvas = engine::ui::MakeCanvas(scene(), "Canvas");
  auto& bar = canvas.AddComponent<RecordingTabManager>();
  std::vector<UITabBtn*> tabs;
  for (int i = 0; i < 4; ++i) {
    GameObject& screen = engine::ui::Node(canvas, "Screen" + std::to_string(i), engine::ui::Fill());
    auto& button = engine::ui::MakeButton(canvas, "Tab" + std::to_string(i), "", engine::ui::Sized(100, 100));
    auto& tab = button.gameObject().AddComponent<UITabBtn>();
    tab.tabManager = &bar;
    tab._theBtn = &button;
    tab.selectedColor = selected;
    tab.unselectedColor = unselected;
    tab.connectedScreen = &screen;
    tabs.push_back(&tab);
  }
  // The last tab is not in the bar's list: it is shown, but never hidden by the bar.
  for (int i = 0; i < 3; ++i) bar.allTabBtns.push_back(tabs[static_cast<size_t>(i)]);

  // Writes one character per tab, checking screen and tint together: S is shown and selected, - is
  // hidden and unselected. A ? (shown) or ! (hidden) means that the tint does not match the
  // screen.
  auto state = [&] {
    std::string s;
    for (UITabBtn* t : tabs) {
      const bool on = t->connectedScreen->ActiveSelf();
      const engine::Color tint = t->_theBtn->TargetGraphic()->color;
      s += on ? (tint == selected ? "S" : "?") : (tint == unselected ? "-" : "!");
    }
    return s;
  };

  // Brings all four tabs to a known state first. The bar could not do this for the last one, which
  // is missing from its list.
  for (UITabBtn* t : tabs) t->HideScreen();
  EXPECT_EQ(state(), "----");

  tabs[1]->OnClick();
  EXPECT_EQ(bar.opened.back(), tabs[1]);
  EXPECT_EQ(state(), "-S--");
  tabs[1]->OnClick();
  EXPECT_EQ(state(), "-S--") << "a second click hides and shows the same tab";
  tabs[3]->OnClick();
  EXPECT_EQ(state(), "---S") << "a tab outside the list is shown too";
  // Opening tab 0 makes the bar hide only the tabs it lists, so tab 3 stays on and two screens
  // show at once.
  tabs[0]->OnClick();
  EXPECT_EQ(state(), "S--S") << "the bar never hides a tab outside its list";
  // ResetColor gives the selected tint even to a hidden tab, so state() would now write ! for tab
  // 2.
  tabs[2]->ResetColor();
  EXPECT_FALSE(tabs[2]->connectedScreen->ActiveSelf()) << "ResetColor leaves the screen alone";
  EXPECT_EQ(tabs[2]->_theBtn->TargetGraphic()->color, selected);
}

TEST_F(SharedFrameTest, MessageToastShowsStringsOnlyAndANewMessageReplacesTheText) {
  BuildPersistentUICanvas(scene());
  auto* toast = engine.FindComponent<UIMessagePopup>(true);
  ASSERT_TRUE(toast);
  auto messages = GameEvent::Get(engine, kMessageShowEvent);

  // Fired without stepping a frame first: the toast must already be listening once the canvas is
  // built.
  messages->Fire(Box(5));
  messages->Fire(Box(true));
  EXPECT_FALSE(toast->contentContainer->ActiveSelf()) << "a boxed number or bool is not a message";

  messages->Fire(Box("Insufficient Rubies"));
  EXPECT_TRUE(toast->contentContainer->ActiveSelf());
  EXPECT_EQ(toast->messageText->text, "Insufficient Rubies");
  engine.StepFrames(60);
  messages->Fire(Box("Highest tier reached! More content is coming."));
  EXPECT_EQ(toast->messageText->text, "Highest tier reached! More content is coming.") << "replaced at once";
  // The running "Show" goes on (it is not restarted), so the toast leaves 2.5 s after the first.
  engine.StepFrames(85);
  // 60 + 85 = 145 frames since the first message is 2.42 s, just inside the 2.5 s; ten more make
  // 2.58 s. Had the second message restarted the clip, the toast would last until frame 210 and
  // the check after those ten frames would fail.
  EXPECT_TRUE(toast->contentContainer->ActiveSelf());
  engine.StepFrames(10);
  EXPECT_FALSE(toast->contentContainer->ActiveSelf());

  messages->Fire(Box("Again"));
  EXPECT_TRUE(toast->contentContainer->ActiveSelf()) << "a toast that ended shows again";
  // 160 frames are 2.67 s, so this covers a full run from the start of the clip.
  engine.StepFrames(160);
  EXPECT_FALSE(toast->contentContainer->ActiveSelf());
}

TEST_F(SharedFrameTest, RewardToastTakesOnlyRewardRecordsAndClosesByItsButton) {
  BuildPersistentUICanvas(scene());
  auto* toast = engine.FindComponent<UIRewardPopupManager>(true);
  ASSERT_TRUE(toast);
  auto rewards = GameEvent::Get(engine, kRewardPopupEvent);

  rewards->Fire(Box("40 Gems"));
  EXPECT_FALSE(toast->contentContainer->ActiveSelf()) << "a string is not a reward";
  rewards->Fire(Box(RewardDisplayInfo{"gem", "40 Gems"}));
  EXPECT_TRUE(toast->contentContainer->ActiveSelf());
  EXPECT_EQ(toast->rewardImage->sprite, "gem");
  EXPECT_EQ(toast->rewardText->text, "40 Gems");
  // A reward that arrives while the toast is open replaces both picture and text, with no need to
  // close it first.
  rewards->Fire(Box(RewardDisplayInfo{"skin", "SKIN UNLOCKED<br>Knight"}));
  EXPECT_EQ(toast->rewardImage->sprite, "skin");
  EXPECT_EQ(toast->rewardText->text, "SKIN UNLOCKED<br>Knight");

  engine.StepFrames(30);
  engine::ui::UIDriver driver(engine);
  // The click finds the button by its object path from the canvas down, so renaming or moving an
  // object on that path breaks this test. The result carries an error text that explains a failed
  // click.
  const engine::ui::UIResult click = driver.Click("PersistentUICanvas/RewardToast/Content/Card/CloseBtn");
  ASSERT_TRUE(click) << click.error;
  EXPECT_FALSE(toast->contentContainer->ActiveSelf());
}

TEST_F(SharedFrameTest, OnePersistentCanvasSurvivesSceneLoadsAndLaterCopiesRemoveThemselves) {
  // Both scenes build their own canvas, so loading B brings a second one while the first is still
  // alive.
  engine.RegisterScene("A", [](engine::Scene& s) { BuildPersistentUICanvas(s); });
  engine.RegisterScene("B", [](engine::Scene& s) { BuildPersistentUICanvas(s); });
  engine.LoadSceneNow("A");
  engine.Step();
  PersistentUICanvas* first = PersistentUICanvas::instance.Get();
  ASSERT_TRUE(first);
  engine.LoadSceneNow("B");
  engine.Step();
  EXPECT_EQ(PersistentUICanvas::instance.Get(), first);
  // The first canvas lives in the persistent scene, which is why loading B does not destroy it.
  // The copy built by B must be gone from both scenes.
  EXPECT_EQ(engine.PersistentScene().FindComponents<PersistentUICanvas>(true).size(), 1u);
  EXPECT_EQ(engine.ActiveScene().FindComponents<PersistentUICanvas>(true).size(), 0u);

  // The toasts on the kept canvas still answer in the new scene, once.
  GameEvent::Get(engine, kMessageShowEvent)->Fire(Box("Research Completed!"));
  auto toasts = engine.PersistentScene().FindComponents<UIMessagePopup>(true);
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0]->messageText->text, "Research Completed!");
  // The removed copy must leave no listener behind, otherwise one message would be handled twice.
  EXPECT_EQ(GameEvent::Get(engine, kMessageShowEvent)->listeners.size(), 1u);
}

}  // namespace
