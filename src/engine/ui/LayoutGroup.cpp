/*
 * Works out where a group's children go without moving them: Arrange returns their rects,
 * ContentSize the room they need. Both start from PlacedChildren and take their sizes from GridFor
 * or ChildSizeOf, so a change to either helper affects measuring and placing alike. ChildSizeOf
 * and ContentSize call each other down through nested groups that fit their content. As y points
 * up, lists and grid rows start at max.y and go downwards.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UIRect.h"

namespace engine::ui {

namespace {
struct Grid {
  int columns = 1, rows = 0;
  Vec2 cell;
  Vec2 block;  // size of the used cells with spacing
};

Grid GridFor(int count, Vec2 cell, Vec2 spacing, int fixedColumns, float innerWidth) {
  Grid g;
  g.cell = cell;
  if (fixedColumns > 0) {
    g.columns = fixedColumns;
  } else if (cell.x + spacing.x > 0) {
    // n columns need n cells but only n - 1 gaps, so one gap is added to the width before
    // dividing: width 320, cell 100 and spacing 10 give 330 / 110 = 3. The small addend keeps a
    // quotient that rounding left just under a whole number from losing a column, and max keeps
    // one column when even a single cell is too wide.
    g.columns = std::max(1, static_cast<int>(std::floor((innerWidth + spacing.x) / (cell.x + spacing.x) + 1e-4f)));
  } else {
    // A cell and gap that add up to zero or less can't be divided by, so everything goes in one
    // row.
    g.columns = std::max(1, count);
  }
  // Rounds up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
  g.rows = count > 0 ? (count + g.columns - 1) / g.columns : 0;
  // Unused columns don't count, so 2 children in a grid of 5 columns are aligned as a block 2
  // cells wide.
  const int usedColumns = std::min(count, g.columns);
  g.block = {usedColumns > 0 ? usedColumns * cell.x + (usedColumns - 1) * spacing.x : 0,
             g.rows > 0 ? g.rows * cell.y + (g.rows - 1) * spacing.y : 0};
  return g;
}
}  // namespace

bool LayoutGroup::Places(const GameObject& child) const {
  if (child.Parent() != &gameObject() || !child.IsAlive() || !child.ActiveSelf()) return false;
  const auto* r = child.GetComponent<UIRect>();
  return r && !r->ignoreLayout;
}

std::vector<GameObject*> LayoutGroup::PlacedChildren() const {
  std::vector<GameObject*> out;
  for (GameObject* c : gameObject().Children())
    if (Places(*c)) out.push_back(c);
  return out;
}

// The child must have passed Places, as its UIRect is used unchecked. Later rules override earlier
// ones: sizeDelta, then childSize, then stretching, and last the content size of a nested group.
Vec2 LayoutGroup::ChildSizeOf(const GameObject& child, Vec2 inner) const {
  const auto* r = child.GetComponent<UIRect>();
  Vec2 size = r->sizeDelta;
  if (childSize.x > 0) size.x = childSize.x;
  if (childSize.y > 0) size.y = childSize.y;
  if (kind == LayoutKind::Vertical && stretchCross) size.x = inner.x;
  if (kind == LayoutKind::Horizontal && stretchCross) size.y = inner.y;
  if (const auto* own = child.GetComponent<LayoutGroup>(); own && own->Enabled() && own->fitContent) {
    // Measured at the size found so far, because the width of a nested grid decides its columns
    // and through them its height.
    const Vec2 content = own->ContentSize(size);
    if (own->kind == LayoutKind::Horizontal)
      size.x = content.x;
    else
      size.y = content.y;
  }
  return size;
}

std::vector<std::pair<GameObject*, Rect>> LayoutGroup::Arrange(const Rect& area) const {
  const std::vector<GameObject*> children = PlacedChildren();
  std::vector<std::pair<GameObject*, Rect>> out;
  if (children.empty()) return out;
  out.reserve(children.size());
  const Rect inner{{area.min.x + padding.left, area.min.y + padding.bottom},
                   {area.max.x - padding.right, area.max.y - padding.top}};
  const Vec2 innerSize = inner.Size();

  if (kind == LayoutKind::Grid) {
    Vec2 cell = childSize;
    const Vec2 first = children.front()->GetComponent<UIRect>()->sizeDelta;
    if (cell.x <= 0) cell.x = first.x;
    if (cell.y <= 0) cell.y = first.y;
    const Grid g = GridFor(static_cast<int>(children.size()), cell, spacing, columns, innerSize.x);
    const float left = inner.min.x + (innerSize.x - g.block.x) * childAlignment.x;
    // Content larger than the area makes the spare height negative: with alignment 1 the block
    // still starts at the top edge and runs out past the bottom.
    const float top = inner.max.y - (innerSize.y - g.block.y) * (1 - childAlignment.y);
    for (size_t i = 0; i < children.size(); ++i) {
      const int col = static_cast<int>(i) % g.columns, row = static_cast<int>(i) / g.columns;
      // The cell's bottom left corner, hence the extra cell.y: with top 500, cell height 100 and
      // spacing 10, row 1 spans 290 to 390.
      const Vec2 min{left + col * (cell.x + spacing.x), top - row * (cell.y + spacing.y) - cell.y};
      out.emplace_back(children[i], Rect{min, min + cell});
    }
    return out;
  }

  const bool vertical = kind == LayoutKind::Vertical;
  std::vector<Vec2> sizes;
  sizes.reserve(children.size());
  float total = 0;
  for (GameObject* c : children) {
    sizes.push_back(ChildSizeOf(*c, innerSize));
    total += vertical ? sizes.back().y : sizes.back().x;
  }
  total += (vertical ? spacing.y : spacing.x) * static_cast<float>(children.size() - 1);

  if (vertical) {
    float top = inner.max.y - (innerSize.y - total) * (1 - childAlignment.y);
    for (size_t i = 0; i < children.size(); ++i) {
      const Vec2 s = sizes[i];
      const float x = inner.min.x + (innerSize.x - s.x) * childAlignment.x;
      out.emplace_back(children[i], Rect{{x, top - s.y}, {x + s.x, top}});
      top -= s.y + spacing.y;
    }
  } else {
    float left = inner.min.x + (innerSize.x - total) * childAlignment.x;
    for (size_t i = 0; i < children.size(); ++i) {
      const Vec2 s = sizes[i];
      const float y = inner.min.y + (innerSize.y - s.y) * childAlignment.y;
      out.emplace_back(children[i], Rect{{left, y}, {left + s.x, y + s.y}});
      left += s.x + spacing.x;
    }
  }
  return out;
}

Vec2 LayoutGroup::ContentSize(Vec2 areaSize) const {
  const std::vector<GameObject*> children = PlacedChildren();
  const Vec2 pad{padding.left + padding.right, padding.top + padding.bottom};
  // Returning here also keeps front() and size() - 1 below valid, which need at least one child.
  if (children.empty()) return pad;
  const Vec2 inner = areaSize - pad;
  if (kind == LayoutKind::Grid) {
    Vec2 cell = childSize;
    const Vec2 first = children.front()->GetComponent<UIRect>()->sizeDelta;
    if (cell.x <= 0) cell.x = first.x;
    if (cell.y <= 0) cell.y = first.y;
    return GridFor(static_cast<int>(children.size()), cell, spacing, columns, inner.x).block + pad;
  }
  const bool vertical = kind == LayoutKind::Vertical;
  Vec2 content;
  for (GameObject* c : children) {
    const Vec2 s = ChildSizeOf(*c, inner);
    if (vertical) {
      content.y += s.y;
      content.x = std::max(content.x, s.x);
    } else {
      content.x += s.x;
      content.y = std::max(content.y, s.y);
    }
  }
  const float gaps = static_cast<float>(children.size() - 1);
  if (vertical)
    content.y += spacing.y * gaps;
  else
    content.x += spacing.x * gaps;
  return content + pad;
}

}  // namespace engine::ui
