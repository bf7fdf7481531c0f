/*
 * Drives a small shop screen by object path through UIDriver and checks clicks, refused clicks,
 * waits and press-and-hold. SetUp registers and loads the scene, whose button callbacks write to
 * the fixture's counters, then adds a higher canvas that is kept across scenes. A button opens the
 * window and an event of its close clip deactivates it, so a test has to let frames run before the
 * window is gone. The expected frame counts rest on a step of 1/60 s.
 */
#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/ui/UIDriver.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A home scene built the way scene builders build screens, with a toast canvas kept across scenes.
class UIDriverTest : public UITest {
 protected:
  void SetUp() override {
    engine.RegisterScene("Home", [this](Scene& s) {
      GameObject& canvas = ui::MakeCanvas(s, "Canvas");
      GameObject& shop = Panel(canvas, "Shop", Fill(), {0.1f, 0.1f, 0.2f, 1});
      MakeButton(shop, "BuyBtn", "Buy", Centered(400, 140, 0, -200), [this] { ++bought; });
      Button& locked = MakeButton(shop, "LockedBtn", "Locked", Centered(400, 140, 0, -400));
      locked.interactable = false;
      MakeButton(shop, "OpenBtn", "Open", Centered(400, 140, 0, 200), [this] { OpenWindow(); });
      Label(shop, "Title", "<sprite=1> Shop", TopStrip(200));

      GameObject& window = Panel(canvas, "Window", Centered(800, 1000));
      window.SetActive(false);
      Animator& anim = AddWindowAnimator(window, {.openTime = 0.25f, .closeTime = 0.25f});
      // Playing "close" leaves the window active; this handler hides it when the clip is over.
      // Without it the waits for a hidden window would run into their timeout.
      anim.Event("AfterCloseAnim").AddFn(&anim, [&window] { window.SetActive(false); });
      MakeButton(window, "CloseBtn", "Close", Anchored(anchor::TopRight, 120, 120), [&anim] { anim.Play("close"); });
      Button& hold = MakeButton(window, "HoldBtn", "Hold", Centered(300, 120));
      PointerHandler& h = AddPointerHandler(hold.gameObject());
      h.onPointerDown.AddFn(&h, [this] { held = true; });
      h.onPointerUp.AddFn(&h, [this] { held = false; });
    });
    engine.LoadSceneNow("Home");

    GameObject& persistent = ui::MakeCanvas(engine.ActiveScene(), "PersistentUICanvas", {.sortOrder = 100});
    GameObject& toast = Panel(persistent, "Toast", TopStrip(160, 40));
    Label(toast, "Message", "", Fill());
    toast.SetActive(false);
    engine.KeepAcrossScenes(persistent);
  }

  // Looks the window up on each call without a null check, so Home must be the active scene. It
  // activates the window first, because the builder and every finished close leave it inactive.
  void OpenWindow() {
    GameObject* window = engine.ActiveScene().FindPath("Canvas/Window");
    window->SetActive(true);
    window->GetComponent<Animator>()->Play("open");
  }

  UIDriver driver{engine};
  int bought = 0;
  bool held = false;
};

TEST_F(UIDriverTest, FindsClicksAndReadsByPath) {
  EXPECT_NE(driver.Find("Canvas/Shop/BuyBtn"), nullptr);
  EXPECT_NE(driver.Find("PersistentUICanvas/Toast/Message"), nullptr);  // kept across scenes
  EXPECT_EQ(driver.Find("Canvas/Shop/Nope"), nullptr);
  EXPECT_TRUE(driver.IsShown("Canvas/Shop/BuyBtn"));
  EXPECT_FALSE(driver.IsShown("PersistentUICanvas/Toast"));

  EXPECT_TRUE(driver.Click("Canvas/Shop/BuyBtn"));
  EXPECT_TRUE(driver.Click("Canvas/Shop/BuyBtn"));
  EXPECT_EQ(bought, 2);
  EXPECT_EQ(driver.Text("Canvas/Shop/BuyBtn"), "Buy");  // a button reads as its label
  EXPECT_EQ(driver.Text("Canvas/Shop/Title"), "<sprite=1> Shop");
  EXPECT_EQ(driver.Text("Canvas/Nope"), std::nullopt);
  // OpenBtn is created after BuyBtn and LockedBtn but sits highest (y offset 200 against -200 and
  // -400), so the list does not follow creation order.
  EXPECT_EQ(driver.ShownControls().front(), "Canvas/Shop/OpenBtn");
}

