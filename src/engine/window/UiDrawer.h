#pragma once

#include "engine/window/Painter.h"

namespace engine {
class Engine;
}

namespace engine::ui {
struct UIDrawItem;
}

namespace engine::window {

class SpriteAtlas;
class TextRenderer;

// Draws the UI canvases of the loaded scenes on top of the world, from the UI system's draw list:
// images (sliced frames, plain rectangles), texts with inline icons, particle bursts, the caret of
// a focused input field. Animator poses and control tints come with the list and the images.
// Whatever lies under a scroll view is drawn clipped to its viewport.
class UiDrawer {
 public:
  UiDrawer(Painter& painter, SpriteAtlas& atlas, TextRenderer& text) : painter_(painter), atlas_(atlas), text_(text) {}
  // width x height: the target's pixels. The UI lays itself out for its own screen size; a target
  // of another size gets the same picture scaled.
  void Draw(Engine& engine, float width, float height);
  int LastDrawCount() const { return lastCount_; }

 private:
  void DrawItem(Engine& engine, const ui::UIDrawItem& item, float fx, float fy, float height);

  Painter& painter_;
  SpriteAtlas& atlas_;
  TextRenderer& text_;
  int lastCount_ = 0;
};

}  // namespace engine::window
