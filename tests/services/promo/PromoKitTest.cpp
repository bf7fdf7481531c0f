/*
 * Exercises small promo components in a bare scene, without loading the game's own scenes. A
 * shared helper builds an engine and one event, lets each test fill the scene through a callback,
 * and records the integer payloads the event carries. The tests then drive the components by
 * simulated input, by direct calls or by setting fields, and step frames before reading what a
 * component works out per frame. The references a test captures are filled while the scene loads,
 * so they may be used only after the build call has returned.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/CharacterInventory.h"
#include "core/GameEvent.h"
#include "core/GameEventListener.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/platform/Input.h"
#include "engine/ui/UIBuild.h"
#include "game/GameData.h"
#include "progression/UpgradeGameplayData.h"
#include "services/promo/AdCursor.h"
#include "services/promo/AdGameplayInputListener.h"
#include "services/promo/UIAdPlayerCoinText.h"
#include "services/promo/UIAdUpgradeBtn.h"
#include "services/promo/UIAdUpgradeManager.h"

namespace {

// A scene of loose promo components, with an event whose payloads are recorded.
struct PromoScene {
  // The fixed step of 1/60 second lets the tests count time in frames: 180 frames make three
  // seconds.
  PromoScene() : engine(engine::EngineDef{1.0f / 60.0f, 5, 4}) {
    RegisterGameModules(engine);
    event = GameEvent::Get(engine, "onGameplayCoinGain");
  }
  // Registers the scene, loads it at once and runs one frame, so first-frame work is done when
  // this returns: the upgrade test reads a price label of 100 right after it, although the label
  // was created empty. The scene callback keeps a pointer to this object, which therefore has to
  // outlive the engine's use of the scene.
  void Build(std::function<void(engine::Scene&)> build) {
    engine.RegisterScene("Promo", [this, build](engine::Scene& scene) {
      auto& listener = scene.CreateObject("Recorder").AddComponent<GameEventListener>();
      listener.response.AddFn(&listener, [this](const engine::Box& data) {
        // A payload that is not an int is dropped without a trace, so a component firing a float
        // would show up as a missing entry in the recorded list.
        if (const int* v = data.As<int>()) fired.push_back(*v);
      });
      listener.SetGameEvent(event);
      build(scene);
    });
    engine.LoadSceneNow("Promo");
    engine.StepFrames(1);
  }
  engine::Engine engine;
  std::shared_ptr<GameEvent> event;
  std::vector<int> fired;
};

TEST(PromoKitTest, TheShortcutsAddCoinsAndLowerTheBossBar) {
  PromoScene s;
  engine::Ref<engine::ui::Slider> slider;
  s.Build([&](engine::Scene& scene) {
    auto& canvas = engine::ui::MakeCanvas(scene, "Canvas");
    slider = &engine::ui::MakeSlider(canvas, "Boss", engine::ui::Fill(), {.value = 0.5f});
    auto& input = scene.CreateObject("Input").AddComponent<AdGameplayInputListener>();
    input.onPlayerCoinAdd = s.event;
    input.bossHPSlider = slider;
  });
  // A frame follows the release as well as the press, so the second round counts as a new press
  // and not as a key still held. Two presses give exactly two payloads of 100.
  for (int press = 0; press < 2; ++press) {
    s.engine.input().PressKey('C');
    s.engine.StepFrames(1);
    s.engine.input().ReleaseKey('C');
    s.engine.StepFrames(1);
  }
  EXPECT_EQ(s.fired, (std::vector<int>{100, 100}));
  s.engine.input().PressKey('B');
  s.engine.StepFrames(1);
  // One press takes 0.01 off the bar, from 0.5 to 0.49. The tolerance absorbs float rounding.
  EXPECT_NEAR(slider->Value(), 0.49f, 1e-6f);
}

TEST(PromoKitTest, ThePointerFollowsTheMouseOnTheFieldAndShowsItsPressedPictureWhileHeld) {
  PromoScene s;
  engine::Ref<engine::Camera> camera;
  engine::Ref<AdCursor> cursor;
  engine::Ref<engine::SpriteRenderer> renderer;
  s.Build([&](engine::Scene& scene) {
    auto& view = scene.CreateObject("MainCamera");
    // The camera stands away from the origin, so a pointer placed without regard to the camera's
    // position would miss the expected point. Its depth of -10 also differs from the pointer's,
    // which must stay 0.
    view.SetPosition({3.0f, -2.0f, -10.0f});
    camera = &view.AddComponent<engine::Camera>();
    auto& object = scene.CreateObject("Pointer");
    cursor = &object.AddComponent<AdCursor>();
    renderer = &object.AddComponent<engine::SpriteRenderer>("", engine::Color::White(), 0);
    cursor->_theRenderer = renderer;
  });
  engine::Input& input = s.engine.input();
  struct Step {
    engine::Vec2 mouse;
    std::function<void()> button;
    std::string sprite;
  } steps[] = {{{100, 200}, [] {}, "cursor"},
               {{400, 50}, [&] { input.PressMouse(); }, "cursor_down"},
               {{420, 60}, [] {}, "cursor_down"},  // held
               {{10, 900}, [&] { input.ReleaseMouse(); }, "cursor"}};
  // The steps build on each other: the button pressed in the second is still down in the third,
  // and the fourth releases it. Reordering them changes which picture is right.
  for (const Step& step : steps) {
    input.SetMousePosition(step.mouse);
    step.button();
    s.engine.StepFrames(1);
    const engine::Vec3 world = camera->ScreenToWorld({step.mouse.x, step.mouse.y, 0.0f});
    const engine::Vec3 at = cursor->gameObject().Position();
    EXPECT_FLOAT_EQ(at.x, world.x) << step.mouse.x;
    EXPECT_FLOAT_EQ(at.y, world.y) << step.mouse.x;
    EXPECT_FLOAT_EQ(at.z, 0.0f) << step.mouse.x;
    EXPECT_EQ(renderer->sprite, step.sprite) << step.mouse.x;
  }
}

TEST(PromoKitTest, TheCoinLabelTakesWholeAndCutFloatNumbersOnly) {
  PromoScene s;
  engine::Ref<UIAdPlayerCoinText> label;
  s.Build([&](engine::Scene& scene) {
    auto& canvas = engine::ui::MakeCanvas(scene, "Canvas");
    label = &canvas.AddComponent<UIAdPlayerCoinText>();
    label->coinText = &engine::ui::Label(canvas, "Coins", "start", engine::ui::Fill());
  });
  struct Case {
    engine::Box data;
    const char* text;
  } cases[] = {{engine::Box(123.9f), "<sprite name=coin> 123"},
               {engine::Box(std::string("lots")), "<sprite name=coin> 123"},
               {engine::Box(-2.7f), "<sprite name=coin> -2"},
               {engine::Box(250), "<sprite name=coin> 250"},
               {engine::Box(2.5), "<sprite name=coin> 250"}};  // a double is neither
  // All cases share one label, so an ignored payload shows as the previous text: the string leaves
  // 123 standing and the double leaves 250. Fractions are cut toward zero, which is why -2.7 reads
  // -2 and not -3.
  for (const Case& c : cases) {
    label->OnPlayerCoinChanged(c.data);
    EXPECT_EQ(label->coinText->text, c.text);
  }
}

TEST(PromoKitTest, EachMockUpgradePressAddsFiveLevelsAndThePriceGrowsByTwoHundred) {
  PromoScene s;
  engine::Ref<UIAdUpgradeBtn> mock;
  engine::Ref<CharacterInventory> wallet;
  s.Build([&](engine::Scene& scene) {
    wallet = &scene.CreateObject("Wallet").AddComponent<CharacterInventory>();
    auto& canvas = engine::ui::MakeCanvas(scene, "Canvas");
    mock = &canvas.AddComponent<UIAdUpgradeBtn>();
    mock->upgradeBtn = &engine::ui::MakeButton(canvas, "Btn", "", engine::ui::Fill());
    mock->levelText = &engine::ui::Label(canvas, "Level", "", engine::ui::Fill());
    mock->costText = &engine::ui::Label(canvas, "Cost", "", engine::ui::Fill());
    mock->onPlayerCoinRemove = s.event;
  });
  EXPECT_EQ(mock->currCost, 100);
  EXPECT_EQ(mock->costText->text, "<sprite=0>100");
  // Two run records at level 0 (no run stats in this scene, so they are handed over directly).
  for (int i = 0; i < 2; ++i) mock->allGameplayData.push_back(std::make_shared<UpgradeGameplayData>());

  // Drops whatever was recorded during the build, so the list compared below holds the charges of
  // the three presses alone.
  s.fired.clear();
  // The handler is called directly, so it runs whether or not the button is usable. The charges
  // are 100, 300 and 500, leaving a price of 700. Each record gains 3 x 5 = 15 levels, while the
  // label moves one level per press and ends at 4.
  for (int press = 0; press < 3; ++press) mock->UpgradeClicked();
  for (const auto& record : mock->allGameplayData) EXPECT_EQ(record->level, 15);
  EXPECT_EQ(mock->levelText->text, "LVL 4");
  EXPECT_EQ(s.fired, (std::vector<int>{-100, -300, -500}));
  EXPECT_EQ(mock->costText->text, "<sprite=0>700");

  // The button is usable exactly while the run wallet holds the price.
  struct Case {
    float coins;
    int cost;
    bool interactable;
  } cases[] = {{250, 300, false}, {300, 300, true}, {299.5f, 300, false}, {1000, 700, true}};
  for (const Case& c : cases) {
    wallet->playerCoins = c.coins;
    mock->currCost = c.cost;
    // Usability is worked out during a frame, so the new coins and price take effect only after
    // this step. 299.5 coins do not buy at 300: the amount is not rounded up.
    s.engine.StepFrames(1);
    EXPECT_EQ(mock->upgradeBtn->interactable, c.interactable) << c.coins << " for " << c.cost;
  }
}

TEST(PromoKitTest, ThePanelClosesAfterThreeSecondsAndAtOnceWhenShownAgain) {
  PromoScene s;
  engine::Ref<UIAdUpgradeManager> panel;
  s.Build([&](engine::Scene& scene) {
    auto& canvas = engine::ui::MakeCanvas(scene, "Canvas");
    panel = &canvas.AddComponent<UIAdUpgradeManager>();
    panel->upgradeCanvas = canvas.GetComponent<engine::ui::Canvas>();
  });
  panel->isUpgrading = true;
  // 179 frames are just under three seconds and the panel must still be open. Two more make 181,
  // just past the limit, which leaves a frame of slack on either side for rounding.
  s.engine.StepFrames(179);
  EXPECT_TRUE(panel->upgradeCanvas->Enabled());
  s.engine.StepFrames(2);
  EXPECT_FALSE(panel->upgradeCanvas->Enabled());
  EXPECT_FALSE(panel->isUpgrading);

  panel->upgradeCanvas->SetEnabled(true);
  panel->isUpgrading = true;
  // On the second showing a single frame is enough to close the panel, with no new three-second
  // wait.
  s.engine.StepFrames(1);
  EXPECT_FALSE(panel->upgradeCanvas->Enabled());
}

}  // namespace
