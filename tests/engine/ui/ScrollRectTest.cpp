#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/ui/ScriptRunner.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIDriver.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A 600 x 800 viewport centred on the reference canvas (x 240..840, y 560..1360) holding ten
// 150-high rows 10 apart (content 1590 high: it scrolls 790), each with a "Btn" button on its right.
class ScrollRectTest : public UITest {
 protected:
  void SetUp() override {
    GameObject& canvas = MakeCanvas();
    Panel(canvas, "Back", Fill(), {0.1f, 0.1f, 0.1f, 1}, "white");
    list = &MakeScrollView(canvas, "List", Centered(600, 800), {.ends = ends, .layout = {.spacing = {0, 10}}});
    for (int i = 0; i < 10; ++i) {
      GameObject& row = Panel(ContentOf(*list), "Row" + std::to_string(i), Sized(0, 150));
      Button& b = MakeButton(row, "Btn", "Go", Anchored(anchor::Right, 200, 100, -20, 0));
      b.onClick.AddFn(nullptr, [this, i] { clicks.push_back(i); });
    }
  }
  std::string RowPath(int i) const { return "Canvas/List/Content/Row" + std::to_string(i); }
  GameObject& Row(int i) { return *driver.Find(RowPath(i)); }
  Rect RowRect(int i) { return Row(i).GetComponent<UIRect>()->ScreenRect(); }
  // A finger drag through the UI system, from `from` by `by` screen pixels, in a few moves.
  void Drag(Vec2 from, Vec2 by) {
    ui().PointerDown(from);
    for (int i = 1; i <= 5; ++i) ui().PointerMove(from + by * (static_cast<float>(i) / 5));
  }

  ScrollEnds ends = ScrollEnds::Clamped;
  ScrollRect* list = nullptr;
  UIDriver driver{engine};
  std::vector<int> clicks;
};

class ElasticScrollRectTest : public ScrollRectTest {
 protected:
  void SetUp() override {
    ends = ScrollEnds::Elastic;
    ScrollRectTest::SetUp();
  }
};

TEST_F(ScrollRectTest, ContentSizeAndRangeFollowTheRows) {
  EXPECT_NEAR(list->ContentSize().y, 1590, 1e-3f);
  EXPECT_NEAR(list->ViewportSize().y, 800, 1e-3f);
  ExpectRect(list->Range(), {{0, 0}, {0, 790}}, "ten rows");
  ExpectRect(RowRect(0), {{240, 1210}, {840, 1360}}, "the first row at the top");

  list->SetPosition({50, 100});  // x does not scroll
  EXPECT_EQ(list->Position(), (Vec2{0, 100}));
  ExpectRect(RowRect(0), {{240, 1310}, {840, 1460}}, "moved up with the content");
  list->SetPosition({0, 5000});
  EXPECT_NEAR(list->Position().y, 790, 1e-3f);
  ExpectRect(RowRect(9), {{240, 560}, {840, 710}}, "the last row at the bottom");

  // Rows leaving shorten the list; a clamped view follows at once on its next frame.
  for (int i = 5; i < 10; ++i) Row(i).SetActive(false);
  EXPECT_NEAR(list->ContentSize().y, 790, 1e-3f);
  ExpectRect(list->Range(), {{0, 0}, {0, 0}}, "fits: nothing to scroll");
  engine.Step();
  EXPECT_EQ(list->Position(), (Vec2{}));
}

// Without a layout group the content's extent is its rect joined with its children's.
TEST_F(UITest, ScrollContentWithoutLayoutSpansItsChildren) {
  GameObject& canvas = MakeCanvas();
  GameObject& view = Panel(canvas, "View", Centered(400, 400));
  auto& scroll = view.AddComponent<ScrollRect>();
  scroll.horizontal = true;
  GameObject& content = Node(view, "Content", Fill());
  Panel(content, "FarRight", Anchored(anchor::TopLeft, 100, 100, 900, 0));
  Panel(content, "Below", Anchored(anchor::Bottom, 100, 100, 0, -350));
  EXPECT_EQ(scroll.Content(), &content);
  ExpectRect(scroll.Range(), {{0, 0}, {600, 350}});
  EXPECT_NEAR(scroll.ContentSize().x, 1000, 1e-3f);
  EXPECT_NEAR(scroll.ContentSize().y, 750, 1e-3f);
}

