#pragma once
#include <vector>

#include "engine/math/Vec.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::window {

struct SpriteTexture;

// Screen-space rectangle in pixels, y down.
struct ScreenRect {
  float x = 0, y = 0, w = 0, h = 0;
  Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
};

// The few drawing operations the front end needs, on one SDL renderer (window or offscreen).
class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer) : renderer_(renderer) {}
  SDL_Renderer* Renderer() const { return renderer_; }

  void Clear(Color c);
  // A whole texture centred at `center`, `size` pixels, turned `degrees` clockwise on screen.
  // `pivot` is the fraction of the size the centre stands for (0.5, 0.5 = middle).
  void Texture(SDL_Texture* texture, Vec2 at, Vec2 size, Vec2 pivot, float degrees, Color tint, bool flipX = false,
               bool flipY = false, bool additive = false);
  void Sprite(const SpriteTexture& sprite, ScreenRect rect, Color tint, float degrees = 0);
  // Nine-slice: corners keep their size (scaled by `borderScale`), edges and centre stretch.
  void Sliced(const SpriteTexture& sprite, ScreenRect rect, Color tint, float borderScale = 1);
  void FillRect(ScreenRect rect, Color c);
  // A strip along points with a width and colour per point (trails, lines, beams).
  void Strip(const std::vector<Vec2>& points, const std::vector<float>& widths, const std::vector<Color>& colours,
             bool additive = false);
  // A filled disc from triangles, with a soft transparent rim when `soft`.
  void Disc(Vec2 center, float radius, Color c, bool soft = false, bool additive = false);

 private:
  SDL_Renderer* renderer_;
};

}  // namespace engine::window
