/*
 * Paints the UI system's draw list onto a render target, walking it in order so that later items
 * cover earlier ones. Draw scales from the UI's screen size to the target's and keeps the
 * renderer's clip rect in step with each item's viewport. DrawItem then applies the item's pose
 * and paints its image, burst, text and caret in that order, each over the one before. The helpers
 * at the top are free of state, and the particle scatter is recomputed each frame from a hash.
 */
#include "engine/window/UiDrawer.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleBurst.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"
#include "engine/window/SpriteAtlas.h"
#include "engine/window/TextRenderer.h"

namespace engine::window {

namespace {

// Mixes two integers into a fraction from 0 to 1, both ends included. Equal inputs give equal
// results, so a particle keeps its scatter from frame to frame with nothing stored. The low 24
// bits are used because a float holds that many exactly.
float Hash01(uint32_t a, uint32_t b) {
  uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return static_cast<float>(h & 0xFFFFFFu) / 16777215.0f;
}

std::string Lower(std::string s) {
  // The cast matters: tolower is undefined for negative values, which bytes of UTF-8 text can be
  // where char is signed.
  for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}
bool Has(const std::string& s, const char* word) { return s.find(word) != std::string::npos; }

// Wholly outside its scroll view's viewport, posed and turned as drawn (a long list draws only the
// rows in view). Bursts fly past their rect, so they are always drawn.
bool OutsideClip(const ui::UIDrawItem& item) {
  if (!item.clipped || item.object->GetComponent<ui::UIParticleBurst>()) return false;
  const Vec2 c = item.xform.Apply(item.screenRect.Center());
  Vec2 half = item.screenRect.Size() * (0.5f * item.xform.scale);
  if (item.xform.rotation != 0) half = Vec2{1, 1} * half.Length();  // turned: its circle
  const ui::Rect& k = item.drawClip;
  // Strict comparisons: an item that only touches the viewport's edge still goes on to be drawn.
  return c.x + half.x < k.min.x || c.x - half.x > k.max.x || c.y + half.y < k.min.y || c.y - half.y > k.max.y;
}

int HAlignOf(ui::HAlign a) { return a == ui::HAlign::Left ? -1 : a == ui::HAlign::Right ? 1 : 0; }
int VAlignOf(ui::VAlign a) { return a == ui::VAlign::Top ? -1 : a == ui::VAlign::Bottom ? 1 : 0; }

// Both the drawing of a text and the measuring for its caret take their style from here, so the
// two agree on size, wrapping and shrinking.
TextStyle StyleOf(const ui::Text& text, float pixelSize) {
  TextStyle style;
  style.size = pixelSize;
  style.colour = text.color;
  style.bold = text.bold;
  style.hAlign = HAlignOf(text.hAlign);
  style.vAlign = VAlignOf(text.vAlign);
  style.wrap = text.wrap;
  style.shrinkToFit = text.shrinkToFit;
  return style;
}

}  // namespace

void UiDrawer::Draw(Engine& engine, float width, float height) {
  lastCount_ = 0;
  auto* ui = engine.GetSystem<ui::UISystem>();
  if (!ui) return;
  const Vec2 screen = Screen::Of(engine).Size();
  if (screen.x <= 0 || screen.y <= 0) return;
  // A 1080-wide UI on a 540-wide target gives fx = 0.5. The axes scale separately, so a target of
  // another shape stretches the picture.
  const float fx = width / screen.x, fy = height / screen.y;
  SDL_Renderer* renderer = painter_.Renderer();
  // Scroll views clip their rows: the renderer's clip rect follows the items' viewports.
  bool clipping = false;
  SDL_Rect current{};
  for (const ui::UIDrawItem& item : ui->DrawList()) {
    if (!item.object || item.alpha <= 0 || OutsideClip(item)) continue;
    if (item.clipped) {
      const ui::Rect& c = item.drawClip;
      const int x0 = static_cast<int>(std::lround(c.min.x * fx)), x1 = static_cast<int>(std::lround(c.max.x * fx));
      // The flip swaps the edges: the UI's upper edge, max.y, becomes the top. With height 1000
      // and fy 1, a clip from y 200 to 600 gives y0 = 400 and y1 = 800.
      const int y0 = static_cast<int>(std::lround(height - c.max.y * fy)),
                y1 = static_cast<int>(std::lround(height - c.min.y * fy));
      if (x1 <= x0 || y1 <= y0) continue;  // an empty viewport shows nothing (SDL takes 0 x 0 as no clip)
      const SDL_Rect want{x0, y0, x1 - x0, y1 - y0};
      // `current` means something only while `clipping` is true; rows that share a viewport set
      // the clip rect once.
      if (!clipping || want.x != current.x || want.y != current.y || want.w != current.w || want.h != current.h) {
        SDL_RenderSetClipRect(renderer, &want);
        current = want;
        clipping = true;
      }
    } else if (clipping) {
      SDL_RenderSetClipRect(renderer, nullptr);
      clipping = false;
    }
    DrawItem(engine, item, fx, fy, height);
  }
  // The clip rect is renderer state and would otherwise cut whatever is drawn next.
  if (clipping) SDL_RenderSetClipRect(renderer, nullptr);
}

void UiDrawer::DrawItem(Engine& engine, const ui::UIDrawItem& item, float fx, float fy, float height) {
  const GameObject& o = *item.object;
  const ui::Rect& r = item.screenRect;
  // The pose: scale and rotation about the layout, in UI screen pixels (y up), then onto the target (y down).
  const Vec2 centreUi = item.xform.Apply(r.Center());
  const float s = item.xform.scale;
  const Vec2 centre{centreUi.x * fx, height - centreUi.y * fy};
  const Vec2 size{r.Width() * s * fx, r.Height() * s * fy};
  const ScreenRect box{centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
  // Flipping y reverses the sense of a turn, hence the minus.
  const float degrees = -item.xform.rotation;
  // Turns canvas units into UI screen pixels, the pose's scale included; fx or fy still has to be
  // applied to reach target pixels.
  const float canvasScale = (item.canvas ? item.canvas->ScaleFactor() : 1.0f) * s;

  if (auto* image = o.GetComponent<ui::Image>(); image && image->Enabled()) {
    Color c = image->DrawColor();
    c.a *= item.alpha;
    if (image->sprite.empty()) {
      const SpriteTexture& white = atlas_.Get("white");
      // FillRect takes no angle, so a turned plain rectangle is drawn as a stretched white texture
      // instead.
      if (degrees == 0 || !white.texture)
        painter_.FillRect(box, c);
      else
        painter_.Texture(white.texture, centre, size, {0.5f, 0.5f}, degrees, c);
    } else {
      // Materials by name: a grey look for locked things, a glow drawn over the sprite.
      const std::string mat = Lower(image->material);
      // Any part of the name counts, and one name may ask for both looks: "LockedGlow" draws the
      // grey sprite with the glow over it.
      const bool grey = Has(mat, "grey") || Has(mat, "gray") || Has(mat, "lock") || Has(mat, "disabled");
      const bool glow = Has(mat, "glow") || Has(mat, "shine");
      const SpriteTexture& t = grey ? atlas_.GetGrey(image->sprite) : atlas_.Get(image->sprite);
      ScreenRect dst = box;
      if (image->preserveAspect && t.width > 0 && t.height > 0) {
        const float aspect = static_cast<float>(t.width) / static_cast<float>(t.height);
        // Shrinks the side that is too long, then centres again: a square sprite in a 200 x 100
        // box becomes 100 x 100.
        if (dst.w / dst.h > aspect)
          dst.w = dst.h * aspect;
        else
          dst.h = dst.w / aspect;
        dst.x = centre.x - dst.w * 0.5f;
        dst.y = centre.y - dst.h * 0.5f;
      }
      // Sliced takes no angle either, so a turned frame is stretched as a whole sprite.
      if (t.def && t.def->Sliced() && degrees == 0)
        painter_.Sliced(t, dst, c, canvasScale * fx);
      else
        painter_.Sprite(t, dst, c, degrees);
      if (glow) {
        // Pulses on real time, so it shines while the game is paused too.
        Color g = c;
        // The factor swings between 0.1 and 0.6, about once every 1.6 seconds.
        g.a *= 0.35f + 0.25f * static_cast<float>(std::sin(engine.time().unscaledTime() * 4.0));
        painter_.Texture(t.texture, dst.Center(), {dst.w, dst.h}, {0.5f, 0.5f}, degrees, g, false, false, true);
      }
    }
    // Counts painted components, not items: an image and a text on one object add two. The caret
    // is not counted.
    ++lastCount_;
  }

  if (auto* burst = o.GetComponent<ui::UIParticleBurst>(); burst && burst->Enabled() && burst->IsPlaying()) {
    const SpriteTexture& t = atlas_.Get(burst->sprite);
    const float p = std::clamp(burst->Progress(), 0.0f, 1.0f);
    const float travelled = 1.0f - (1.0f - p) * (1.0f - p);  // fast out, slowing down
    const int n = std::max(0, burst->particleCount);
    for (int i = 0; i < n; ++i) {
      // Stays the same while the play count does, so the particles fly straight; a new count
      // scatters them afresh.
      const uint32_t seed = static_cast<uint32_t>(burst->PlayCount()) * 7919u + static_cast<uint32_t>(o.Id().index);
      // Each particle has its own slice of the circle and strays over at most 0.8 of it. With n =
      // 10 a slice is 36 degrees, so particle 3 lies between 108 and 136.8 and never passes its
      // neighbour.
      const float angle = (static_cast<float>(i) + Hash01(seed, static_cast<uint32_t>(i)) * 0.8f) /
                          static_cast<float>(std::max(1, n)) * 6.2831853f;
      const float reach =
          burst->spread * (0.6f + 0.4f * Hash01(seed + 1, static_cast<uint32_t>(i))) * travelled * canvasScale;
      const Vec2 at{centre.x + std::cos(angle) * reach * fx, centre.y - std::sin(angle) * reach * fy};
      const float sz = burst->particleSize * canvasScale * fx * (1.0f - 0.4f * p);
      Color c = burst->color;
      // Fades late: at half way 0.75 of the alpha is left, at the end none.
      c.a *= item.alpha * (1.0f - p * p);
      painter_.Texture(t.texture, at, {sz, sz}, {0.5f, 0.5f}, p * 180.0f * (i % 2 ? 1.0f : -1.0f), c);
    }
    ++lastCount_;
  }

  if (auto* text = o.GetComponent<ui::Text>(); text && text->Enabled() && !text->text.empty()) {
    text_.Draw(ToPieces(text->Runs()), StyleOf(*text, text->fontSize * canvasScale * fy),
               TextBox{box.x, box.y, box.w, box.h}, item.alpha);
    ++lastCount_;
  }

  // A focused field shows a caret after its text, blinking on real time.
  if (auto* field = o.GetComponent<ui::InputField>(); field && field->IsFocused()) {
    const bool on = std::fmod(engine.time().unscaledTime(), 1.0) < 0.6;
    if (on) {
      const float w = std::max(2.0f, 4.0f * canvasScale * fx);
      const float h = box.h * 0.6f;
      const float gap = 4.0f * canvasScale * fx;
      float x = box.x + box.w - w - 10.0f * canvasScale * fx;  // a field without a text component
      const ui::Text* text = field->TextComponent();
      const auto* textRect = text ? text->gameObject().GetComponent<ui::UIRect>() : nullptr;
      if (textRect) {
        // The text's own box within the field, posed like the field; the caret goes where its
        // text ends, measured at the size the text is drawn (shrunk to fit its box).
        const ui::Rect t = textRect->ScreenRect();
        const float left = box.x + (t.min.x - r.min.x) * s * fx, width = t.Width() * s * fx;
        // Only the measured width is used, so the box's y can stay 0.
        const TextBox textBox{left, 0, width, t.Height() * s * fy};
        const float used = std::min(
            width, text_.MeasureInBox(ToPieces(text->Runs()), StyleOf(*text, text->fontSize * canvasScale * fy), textBox).x);
        const int align = HAlignOf(text->hAlign);
        // With left 100, width 200 and used 80, the caret's base is 180 for left-aligned text, 300
        // for right and 240 for centred, whose text spans 160 to 240.
        x = align < 0 ? left + used : align > 0 ? left + width : left + (width + used) * 0.5f;
        // The clamp keeps the caret inside the field when the text fills it.
        x = std::min(x + gap, box.x + box.w - w);
      }
      painter_.FillRect({x, centre.y - h * 0.5f, w, h}, Color{0.15f, 0.2f, 0.35f, item.alpha});
    }
  }
}

}  // namespace engine::window