TEST_F(ScrollRectTest, RowsAreHitOnlyInsideTheViewport) {
  // Scrolled a little, row 5 straddles the bottom edge (y 460..610): its lower part is outside.
  list->SetPosition({0, 50});
  ExpectRect(RowRect(5), {{240, 460}, {840, 610}});
  EXPECT_EQ(ui().Raycast({500, 590}).graphic, &Row(5));
  EXPECT_EQ(ui().Raycast({500, 500}).graphic->Name(), "Back");  // under the cut-off part
  // Row 7 is wholly below: its button's rect holds the point, yet the background takes it.
  const Vec2 hidden = RowRect(7).Center() + Vec2{180, 0};
  EXPECT_EQ(ui().Click(hidden), ClickResult::Blocked);
  EXPECT_TRUE(clicks.empty());

  list->SetPosition({0, 600});
  EXPECT_EQ(ui().Click(RowRect(7).Center() + Vec2{180, 0}), ClickResult::Clicked);
  EXPECT_EQ(clicks, (std::vector<int>{7}));
  // Row 0 went out at the top: not even its part above the viewport can be pressed.
  EXPECT_EQ(ui().Raycast(RowRect(0).Center()).graphic->Name(), "Back");
}

TEST_F(ScrollRectTest, ADragScrollsAndTheRowUnderItGetsNoClick) {
  const Vec2 button = RowRect(1).Center() + Vec2{180, 0};
  Drag(button, {0, 8});  // under the threshold: still a press
  EXPECT_EQ(ui().PressedObject(), driver.Find(RowPath(1) + "/Btn"));
  EXPECT_EQ(ui().DraggedScrollView(), nullptr);
  ui().PointerMove(button + Vec2{0, 300});
  EXPECT_EQ(ui().DraggedScrollView(), list);
  EXPECT_EQ(ui().PressedObject(), nullptr);
  EXPECT_NEAR(list->Position().y, 300, 1e-3f) << "the content follows from the press point";
  EXPECT_EQ(ui().PointerUp(button + Vec2{0, 300}), ClickResult::Missed);
  EXPECT_TRUE(clicks.empty());

  // Back down past the top: clamped ends stop dead.
  Drag({300, 1000}, {0, -900});
  EXPECT_EQ(list->Position().y, 0);
  ui().PointerUp({300, 100});
  // A plain click still clicks.
  EXPECT_EQ(ui().Click(RowRect(1).Center() + Vec2{180, 0}), ClickResult::Clicked);
  EXPECT_EQ(clicks, (std::vector<int>{1}));
}

TEST_F(ScrollRectTest, ADragLetGoWhileMovingGlidesOn) {
  Drag({300, 800}, {0, 100});
  engine.Step();  // 100 px in a frame: 6000 px/s
  EXPECT_NEAR(list->Velocity().y, 6000, 1);
  ui().PointerUp({300, 900});
  engine.Step();
  EXPECT_NEAR(list->Position().y, 200, 1) << "a frame's worth further";
  engine.StepFrames(20);
  const float glided = list->Position().y;
  EXPECT_GT(glided, 300);
  EXPECT_LT(list->Velocity().y, 6000 * 0.6f) << "slowing down";
  engine.StepFrames(600);
  EXPECT_EQ(list->Velocity(), (Vec2{})) << "stopped";
  EXPECT_NEAR(list->Position().y, 790, 1e-3f) << "at the end, which held it";

  // A finger that stops before letting go leaves the list where it is; so do the driver's swipes.
  Drag({300, 900}, {0, -300});
  engine.Step();
  engine.Step();
  ui().PointerUp({300, 600});
  engine.StepFrames(30);
  EXPECT_NEAR(list->Position().y, 490, 1e-3f);
  ASSERT_TRUE(driver.Scroll("Canvas/List", -250));
  engine.StepFrames(30);
  EXPECT_NEAR(list->Position().y, 240, 1e-2f);
}