TEST_F(UIDriverTest, ClickFailsClearlyWhenTheControlCannotBeClicked) {
  auto errorOf = [&](const char* path) { return driver.Click(path).error; };
  EXPECT_EQ(errorOf("Canvas/Shop/Nope"), "click 'Canvas/Shop/Nope': no such object");
  EXPECT_EQ(errorOf("Canvas/Window/CloseBtn"), "click 'Canvas/Window/CloseBtn': it is hidden");
  EXPECT_EQ(errorOf("Canvas/Shop/LockedBtn"), "click 'Canvas/Shop/LockedBtn': it is not interactable");
  EXPECT_EQ(errorOf("Canvas/Shop/Title"),
            "click 'Canvas/Shop/Title': it is not a control (no button, toggle, slider, input or pointer handler)");

  // The open window covers the buy button: the click is refused, nothing is bought.
  ASSERT_TRUE(driver.Click("Canvas/Shop/OpenBtn"));
  // The window spans 400 to each side of the centre and 500 up and down; the buy button spans 200
  // to each side and -270 to -130 in height, so it lies wholly underneath.
  EXPECT_EQ(errorOf("Canvas/Shop/BuyBtn"), "click 'Canvas/Shop/BuyBtn': covered by 'Canvas/Window'");
  EXPECT_EQ(bought, 0);

  // A toast on the kept canvas above covers what lies under it too, while it is shown.
  GameObject* toast = driver.Find("PersistentUICanvas/Toast");
  // As a 160-high strip the toast would miss the close button: the window's top edge is 960 - 500
  // = 460 below the top of the canvas.
  toast->GetComponent<UIRect>()->Set(Fill());
  toast->SetActive(true);
  EXPECT_EQ(errorOf("Canvas/Window/CloseBtn"), "click 'Canvas/Window/CloseBtn': covered by 'PersistentUICanvas/Toast'");
  // Only the canvas is switched off and the toast object stays active, yet it must stop counting
  // as shown and stop blocking clicks.
  toast->GetComponentInParent<Canvas>()->SetEnabled(false);
  EXPECT_FALSE(driver.IsShown("PersistentUICanvas/Toast"));
  EXPECT_TRUE(driver.Click("Canvas/Window/CloseBtn"));
}

TEST_F(UIDriverTest, WaitsFollowAnimatedWindows) {
  ASSERT_TRUE(driver.Click("Canvas/Shop/OpenBtn"));
  EXPECT_TRUE(driver.IsShown("Canvas/Window/CloseBtn"));
  driver.WaitSeconds(0.25f);
  EXPECT_TRUE(driver.Find("Canvas/Window")->GetComponent<Animator>()->HasEnded());

  ASSERT_TRUE(driver.Click("Canvas/Window/CloseBtn"));
  EXPECT_TRUE(driver.IsShown("Canvas/Window"));  // closing takes its clip
  const uint64_t before = engine.FrameCount();
  EXPECT_TRUE(driver.WaitUntil([&] { return !driver.IsShown("Canvas/Window"); }, 1));
  // The 0.25 s close clip at 60 frames a second: 0.25 * 60 = 15.
  EXPECT_EQ(engine.FrameCount() - before, 15u);
  EXPECT_TRUE(driver.Click("Canvas/Shop/BuyBtn"));

  // Paused game: the unscaled window animation still runs.
  engine.time().SetTimeScale(0);
  ASSERT_TRUE(driver.Click("Canvas/Shop/OpenBtn"));
  ASSERT_TRUE(driver.Click("Canvas/Window/CloseBtn"));
  EXPECT_TRUE(driver.WaitUntil([&] { return !driver.IsShown("Canvas/Window"); }, 1));

  // A wait that times out says so after the given real time.
  const uint64_t start = engine.FrameCount();
  // The time scale is still 0 here, so the timeout has to count unscaled time: 0.5 * 60 = 30
  // frames.
  EXPECT_FALSE(driver.WaitUntilShown("PersistentUICanvas/Toast", 0.5f));
  EXPECT_EQ(engine.FrameCount() - start, 30u);
}

TEST_F(UIDriverTest, PressHoldAndReleaseRunThePointerHandlers) {
  ASSERT_TRUE(driver.Click("Canvas/Shop/OpenBtn"));
  EXPECT_FALSE(driver.Release("Canvas/Window/HoldBtn"));  // not pressed yet
  ASSERT_TRUE(driver.PressHold("Canvas/Window/HoldBtn"));
  EXPECT_TRUE(held);
  driver.WaitFrames(30);
  EXPECT_TRUE(held);
  ASSERT_TRUE(driver.Release("Canvas/Window/HoldBtn"));
  EXPECT_FALSE(held);
}

}  // namespace
