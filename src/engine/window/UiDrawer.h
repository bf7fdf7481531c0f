#pragma once

namespace engine {
class Engine;
}

namespace engine::window {

class Painter;
class SpriteAtlas;
class TextRenderer;

// Draws every UI canvas of the loaded scenes on top of the world.
class UiDrawer {
 public:
  UiDrawer(Painter& painter, SpriteAtlas& atlas, TextRenderer& text) : painter_(painter), atlas_(atlas), text_(text) {}
  void Draw(Engine& engine, float width, float height);

 private:
  Painter& painter_;
  SpriteAtlas& atlas_;
  TextRenderer& text_;
};

}  // namespace engine::window