TEST_F(ElasticScrollRectTest, AnElasticEndGivesWayThenSpringsBack) {
  Drag({300, 1000}, {0, -400});  // 400 px past the top
  const float pulled = list->Position().y;
  EXPECT_LT(pulled, -20.0f);
  EXPECT_GT(pulled, -400.0f) << "resisted: it gives less than the finger moved";
  ui().PointerMove({300, 400});  // further still gives less per pixel
  EXPECT_LT(list->Position().y, pulled);
  EXPECT_GT(list->Position().y - pulled, -200.0f);
  engine.Step();
  EXPECT_LT(list->Position().y, 0) << "held: no spring-back while dragging";

  ui().PointerUp({300, 400});
  engine.Step();
  EXPECT_GT(list->Position().y, pulled) << "springing back";
  EXPECT_LT(list->Position().y, 0);
  engine.StepFrames(30);  // half a second: well past the 0.1 s elasticity
  EXPECT_EQ(list->Position().y, 0);

  // The same past the bottom end; a set position never goes past.
  Drag({300, 600}, {0, 1200});
  EXPECT_GT(list->Position().y, 790);
  ui().PointerUp({300, 1800});
  engine.StepFrames(30);
  EXPECT_EQ(list->Position().y, 790);
  list->SetPosition({0, -50});
  EXPECT_EQ(list->Position().y, 0);
}

TEST_F(ScrollRectTest, TheWheelScrollsTheViewUnderThePointer) {
  EXPECT_TRUE(ui().Wheel(RowRect(1).Center(), 1));
  EXPECT_NEAR(list->Position().y, list->wheelStep, 1e-3f);
  EXPECT_TRUE(ui().Wheel({300, 700}, -3));
  EXPECT_EQ(list->Position().y, 0);
  EXPECT_FALSE(ui().Wheel({100, 100}, 1)) << "outside the viewport";
  EXPECT_EQ(list->Position().y, 0);
}

TEST_F(ScrollRectTest, ScrollToShowsAChildWithTheLeastScrolling) {
  EXPECT_FALSE(list->Shows(Row(7)));
  list->ScrollTo(Row(7));  // bottom edge to the viewport's bottom: 7 * 160 + 150 - 800
  EXPECT_NEAR(list->Position().y, 470, 1e-3f);
  EXPECT_TRUE(list->Shows(Row(7)));
  list->ScrollTo(Row(5));  // already shown: stays
  EXPECT_NEAR(list->Position().y, 470, 1e-3f);
  list->ScrollTo(Row(1));  // top edge to the top
  EXPECT_NEAR(list->Position().y, 160, 1e-3f);
  list->ScrollTo(Row(9));
  EXPECT_NEAR(list->Position().y, 790, 1e-3f);
}

TEST_F(ScrollRectTest, TheDriverRefusesAClippedRowUntilItScrolls) {
  const UIResult refused = driver.Click(RowPath(8) + "/Btn");
  EXPECT_FALSE(refused);
  EXPECT_NE(refused.error.find("scrolled out of view in 'Canvas/List'"), std::string::npos) << refused.error;
  EXPECT_NE(refused.error.find("scrollto"), std::string::npos) << refused.error;

  ASSERT_TRUE(driver.ScrollTo(RowPath(8) + "/Btn")) << "swipes, as a player would";
  EXPECT_TRUE(list->Shows(*driver.Find(RowPath(8) + "/Btn")));
  EXPECT_TRUE(driver.Click(RowPath(8) + "/Btn"));
  EXPECT_EQ(clicks, (std::vector<int>{8})) << "the swipes clicked nothing on the way";

  // Scroll by an amount (swiping more than a viewport takes several swipes); it stops at the ends.
  ASSERT_TRUE(driver.Scroll("Canvas/List", -1000));
  EXPECT_EQ(list->Position().y, 0);
  ASSERT_TRUE(driver.Scroll(RowPath(2), 7.5f)) << "a short swipe still passes the drag threshold";
  EXPECT_NEAR(list->Position().y, 7.5f, 1e-2f);
  EXPECT_EQ(clicks.size(), 1u);

  // Covered viewports and things outside any scroll view are refused with the reason.
  GameObject& cover = Panel(*driver.Find("Canvas"), "Cover", Fill(), {0, 0, 0, 0.5f}, "white");
  const UIResult covered = driver.Scroll("Canvas/List", 100);
  EXPECT_NE(covered.error.find("covered by 'Canvas/Cover'"), std::string::npos) << covered.error;
  cover.SetActive(false);
  EXPECT_NE(driver.ScrollTo("Canvas/Back").error.find("not in a scroll view"), std::string::npos);
  EXPECT_NE(driver.Scroll("Canvas/Back", 10).error.find("not in a scroll view"), std::string::npos);
}

