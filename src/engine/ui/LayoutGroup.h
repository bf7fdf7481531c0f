#pragma once
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

enum class LayoutKind { Vertical, Horizontal, Grid };

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// Arranges the active children that have a UIRect, in sibling order: a vertical list from the top,
// a horizontal row from the left, or a grid filled row by row from the top left. Inactive children
// drop out (the rest close up). A child's own size is its UIRect sizeDelta, unless `childSize`
// fixes it; a child that itself fits its content (fitContent) brings its content size.
class LayoutGroup : public Component {
 public:
  // Looked up every frame or draw: found without a dynamic_cast (see FastLookup).
  using FastLookupKind = LayoutGroup;
  uint32_t FastLookupKinds() const override { return Component::FastLookupKinds() | FastLookupBit<LayoutGroup>(); }
  LayoutKind kind = LayoutKind::Vertical;
  Vec2 spacing;  // x between columns, y between rows
  Padding padding;
  Vec2 childSize;                   // > 0 fixes that axis for every child; the grid cell size
  int columns = 0;                  // grid: 0 = as many as fit the width
  Vec2 childAlignment{0.5f, 1.0f};  // where the block sits in spare room: x 0 left..1 right, y 0 bottom..1 top
  bool stretchCross = true;         // vertical: children take the full width; horizontal: the full height
  // The group's own rect grows or shrinks along its main axis to its content (grid: its height),
  // keeping its pivot in place, as scrolled lists need.
  bool fitContent = false;

  // Children it places, in order, with their rects inside `area` (the group's own rect).
  std::vector<std::pair<GameObject*, Rect>> Arrange(const Rect& area) const;
  // Content size including padding, for a group whose rect has the size `areaSize`.
  Vec2 ContentSize(Vec2 areaSize) const;
  // Whether this group places `child`.
  bool Places(const GameObject& child) const;

 private:
  std::vector<GameObject*> PlacedChildren() const;
  Vec2 ChildSizeOf(const GameObject& child, Vec2 areaInner) const;
};

}  // namespace engine::ui
