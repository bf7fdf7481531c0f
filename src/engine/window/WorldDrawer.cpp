/*
 * Turns renderers and floating texts into painter calls for one picture. Draw gathers what is to
 * be shown, sorts it by order and hands each item to DrawRenderer or DrawFloatingText, which map
 * world units to pixels through the view. A sprite with its own Texture goes through Upload, which
 * keeps the SDL copy between pictures; other sprites and particles take theirs from the atlas.
 * Painter, atlas and text renderer are held by reference and must outlive the drawer.
 */
#include "engine/window/WorldDrawer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/fx/FloatingText.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/RichText.h"
#include "engine/window/Painter.h"
#include "engine/window/ParticleLook.h"
#include "engine/window/SpriteAtlas.h"
#include "engine/window/TextRenderer.h"

namespace engine::window {

namespace {

// Alpha is blended like the colours. t is not clamped, so callers keep it in 0..1: from alpha 1 to
// alpha 0 at t = 0.25 gives 0.75.
Color Lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

WorldDrawer::WorldDrawer(Painter& painter, SpriteAtlas& atlas, TextRenderer& text)
    : painter_(painter), atlas_(atlas), text_(text) {}

// The map holds raw SDL pointers, so they are freed by hand. This must run while the SDL renderer
// still lives, since destroying a renderer frees its textures too.
WorldDrawer::~WorldDrawer() {
  for (auto& [key, u] : uploads_)
    if (u.texture) SDL_DestroyTexture(u.texture);
}

// Returns the SDL copy of the texture's current pixels, or null when SDL cannot create one; the
// entry then stays without a copy, so the next call tries again. The map keeps ownership, so
// callers must not destroy the result.
SDL_Texture* WorldDrawer::Upload(const std::shared_ptr<const Texture>& texture) {
  // Forget textures nobody holds any more (their address may be reused).
  for (auto it = uploads_.begin(); it != uploads_.end();) {
    if (it->second.source.expired()) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      // erase returns the next entry, so the iterator moves on by itself only in the other branch.
      it = uploads_.erase(it);
    } else {
      ++it;
    }
  }
  // After the sweep an entry under this address belongs to this very texture. Without it, a new
  // texture at a reused address and with an equal version would show the old picture.
  Uploaded& u = uploads_[texture.get()];
  if (u.texture && u.version == texture->Version()) return u.texture;
  if (u.texture) SDL_DestroyTexture(u.texture);
  u.source = texture;
  u.version = texture->Version();
  const int w = texture->Width(), h = texture->Height();
  // RGBA32 means the bytes r, g, b, a in memory on any byte order, which is how the loop below
  // writes them.
  u.texture = SDL_CreateTexture(painter_.Renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!u.texture) return nullptr;
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  const auto& px = texture->Pixels();  // rows from the bottom
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // SDL wants the top row first, so rows are flipped: with h = 4, y = 0 reads source row 3.
      const Color c = px[static_cast<size_t>((h - 1 - y) * w + x)];
      uint8_t* d = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
      // Clamped first, because casting a float outside the byte's range is undefined. The cast
      // cuts off: 0.5 becomes 127.
      d[0] = static_cast<uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255);
      d[1] = static_cast<uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255);
      d[2] = static_cast<uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255);
      d[3] = static_cast<uint8_t>(std::clamp(c.a, 0.0f, 1.0f) * 255);
    }
  SDL_UpdateTexture(u.texture, nullptr, rgba.data(), w * 4);
  SDL_SetTextureBlendMode(u.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(u.texture, SDL_ScaleModeLinear);
  return u.texture;
}

