/*
 * Checks where nodes land on a 1080 by 1920 canvas whose origin is the bottom left corner and
 * whose y axis points up. Rects are written as lower left and upper right corners. The tests build
 * a small tree, read rects back through UIRect, and in several cases change the tree and read
 * again. No frame is stepped in between, so layout has to be current whenever a rect is asked for.
 */
#include <string>
#include <vector>

#include "UITestSupport.h"

using namespace engine;
using namespace engine::ui;

namespace {

class LayoutTest : public UITest {
 protected:
  // The node must carry a UIRect. The rect comes back by value, so call again after a change.
  Rect RectOf(GameObject& o) { return o.GetComponent<UIRect>()->CanvasRect(); }
};

TEST_F(LayoutTest, AnchorsPivotsAndSizesPlaceNodesInTheirParent) {
  GameObject& canvas = MakeCanvas();
  GameObject& panel = Node(canvas, "Panel", Centered(600, 800, 0, 100));  // x 240..840, y 660..1460
  struct Case {
    const char* name;
    RectDef def;
    Rect want;
  };
  // The expected rects can be worked out from the panel: its centre is (540, 1060), so "centred"
  // with offset (10, -20) lies around (550, 1040). The last row spans the left half of the width,
  // 300, and the full height of 800 less 100, keeping its bottom edge.
  const std::vector<Case> cases = {
      {"fill", Fill(), {{240, 660}, {840, 1460}}},
      {"fill inset", Fill(20), {{260, 680}, {820, 1440}}},
      {"insets", FillInsets(10, 30, 40, 0), {{250, 660}, {810, 1420}}},
      {"centred", Centered(100, 50, 10, -20), {{500, 1015}, {600, 1065}}},
      {"top left", Anchored(anchor::TopLeft, 100, 50, 10, -10), {{250, 1400}, {350, 1450}}},
      {"bottom right", Anchored(anchor::BottomRight, 100, 50), {{740, 660}, {840, 710}}},
      {"top strip", TopStrip(120, 30), {{240, 1310}, {840, 1430}}},
      {"bottom strip", BottomStrip(120), {{240, 660}, {840, 780}}},
      {"half width column", {{0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, -100}}, {{240, 660}, {540, 1360}}},
  };
  for (const Case& c : cases) {
    GameObject& node = Node(panel, c.name, c.def);
    ExpectRect(RectOf(node), c.want, c.name);
  }
}

TEST_F(LayoutTest, LocalScaleShrinksANodeAndItsChildrenAboutThePivot) {
  GameObject& canvas = MakeCanvas();
  GameObject& box = Node(canvas, "Box", Anchored(anchor::BottomLeft, 200, 200, 100, 100));  // 100..300
  GameObject& inner = Node(box, "Inner", Anchored(anchor::TopRight, 50, 50));
  box.SetLocalScale(0.5f);  // pivot at its bottom left corner (100, 100)
  ExpectRect(RectOf(box), {{100, 100}, {200, 200}});
  // Unscaled, the inner node would span 250 to 300, which is 150 to 200 from the pivot; halving
  // those distances gives 175 to 200.
  ExpectRect(RectOf(inner), {{175, 175}, {200, 200}});
}

TEST_F(LayoutTest, VerticalListPlacesActiveChildrenOnly) {
  GameObject& canvas = MakeCanvas();
  LayoutGroup& list = MakeLayout(canvas, "List", Anchored(anchor::TopLeft, 500, 1000),  // x 0..500, y 920..1920
                                 {.spacing = {0, 10}, .padding = {.left = 20, .right = 20, .top = 30}});
  GameObject& a = Node(list.gameObject(), "A", Sized(0, 100));
  GameObject& b = Node(list.gameObject(), "B", Sized(0, 200));
  GameObject& c = Node(list.gameObject(), "C", Sized(0, 100));
  GameObject& badge = Node(list.gameObject(), "Badge", Anchored(anchor::TopRight, 40, 40));
  badge.GetComponent<UIRect>()->ignoreLayout = true;

  // The top padding of 30 puts the first upper edge at 1890, and each further row starts 10 below
  // the one before. The rows ask for width 0 but get 500 less 20 on either side.
  ExpectRect(RectOf(a), {{20, 1790}, {480, 1890}}, "A");
  ExpectRect(RectOf(b), {{20, 1580}, {480, 1780}}, "B");
  ExpectRect(RectOf(c), {{20, 1470}, {480, 1570}}, "C");
  ExpectRect(RectOf(badge), {{460, 1880}, {500, 1920}}, "badge keeps its anchors");

  b.SetActive(false);  // hidden rows drop out and the rest close up
  ExpectRect(RectOf(c), {{20, 1680}, {480, 1780}}, "C after hiding B");
  // Reordered while hidden; the new position counts once the row is active again.
  b.SetSiblingIndex(0);
  b.SetActive(true);
  ExpectRect(RectOf(b), {{20, 1690}, {480, 1890}}, "B moved first");
  ExpectRect(RectOf(a), {{20, 1580}, {480, 1680}}, "A second");

  // The draw list gives the same rects as the nodes.
  for (const UIDrawItem& item : ui().DrawList())
    if (item.object == &a) ExpectRect(item.screenRect, RectOf(a), "draw list");
}

TEST_F(LayoutTest, HorizontalRowAndGridUseAlignmentAndCells) {
  GameObject& canvas = MakeCanvas();
  LayoutGroup& row = MakeLayout(
      canvas, "Row", Anchored(anchor::BottomLeft, 1000, 200),
      {.kind = LayoutKind::Horizontal, .spacing = {20, 0}, .childAlignment = {0.5f, 0.5f}, .stretchCross = false});
  GameObject& r1 = Node(row.gameObject(), "R1", Sized(100, 100));
  GameObject& r2 = Node(row.gameObject(), "R2", Sized(200, 50));
  // 320 wide in 1000: centred from x = 340.
  ExpectRect(RectOf(r1), {{340, 50}, {440, 150}}, "R1");
  // With stretchCross off, R2 keeps its height of 50 and is centred in 200: 75 to 125.
  ExpectRect(RectOf(r2), {{460, 75}, {660, 125}}, "R2");

  LayoutGroup& grid =
      MakeLayout(canvas, "Grid", Anchored(anchor::TopLeft, 700, 1000),
                 {.kind = LayoutKind::Grid, .spacing = {10, 10}, .childSize = {200, 100}, .childAlignment = {0, 1}});
  std::vector<GameObject*> tiles;
  // The requested size of 1 by 1 gives way to the grid's childSize.
  for (int i = 0; i < 5; ++i) tiles.push_back(&Node(grid.gameObject(), "Tile" + std::to_string(i), Sized(1, 1)));
  // 700 wide fits 3 columns of 200 with 10 between.
  ExpectRect(RectOf(*tiles[0]), {{0, 1820}, {200, 1920}}, "tile 0");
  // The third column starts at 2 x (200 + 10); a fourth would need a width of 830.
  ExpectRect(RectOf(*tiles[2]), {{420, 1820}, {620, 1920}}, "tile 2");
  ExpectRect(RectOf(*tiles[3]), {{0, 1710}, {200, 1810}}, "tile 3");
  tiles[0]->SetActive(false);
  ExpectRect(RectOf(*tiles[3]), {{420, 1820}, {620, 1920}}, "tile 3 moves into the first row");
  grid.columns = 2;
  // With tile 0 hidden, tiles 1 and 2 fill the first row, so tile 3 opens the second.
  ExpectRect(RectOf(*tiles[3]), {{0, 1710}, {200, 1810}}, "two fixed columns");
}

TEST_F(LayoutTest, ListThatFitsItsContentGrowsWithTemplateRows) {
  GameObject& canvas = MakeCanvas();
  LayoutGroup& list = MakeLayout(canvas, "Content", TopStrip(0),
                                 {.spacing = {0, 20}, .padding = {.top = 10, .bottom = 10}, .fitContent = true});
  // Rows come from a template, as run-time lists build them.
  auto row = [](Scene& s) -> GameObject& {
    GameObject& r = Node(s, "Row", Sized(0, 150));
    Label(r, "Name", "row", Fill());
    return r;
  };
  for (int i = 0; i < 3; ++i) engine.Instantiate(row, &list.gameObject());
  // 10 + 3 x 150 + 2 x 20 + 10 is 510; the strip itself was given height 0.
  ExpectRect(RectOf(list.gameObject()), {{0, 1920 - 510}, {1080, 1920}}, "3 rows");
  list.gameObject().Children()[1]->SetActive(false);
  // A hidden row takes its gap with it: 10 + 2 x 150 + 20 + 10 is 340.
  ExpectRect(RectOf(list.gameObject()), {{0, 1920 - 340}, {1080, 1920}}, "2 rows");
  ExpectRect(RectOf(*list.gameObject().Children()[2]), {{0, 1920 - 330}, {1080, 1920 - 180}}, "last row");
  // A nested list that fits its content takes its content height inside the outer list.
  LayoutGroup& sub = MakeLayout(list.gameObject(), "Sub", Sized(0, 0), {.fitContent = true});
  Node(sub.gameObject(), "Item", Sized(0, 60));
  Node(sub.gameObject(), "Item2", Sized(0, 60));
  // The two items make 120, placed 20 below the last row's bottom edge at 1590. The outer list
  // then needs 340 + 20 + 120, which is 480.
  ExpectRect(RectOf(sub.gameObject()), {{0, 1450}, {1080, 1570}}, "nested list");
  ExpectRect(RectOf(list.gameObject()), {{0, 1920 - 480}, {1080, 1920}}, "outer list grew by it");
}

}  // namespace
