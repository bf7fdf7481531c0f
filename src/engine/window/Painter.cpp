/*
 * Turns sprites, panels, rectangles, strips and discs into SDL render calls in output pixels, y
 * down. Textures carry their own tint and blend mode, while untextured shapes use the renderer's
 * draw blend mode; additive drawing switches the one concerned and puts normal blending back
 * afterwards. Strips and discs are built as triangle lists with a colour per vertex.
 */
#include "engine/window/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/window/SpriteAtlas.h"

namespace engine::window {

namespace {

// Clamping comes first so that values outside 0 to 1 cannot wrap round in a byte; 0.5 gives 127.5,
// rounded to 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// SDL stores these on the texture, where they last until changed, so each textured draw sets its
// tint anew.
void Tint(SDL_Texture* t, Color c) {
  SDL_SetTextureColorMod(t, Byte(c.r), Byte(c.g), Byte(c.b));
  SDL_SetTextureAlphaMod(t, Byte(c.a));
}

}  // namespace

void Painter::Clear(Color c) {
  const SDL_Color s = ToSdl(c);
  SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
  SDL_RenderClear(renderer_);
}

void Painter::Texture(SDL_Texture* texture, Vec2 at, Vec2 size, Vec2 pivot, float degrees, Color tint, bool flipX,
                      bool flipY, bool additive) {
  if (!texture || size.x == 0 || size.y == 0 || tint.a <= 0) return;
  // Negative sizes mean a mirrored sprite (negative scale).
  if (size.x < 0) {
    size.x = -size.x;
    flipX = !flipX;
  }
  if (size.y < 0) {
    size.y = -size.y;
    flipY = !flipY;
  }
  // A flip mirrors the picture inside its rectangle, so the pivot is mirrored too. With pivot.x
  // 0.2 and width 100, the flipped rectangle starts 80 pixels left of `at` instead of 20.
  const Vec2 piv{flipX ? 1 - pivot.x : pivot.x, flipY ? 1 - pivot.y : pivot.y};
  const SDL_FRect dst{at.x - size.x * piv.x, at.y - size.y * piv.y, size.x, size.y};
  // SDL takes the rotation centre relative to the rectangle's top-left corner; this one falls
  // exactly on `at`, which therefore stays put at every angle.
  const SDL_FPoint centre{size.x * piv.x, size.y * piv.y};
  Tint(texture, tint);
  SDL_SetTextureBlendMode(texture, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  if (degrees == 0 && flip == 0)
    SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
  else
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, degrees, &centre, static_cast<SDL_RendererFlip>(flip));
  if (additive) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

void Painter::Sprite(const SpriteTexture& sprite, ScreenRect rect, Color tint, float degrees) {
  Texture(sprite.texture, rect.Center(), {rect.w, rect.h}, {0.5f, 0.5f}, degrees, tint);
}

void Painter::Sliced(const SpriteTexture& sprite, ScreenRect rect, Color tint, float borderScale) {
  if (!sprite.texture || rect.w <= 0 || rect.h <= 0 || tint.a <= 0) return;
  // Without a definition or borders the sprite is stretched whole.
  if (!sprite.def || !sprite.def->Sliced()) {
    Sprite(sprite, rect, tint);
    return;
  }
  const float k = sprite.rasterScale;
  // Source borders in texture pixels; destination borders in screen pixels, shrunk if the rect is small.
  const float sl = sprite.def->border[0] * k, st = sprite.def->border[1] * k, sr = sprite.def->border[2] * k,
              sb = sprite.def->border[3] * k;
  float dl = sprite.def->border[0] * borderScale, dt = sprite.def->border[1] * borderScale,
        dr = sprite.def->border[2] * borderScale, db = sprite.def->border[3] * borderScale;
  // Opposite borders shrink by the same factor until they just fit: 30 and 30 in a width of 40
  // become 20 and 20. The centre is then empty and its pieces are skipped in the loop below.
  const float fx = (dl + dr) > rect.w ? rect.w / (dl + dr) : 1.0f;
  const float fy = (dt + db) > rect.h ? rect.h / (dt + db) : 1.0f;
  dl *= fx;
  dr *= fx;
  dt *= fy;
  db *= fy;
  const float tw = static_cast<float>(sprite.width), th = static_cast<float>(sprite.height);
  // Borders that meet leave no centre to stretch: keep a one-pixel band between them.
  float sx[4] = {0, sl, tw - sr, tw}, sy[4] = {0, st, th - sb, th};
  // A texture 10 wide with borders of 5 and 5 gets cuts at 0, 5, 6 and 10, so the source centre is
  // one pixel wide rather than empty.
  if (sx[2] - sx[1] < 1) {
    sx[1] = std::floor(tw * 0.5f);
    sx[2] = sx[1] + 1;
  }
  if (sy[2] - sy[1] < 1) {
    sy[1] = std::floor(th * 0.5f);
    sy[2] = sy[1] + 1;
  }
  // Whole-pixel edges shared by neighbouring pieces: fractional ones are rounded apart by the
  // renderer and leave seams (a pixel gap or overlap) across scaled panels and buttons.
  const float dx[4] = {std::round(rect.x), std::round(rect.x + dl), std::round(rect.x + rect.w - dr),
                       std::round(rect.x + rect.w)};
  const float dy[4] = {std::round(rect.y), std::round(rect.y + dt), std::round(rect.y + rect.h - db),
                       std::round(rect.y + rect.h)};
  Tint(sprite.texture, tint);
  SDL_SetTextureBlendMode(sprite.texture, SDL_BLENDMODE_BLEND);
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      const SDL_Rect src{static_cast<int>(sx[i]), static_cast<int>(sy[j]), static_cast<int>(sx[i + 1] - sx[i]),
                         static_cast<int>(sy[j + 1] - sy[j])};
      const SDL_FRect dst{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
      // Missing borders and shrunken centres give empty pieces, which have nothing to draw.
      if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) continue;
      SDL_RenderCopyF(renderer_, sprite.texture, &src, &dst);
    }
}

void Painter::FillRect(ScreenRect rect, Color c) {
  if (c.a <= 0) return;
  const SDL_Color s = ToSdl(c);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
  const SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
  SDL_RenderFillRectF(renderer_, &r);
}

void Painter::Strip(const std::vector<Vec2>& points, const std::vector<float>& widths,
                    const std::vector<Color>& colours, bool additive) {
  const size_t n = points.size();
  // One point has no direction, and the three lists are indexed together, so their lengths must
  // match.
  if (n < 2 || widths.size() != n || colours.size() != n) return;
  std::vector<SDL_Vertex> v;
  v.reserve(n * 2);
  for (size_t i = 0; i < n; ++i) {
    // Normal from the neighbouring points: a mitre-free but steady strip.
    const Vec2 a = points[i == 0 ? 0 : i - 1], b = points[i + 1 < n ? i + 1 : n - 1];
    Vec2 dir = (b - a).Normalized();
    // Coincident neighbours can leave no direction; a horizontal one stands in, so the strip keeps
    // its width there.
    if (dir.SqrLength() == 0) dir = {1, 0};
    const Vec2 normal{-dir.y, dir.x};
    const Vec2 off = normal * (widths[i] * 0.5f);
    const SDL_Color c = ToSdl(colours[i]);
    v.push_back(SDL_Vertex{{points[i].x + off.x, points[i].y + off.y}, c, {0, 0}});
    v.push_back(SDL_Vertex{{points[i].x - off.x, points[i].y - off.y}, c, {0, 0}});
  }
  std::vector<int> idx;
  idx.reserve((n - 1) * 6);
  for (int i = 0; i + 1 < static_cast<int>(n); ++i) {
    const int a = 2 * i;
    // Point i owns vertices 2i and 2i+1, one on each side. Segment 1 thus joins vertices 2 to 5
    // with triangles 2,3,4 and 3,5,4.
    idx.insert(idx.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
  }
  SDL_SetRenderDrawBlendMode(renderer_, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                     static_cast<int>(idx.size()));
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Painter::Disc(Vec2 center, float radius, Color c, bool soft, bool additive) {
  if (radius <= 0 || c.a <= 0) return;
  // Larger discs get more segments: radius 10 is raised to 12, radius 40 gives 32, and radius 100
  // is held at 48.
  const int segments = std::clamp(static_cast<int>(radius * 0.8f), 12, 48);
  std::vector<SDL_Vertex> v;
  std::vector<int> idx;
  const SDL_Color inner = ToSdl(c);
  SDL_Color rim = inner;
  if (soft) rim.a = 0;
  v.push_back(SDL_Vertex{{center.x, center.y}, inner, {0, 0}});
  // The inclusive end repeats the first rim point, which closes the circle. Vertex 0 is the centre
  // and rim point i is vertex i + 1, so each triangle joins rim points i - 1 and i.
  for (int i = 0; i <= segments; ++i) {
    const float a = static_cast<float>(i) / static_cast<float>(segments) * 6.2831853f;
    v.push_back(SDL_Vertex{{center.x + std::cos(a) * radius, center.y + std::sin(a) * radius}, rim, {0, 0}});
    if (i > 0) idx.insert(idx.end(), {0, i, i + 1});
  }
  SDL_SetRenderDrawBlendMode(renderer_, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                     static_cast<int>(idx.size()));
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

}  // namespace engine::window
