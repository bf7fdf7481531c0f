/*
 * Checks which UI object takes a pointer press when several overlap. The tests lay buttons and
 * panels around {540, 960}, the middle of a 1080 x 1920 canvas, and aim points at them. Raycast
 * reports the graphic hit and the control it belongs to, while Click also presses and releases, so
 * its result and the names in clicks show whether a handler ran. Many checks repeat the same point
 * after changing one flag or the sibling order, so the order of statements matters.
 */
#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/camera/Screen.h"

using namespace engine;
using namespace engine::ui;

namespace {

class RaycastTest : public UITest {
 protected:
  // The name serves as object name, label and the entry logged on a click. The lambda copies it
  // because the parameter is gone once this method returns, before a click arrives.
  Button& CountingButton(GameObject& parent, std::string name, const RectDef& rect) {
    Button& b = MakeButton(parent, name, name, rect);
    b.onClick.AddFn(nullptr, [this, name] { clicks.push_back(name); });
    return b;
  }
  std::vector<std::string> clicks;
};

TEST_F(RaycastTest, LaterSiblingsAndHigherCanvasesAreOnTop) {
  GameObject& canvas = MakeCanvas();
  // The first button spans x 340 to 740 and the second, shifted by 200, spans 540 to 940. So x 400
  // meets the first alone and x 600 meets both.
  Button& first = CountingButton(canvas, "First", Centered(400, 400));
  Button& second = CountingButton(canvas, "Second", Centered(400, 400, 200, 0));
  EXPECT_EQ(ui().Raycast({400, 960}).control, &first.gameObject());   // only the first covers this
  EXPECT_EQ(ui().Raycast({600, 960}).control, &second.gameObject());  // both: the later sibling wins
  first.gameObject().SetSiblingIndex(1);
  EXPECT_EQ(ui().Raycast({600, 960}).control, &first.gameObject());

  // A higher sort order is on top whatever the creation order; equal orders put the canvas
  // enabled later on top.
  GameObject& popups = MakeCanvas("Popups", 10);
  Button& top = CountingButton(popups, "Top", Centered(100, 100, 60, 0));
  GameObject& hud = MakeCanvas("Hud", 0);
  CountingButton(hud, "Hud", Centered(100, 100, 60, 0));
  EXPECT_EQ(ui().Raycast({600, 960}).control, &top.gameObject());
  // At -1 Popups drops beneath the main canvas too, which is why the first button, not Top, is hit
  // once Hud is disabled.
  popups.GetComponent<Canvas>()->sortOrder = -1;
  EXPECT_EQ(ui().Raycast({600, 960}).control, hud.FindChild("Hud"));
  hud.GetComponent<Canvas>()->SetEnabled(false);  // a disabled canvas takes no clicks
  EXPECT_EQ(ui().Raycast({600, 960}).control, &first.gameObject());
  EXPECT_EQ(ui().Canvases().size(), 2u);
}

TEST_F(RaycastTest, ACoveringPanelBlocksTheClick) {
  GameObject& canvas = MakeCanvas();
  CountingButton(canvas, "Play", Centered(300, 120));
  GameObject& overlay = Panel(canvas, "Overlay", Fill(), {0, 0, 0, 0.5f});

  const UIHit hit = ui().Raycast({540, 960});
  EXPECT_EQ(hit.graphic, &overlay);
  // There is no button on the overlay or above it in the tree, so the hit has a graphic but no
  // control, and Play underneath is not considered.
  EXPECT_EQ(hit.control, nullptr);
  EXPECT_EQ(ui().Click({540, 960}), ClickResult::Blocked);

  overlay.GetComponent<Image>()->raycastTarget = false;  // a see-through tint
  EXPECT_EQ(ui().Click({540, 960}), ClickResult::Clicked);
  overlay.GetComponent<Image>()->raycastTarget = true;
  overlay.SetActive(false);  // a hidden overlay blocks nothing
  EXPECT_EQ(ui().Click({540, 960}), ClickResult::Clicked);
  EXPECT_EQ(ui().Click({20, 20}), ClickResult::Missed);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Play", "Play"}));
}

TEST_F(RaycastTest, NonInteractableButtonsSwallowClicksWithoutRunningThem) {
  GameObject& canvas = MakeCanvas();
  CountingButton(canvas, "Under", Centered(500, 500));
  Button& buy = CountingButton(canvas, "Buy", Centered(300, 120));
  buy.interactable = false;
  const UIHit hit = ui().Raycast({540, 960});
  EXPECT_EQ(hit.control, &buy.gameObject());
  EXPECT_FALSE(hit.interactable);
  EXPECT_EQ(ui().Click({540, 960}), ClickResult::NotInteractable);
  buy.interactable = true;
  buy.SetEnabled(false);  // a disabled button component is no control: the click passes up
  // Buy's image still takes the hit, and Under is a sibling, not a parent, so the search upwards
  // finds no control even though Under's rect holds the point.
  EXPECT_EQ(ui().Raycast({540, 960}).control, nullptr);
  buy.SetEnabled(true);
  EXPECT_EQ(ui().Click({540, 960}), ClickResult::Clicked);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Buy"}));
}

TEST_F(RaycastTest, ChildImagesBelongToTheirButtonAndLabelsLetClicksThrough) {
  GameObject& canvas = MakeCanvas();
  Button& card = CountingButton(canvas, "Card", Centered(300, 400));
  Image& art = MakeImage(card.gameObject(), "Art", Centered(200, 200), "card");
  Label(canvas, "Caption", "over the card", Centered(300, 60));  // a later sibling, not a raycast target
  const UIHit hit = ui().Raycast({540, 960});
  EXPECT_EQ(hit.graphic, &art.gameObject());
  EXPECT_EQ(hit.control, &card.gameObject());
  EXPECT_EQ(ui().Click({540, 960}), ClickResult::Clicked);
}

TEST_F(RaycastTest, ReleaseGoesToThePressedObjectAndClicksOnlyOverIt) {
  GameObject& canvas = MakeCanvas();
  Button& hold = CountingButton(canvas, "Continue", Centered(300, 120));
  PointerHandler& handler = AddPointerHandler(hold.gameObject());
  std::vector<std::string> events;
  handler.onPointerDown.AddFn(nullptr, [&] { events.push_back("down"); });
  handler.onPointerUp.AddFn(nullptr, [&] { events.push_back("up"); });

  ui().PointerDown({540, 960});
  EXPECT_TRUE(handler.IsHeld());
  EXPECT_EQ(ui().PointerUp({20, 20}), ClickResult::Missed);  // slid off: up, but no click
  EXPECT_EQ(ui().Click({540, 960}), ClickResult::Clicked);
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "down", "up"}));
  EXPECT_EQ(clicks, (std::vector<std::string>{"Continue"}));

  // Switched off while held: the hold ends without a release call.
  ui().PointerDown({540, 960});
  hold.gameObject().SetActive(false);
  EXPECT_FALSE(handler.IsHeld());
  ui().PointerUp({540, 960});
  // The third press adds the fifth event; neither switching the object off nor the later PointerUp
  // adds an "up".
  EXPECT_EQ(events.size(), 5u);
}