// Picks the drawing by the renderer's real type; a type that matches no branch draws nothing and
// is not counted. The object's scale applies to sprites and particles, while line and trail widths
// ignore it.
void WorldDrawer::DrawRenderer(Engine& engine, const Renderer& r, const WorldView& view) {
  const GameObject& go = r.gameObject();
  const float k = view.PixelsPerUnit();
  const Vec2 at = view.ToScreen(go.Position().XY());
  const float scale = go.LossyScale();
  // World z rotation is counter-clockwise; the screen's is clockwise.
  const float screenDegrees = -go.RotationZ();

  if (auto* s = dynamic_cast<const SpriteRenderer*>(&r)) {
    if (s->color.a <= 0) return;
    if (s->texture) {
      if (SDL_Texture* t = Upload(s->texture)) {
        // A texture has 100 pixels to the world unit: 200 pixels are 2 units, or 64 screen pixels
        // at the default view's 32 per unit.
        const Vec2 size{s->texture->Width() / 100.0f * k * scale, s->texture->Height() / 100.0f * k * scale};
        painter_.Texture(t, at, size, {0.5f, 0.5f}, screenDegrees, s->color, s->flipX, s->flipY);
      }
      ++lastCount_;
      return;
    }
    const SpriteTexture& tex = atlas_.Get(s->sprite);
    const Vec2 world = tex.def ? tex.def->WorldSize() : Vec2{0.5f, 0.5f};
    const Vec2 size = world * (k * scale);
    const Vec2 pivot = tex.def ? tex.def->pivot : Vec2{0.5f, 0.5f};
    painter_.Texture(tex.texture, at, size, pivot, screenDegrees, s->color, s->flipX, s->flipY);
    // A material glow above 1 brightens the sprite additively.
    const float glow = r.material.GetFloat("_Glow", 1.0f);
    if (glow > 1.0f) {
      Color g = s->color;
      // The extra pass reaches full strength at glow 5: glow 3 gives (3 - 1) / 4 = 0.5.
      // Multiplying by the sprite's alpha lets the glow fade with it.
      g.a = std::min(1.0f, (glow - 1.0f) / 4.0f) * s->color.a;
      painter_.Texture(tex.texture, at, size, pivot, screenDegrees, g, s->flipX, s->flipY, true);
    }
    ++lastCount_;
    return;
  }
  if (auto* l = dynamic_cast<const LineRenderer*>(&r)) {
    const size_t n = l->points.size();
    // One point has no segment, and n - 1 would be a division by zero below.
    if (n < 2) return;
    std::vector<Vec2> pts;
    std::vector<float> widths;
    std::vector<Color> colours;
    for (size_t i = 0; i < n; ++i) {
      // Width and colour follow the point's index, not the distance: the third of five points gets
      // t = 0.5 however they are spaced.
      const float t = static_cast<float>(i) / static_cast<float>(n - 1);
      pts.push_back(view.ToScreen(l->points[i].XY()));
      widths.push_back((l->startWidth + (l->endWidth - l->startWidth) * t) * k);
      colours.push_back(Lerp(l->startColor, l->endColor, t));
    }
    painter_.Strip(pts, widths, colours);
    ++lastCount_;
    return;
  }
  if (auto* tr = dynamic_cast<const TrailRenderer*>(&r)) {
    const auto& points = tr->Points();
    // A lifetime of zero would break the division in the age below.
    if (points.empty() || tr->time <= 0) return;
    const double now = tr->useUnscaledTime ? engine.time().unscaledTime() : engine.time().time();
    std::vector<Vec2> pts;
    std::vector<float> widths;
    std::vector<Color> colours;
    // Oldest first; the head is the object itself.
    auto add = [&](Vec3 p, double time) {
      // A point 0.2 s old in a 0.5 s trail has age 0.4; older than the lifetime, it keeps the end
      // look.
      const float age = std::clamp(static_cast<float>((now - time) / tr->time), 0.0f, 1.0f);
      pts.push_back(view.ToScreen(p.XY()));
      widths.push_back((tr->startWidth + (tr->endWidth - tr->startWidth) * age) * k);
      colours.push_back(Lerp(tr->startColor, tr->endColor, age));
    };
    for (const auto& p : points) add(p.position, p.time);
    if (tr->emitting) add(go.Position(), now);
    painter_.Strip(pts, widths, colours, true);
    ++lastCount_;
    return;
  }
  if (auto* p = dynamic_cast<const ParticleEffect*>(&r)) {
    if (p->IsStopped()) return;
    const ParticleLook look = LookForEffect(r.material.name, go.Name());
    const SpriteTexture& tex = atlas_.Get(look.sprite);
    // The particle's size is its height; the width follows the picture's shape. Size 0.5 with a 64
    // x 32 picture gives 32 x 16 pixels at 32 per unit.
    const float aspect = tex.height > 0 ? static_cast<float>(tex.width) / static_cast<float>(tex.height) : 1.0f;
    for (const ParticleDraw& d : SimulateParticles(*p, look, go.Position().XY(), go.RotationZ(), scale)) {
      const Vec2 size{d.size * k * aspect, d.size * k};
      painter_.Texture(tex.texture, view.ToScreen(d.position), size, {0.5f, 0.5f}, -d.rotation, d.colour, false, false,
                       look.additive);
    }
    ++lastCount_;
    return;
  }
}

void WorldDrawer::DrawFloatingText(const FloatingText& t, const WorldView& view) {
  if (t.alpha <= 0 || t.text.empty()) return;
  const auto& icons = atlas_.Sheet().IconsByIndex();
  const auto runs = icons.empty() ? ui::ParseRichText(t.text) : ui::ParseRichText(t.text, icons);
  TextStyle style;
  // World units to pixels, then three quarters of that: size 2 at 32 pixels per unit gives 48.
  style.size = t.settings.size * view.PixelsPerUnit() * 0.75f;
  style.colour = t.settings.color;
  style.bold = true;
  style.wrap = false;
  style.shrinkToFit = false;
  style.shadow = true;
  const Vec2 at = view.ToScreen(t.position.XY());
  text_.Draw(ToPieces(runs), style, TextBox{at.x, at.y, 0, 0}, t.alpha);
  ++lastCount_;
}

void WorldDrawer::Draw(Engine& engine, const WorldView& view) {
  lastCount_ = 0;
  // Exactly one of the two pointers is set, and it tells the loop below which method to call.
  struct Item {
    int order;
    const Renderer* renderer;
    const FloatingText* text;
  };
  std::vector<Item> items;
  for (Scene* scene : {&engine.PersistentScene(), &engine.ActiveScene()})
    for (const Renderer* r : scene->FindComponents<Renderer>())
      if (r->IsDrawn()) items.push_back({r->sortingOrder, r, nullptr});
  if (auto* texts = engine.GetSystem<FloatingTextSystem>())
    for (const FloatingText& t : texts->Texts()) items.push_back({t.settings.sortingOrder, nullptr, &t});
  // Stable, so equal orders keep the gathering sequence: persistent scene, active scene, texts. A
  // text of order 5 covers a sprite of order 5 but lies under one of order 6.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.order < b.order; });
  for (const Item& item : items) {
    if (item.renderer)
      DrawRenderer(engine, *item.renderer, view);
    else
      DrawFloatingText(*item.text, view);
  }
}

}  // namespace engine::window