TEST_F(ScrollRectTest, ScrollToFailsForARowTallerThanTheViewport) {
  Row(3).GetComponent<UIRect>()->sizeDelta.y = 900;
  const UIResult r = driver.ScrollTo(RowPath(3));
  EXPECT_FALSE(r);
  EXPECT_NE(r.error.find("does not fit fully"), std::string::npos) << r.error;
  EXPECT_NEAR(RowRect(3).max.y, 1360, 1e-2f) << "its top is in view";
}

TEST_F(ScrollRectTest, ScriptStepsScrollThenClick) {
  ScriptRunner runner(engine);
  const ScriptResult r = runner.RunText(
      "scrollto Canvas/List/Content/Row9/Btn\n"
      "click Canvas/List/Content/Row9/Btn\n"
      "scroll Canvas/List -160.5\n"
      "scroll Canvas/List +0.5\n");
  ASSERT_TRUE(r) << r.error;
  EXPECT_EQ(clicks, (std::vector<int>{9}));
  EXPECT_NEAR(list->Position().y, 765 - 160, 1e-2f);

  const ScriptResult clipped = runner.RunText("scroll Canvas/List -1000\nclick Canvas/List/Content/Row9/Btn\n");
  EXPECT_FALSE(clipped);
  EXPECT_EQ(clipped.line, 2);
  EXPECT_NE(clipped.error.find("scrolled out of view"), std::string::npos) << clipped.error;
  EXPECT_NE(runner.RunText("scroll Canvas/List down").error.find("expected an amount"), std::string::npos);
}

// A scroll view inside a row of another: not supported, but it clips, scrolls and clicks sanely.
TEST_F(ScrollRectTest, NestedScrollViewsDoNotBreak) {
  ScrollRect& inner = MakeScrollView(Row(2), "Inner", FillInsets(20, 240, 10, 10), {.vertical = false});
  for (int i = 0; i < 6; ++i) MakeButton(ContentOf(inner), "Tile" + std::to_string(i), "", Sized(150, 0));
  EXPECT_NEAR(inner.Range().max.x, 6 * 150 - 340, 1e-3f);
  const std::string tile = RowPath(2) + "/Inner/Content/Tile5";
  EXPECT_FALSE(driver.Click(tile));
  ASSERT_TRUE(driver.ScrollTo(tile)) << driver.ScrollTo(tile).error;
  EXPECT_TRUE(driver.Click(tile));
  EXPECT_EQ(list->Position().y, 0) << "the inner view took the drags";

  list->SetPosition({0, 790});  // the outer list hides the row: the inner view is clipped by both
  const UIResult hidden = driver.Click(tile);
  EXPECT_NE(hidden.error.find("scrolled out of view in 'Canvas/List'"), std::string::npos) << hidden.error;
  ui().Wheel(RowRect(5).Center(), 1);
  engine.StepFrames(3);
}

}  // namespace

namespace {

// A list in a window popping open: its rows are drawn clipped to the viewport as posed (scaled
// with the window), and hit inside the viewport's layout rect.
TEST_F(UITest, TheDrawnClipFollowsTheWindowsPose) {
  GameObject& canvas = MakeCanvas();
  GameObject& window = Panel(canvas, "Window", Centered(800, 1000));
  ScrollRect& list = MakeScrollView(window, "List", Fill(100));
  Panel(ContentOf(list), "Row", Sized(0, 2000));
  window.SetActive(false);
  AddWindowAnimator(window, {.openTime = 0.5f, .defaultState = "open"});
  window.SetActive(true);
  engine.StepFrames(3);

  auto rowItem = [&] {
    for (const UIDrawItem& item : ui().DrawList())
      if (item.object->Name() == "Row") return item;
    return UIDrawItem{};
  };
  const UIDrawItem opening = rowItem();
  ASSERT_TRUE(opening.clipped);
  ExpectRect(opening.clip, {{240, 560}, {840, 1360}}, "hits: the layout rect");
  EXPECT_LT(opening.drawClip.Width(), 600 * 0.99f) << "drawn: scaled with the window";
  EXPECT_NEAR(opening.drawClip.Center().x, 540, 1e-2f);
  engine.StepFrames(60);
  ExpectRect(rowItem().drawClip, {{240, 560}, {840, 1360}}, "open");
}

}  // namespace