TEST_F(RaycastTest, ScreenPointsAreScaledToTheCanvas) {
  Screen::Of(engine).SetSize(540, 960);  // a half-size portrait window
  GameObject& canvas = MakeCanvas();
  Canvas& c = *canvas.GetComponent<Canvas>();
  EXPECT_FLOAT_EQ(c.ScaleFactor(), 0.5f);
  EXPECT_EQ(c.Size(), (Vec2{1080, 1920}));
  EXPECT_EQ(c.ScreenToCanvas({270, 480}), (Vec2{540, 960}));
  Button& b = CountingButton(canvas, "Corner", Anchored(anchor::TopRight, 200, 100));
  // The 200 x 100 button shrinks by 0.5 to 100 x 50 pixels in the top right corner, with y growing
  // upwards from the bottom of the window.
  ExpectRect(b.GetComponent<UIRect>()->ScreenRect(), {{440, 910}, {540, 960}});
  EXPECT_EQ(ui().Click({500, 940}), ClickResult::Clicked);

  // A wider window: the canvas keeps its scale between the two ratios and grows sideways.
  Screen::Of(engine).SetSize(1080, 1080);
  // The width ratio is 1080/1080 = 1 and the height ratio 1080/1920 = 0.5625. Dividing 1080 pixels
  // by the resulting 0.75 gives 1440 units each way.
  EXPECT_NEAR(c.ScaleFactor(), 0.75f, 1e-4f);  // sqrt(1 * 0.5625)
  EXPECT_NEAR(c.Size().x, 1440, 0.1f);
  EXPECT_NEAR(c.Size().y, 1440, 0.1f);
}

}  // namespace
