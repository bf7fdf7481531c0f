/*
 * Lays out and draws text mixed with icons. Pieces are split into word and space tokens, Layout
 * places these on lines, and Fit repeats that at smaller sizes until the box is filled without
 * overflow or the smallest size is reached. Draw and MeasureInBox share Fit, so their sizes agree.
 * Words are cached as white textures and tinted when drawn; EndFrame advances the frame counter
 * that decides when they are dropped, so it belongs once at the end of each frame.
 */
#include "engine/window/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/window/SpriteAtlas.h"

namespace engine::window {

namespace {

const char* const kFontDirs[] = {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/",
                                 "/usr/local/share/fonts/"};

// A font counts as found when it can be opened for reading. The environment's directory goes
// first, then the fixed ones; the result is empty if none has the file.
std::string FindFont(const char* file) {
  if (const char* dir = std::getenv("STAGEFRONT_FONT_DIR")) {
    std::string p = std::string(dir) + "/" + file;
    if (SDL_RWops* rw = SDL_RWFromFile(p.c_str(), "rb")) {
      SDL_RWclose(rw);
      return p;
    }
  }
  for (const char* dir : kFontDirs) {
    std::string p = std::string(dir) + file;
    if (SDL_RWops* rw = SDL_RWFromFile(p.c_str(), "rb")) {
      SDL_RWclose(rw);
      return p;
    }
  }
  return {};
}

// Checking single bytes is enough: in UTF-8 each byte of a longer character is 0x80 or above, so a
// split cannot land inside one.
bool IsUtf8Space(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::vector<TextPiece> ToPieces(const std::vector<ui::TextRun>& runs) {
  std::vector<TextPiece> out;
  out.reserve(runs.size());
  for (const ui::TextRun& r : runs) {
    TextPiece p;
    // Whatever is neither an icon nor a line break is handled as text.
    p.kind = r.kind == ui::TextRun::Kind::Icon        ? TextPiece::Kind::Icon
             : r.kind == ui::TextRun::Kind::LineBreak ? TextPiece::Kind::LineBreak
                                                      : TextPiece::Kind::Text;
    p.text = r.text;
    p.hasColour = r.hasColor;
    p.colour = r.color;
    p.bold = r.bold;
    out.push_back(std::move(p));
  }
  return out;
}

TextRenderer::TextRenderer(SDL_Renderer* renderer, SpriteAtlas& atlas) : renderer_(renderer), atlas_(atlas) {
  if (!TTF_WasInit()) {
    if (TTF_Init() != 0) return;
    // Remembers who started SDL_ttf, so the destructor does not shut down a library that was
    // already running.
    ownsTtf_ = true;
  }
  regularPath_ = FindFont("DejaVuSans.ttf");
  boldPath_ = FindFont("DejaVuSans-Bold.ttf");
  // Without a bold file, bold text is drawn with the regular one.
  if (boldPath_.empty()) boldPath_ = regularPath_;
  // Opening one size now shows whether the file is usable; the other methods test regular_ before
  // doing any work.
  if (!regularPath_.empty()) regular_ = Font(32, false);
  if (!regular_) SDL_Log("text: DejaVu Sans not found (install fonts-dejavu-core); text is not drawn");
}

TextRenderer::~TextRenderer() {
  for (auto& [key, w] : words_)
    if (w.texture) SDL_DestroyTexture(w.texture);
  // Fonts have to be closed before TTF_Quit.
  for (auto& [key, f] : fonts_)
    if (f) TTF_CloseFont(f);
  if (ownsTtf_) TTF_Quit();
}

TTF_Font* TextRenderer::Font(int pixelSize, bool bold) {
  pixelSize = std::clamp(pixelSize, 4, 400);
  const auto key = std::make_pair(pixelSize, bold);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), pixelSize);
  if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  // A failed open is stored as null too, so the file is not tried again on each call.
  fonts_[key] = font;
  return font;
}

std::vector<TextPiece> TextRenderer::Plain(const std::string& text) {
  std::vector<TextPiece> out;
  size_t start = 0;
  while (true) {
    const size_t nl = text.find('\n', start);
    TextPiece p;
    p.text = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    // Empty stretches add no piece, but their breaks remain: "a\n\nb" gives a, break, break, b.
    if (!p.text.empty()) out.push_back(p);
    if (nl == std::string::npos) break;
    TextPiece br;
    br.kind = TextPiece::Kind::LineBreak;
    out.push_back(br);
    start = nl + 1;
  }
  return out;
}

std::vector<TextRenderer::Line> TextRenderer::Layout(const std::vector<TextPiece>& pieces, const TextStyle& style,
                                                     int pixelSize, float maxWidth) {
  // Starting with one line means that empty input still measures one line high.
  std::vector<Line> lines(1);
  const float iconWidth = static_cast<float>(pixelSize) * 1.05f;
  auto place = [&](Token t) {
    Line* line = &lines.back();
    // Wraps before a word that would overflow. In a width of 100, a 60 wide word, a 10 wide space
    // and a 50 wide word make 120, so the space is removed and the second word opens a new line. A
    // word wider than the limit stays whole, since an empty line does not wrap.
    if (style.wrap && maxWidth > 0 && !line->tokens.empty() && line->width + t.width > maxWidth && !t.space) {
      // Trailing spaces do not count at a break.
      while (!line->tokens.empty() && line->tokens.back().space) {
        line->width -= line->tokens.back().width;
        line->tokens.pop_back();
      }
      lines.emplace_back();
      line = &lines.back();
    }
    // The size test lets the first line keep its leading spaces.
    if (t.space && line->tokens.empty() && lines.size() > 1) return;  // no leading space on a wrapped line
    line->width += t.width;
    line->tokens.push_back(std::move(t));
  };
  for (const TextPiece& p : pieces) {
    const Color colour = p.hasColour ? p.colour : style.colour;
    const bool bold = p.bold || style.bold;
    if (p.kind == TextPiece::Kind::LineBreak) {
      lines.emplace_back();
      continue;
    }
    if (p.kind == TextPiece::Kind::Icon) {
      // Icons default to white rather than the text colour, so that their own colours show
      // unchanged.
      place(Token{TextPiece::Kind::Icon, p.text, p.hasColour ? p.colour : Color::White(), false, false, iconWidth});
      continue;
    }
    TTF_Font* font = Font(pixelSize, bold);
    size_t i = 0;
    while (i < p.text.size()) {
      // Cuts the text into alternating runs of spaces and non-spaces, so a run of several spaces
      // is one token.
      const bool space = IsUtf8Space(p.text[i]);
      size_t j = i;
      while (j < p.text.size() && IsUtf8Space(p.text[j]) == space) ++j;
      std::string word = p.text.substr(i, j - i);
      int w = 0, h = 0;
      if (font) TTF_SizeUTF8(font, word.c_str(), &w, &h);
      place(Token{TextPiece::Kind::Text, std::move(word), colour, bold, space, static_cast<float>(w)});
      i = j;
    }
  }
  // Lines ended by an explicit break, and the last line, were not trimmed above; leftover spaces
  // would shift centred and right-aligned text.
  for (Line& line : lines)
    while (!line.tokens.empty() && line.tokens.back().space) {
      line.width -= line.tokens.back().width;
      line.tokens.pop_back();
    }
  return lines;
}

Vec2 TextRenderer::Measure(const std::vector<TextPiece>& pieces, const TextStyle& style, float maxWidth) {
  if (!regular_) return {};
  const int px = std::max(1, static_cast<int>(std::lround(style.size)));
  TextStyle s = style;
  // Unlike MeasureInBox, this measures at the requested size and does not shrink.
  s.wrap = maxWidth > 0 && style.wrap;
  const auto lines = Layout(pieces, s, px, maxWidth);
  float w = 0;
  for (const Line& l : lines) w = std::max(w, l.width);
  TTF_Font* font = Font(px, style.bold);
  const float lineHeight = static_cast<float>(font ? TTF_FontLineSkip(font) : px);
  return {w, lineHeight * static_cast<float>(lines.size())};
}

const TextRenderer::Word* TextRenderer::WordTexture(const std::string& text, int pixelSize, bool bold) {
  auto key = std::make_tuple(text, pixelSize, bold);
  auto it = words_.find(key);
  if (it == words_.end()) {
    Word w;
    if (TTF_Font* font = Font(pixelSize, bold)) {
      // Rendered in white because colour modulation multiplies: one texture then serves every
      // colour and the shadow, and colour need not be in the key.
      if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
        w.texture = SDL_CreateTextureFromSurface(renderer_, s);
        w.w = s->w;
        w.h = s->h;
        SDL_FreeSurface(s);
        if (w.texture) {
          SDL_SetTextureBlendMode(w.texture, SDL_BLENDMODE_BLEND);
          SDL_SetTextureScaleMode(w.texture, SDL_ScaleModeLinear);
        }
      }
    }
    // A word that could not be rendered is cached with a null texture, so it is not attempted
    // again until EndFrame drops the entry.
    it = words_.emplace(std::move(key), w).first;
  }
  it->second.lastUsed = frame_;
  return it->second.texture ? &it->second : nullptr;
}

TextRenderer::Fitted TextRenderer::Fit(const std::vector<TextPiece>& pieces, const TextStyle& style, TextBox box) {
  Fitted f;
  f.px = std::max(1, static_cast<int>(std::lround(style.size)));
  // Shrink until the text fits the box (at most to half size), like a phone UI's best fit.
  const int minPx = style.shrinkToFit ? std::max(4, f.px / 2) : f.px;
  // Integer steps of nine tenths: from 20 it tries 18, 16, 14, 12 and 10, then stops. The last
  // layout is kept even if it still does not fit.
  for (;; f.px = std::max(minPx, f.px * 9 / 10)) {
    // Line breaks depend on the size, so the layout is redone at each step.
    f.lines = Layout(pieces, style, f.px, box.w);
    TTF_Font* font = Font(f.px, style.bold);
    f.lineHeight = static_cast<float>(font ? TTF_FontLineSkip(font) : f.px);
    f.widest = 0;
    for (const Line& l : f.lines) f.widest = std::max(f.widest, l.width);
    // A box side of zero or less means no limit there; the half pixel absorbs rounding.
    const bool fits = (box.w <= 0 || f.widest <= box.w + 0.5f) &&
                      (box.h <= 0 || f.lineHeight * static_cast<float>(f.lines.size()) <= box.h + 0.5f);
    if (fits || f.px <= minPx) break;
  }
  return f;
}

Vec2 TextRenderer::MeasureInBox(const std::vector<TextPiece>& pieces, const TextStyle& style, TextBox box) {
  if (!regular_ || pieces.empty()) return {};
  const Fitted f = Fit(pieces, style, box);
  return {f.widest, f.lineHeight * static_cast<float>(f.lines.size())};
}

void TextRenderer::Draw(const std::vector<TextPiece>& pieces, const TextStyle& style, TextBox box, float alpha) {
  if (!regular_ || pieces.empty() || alpha <= 0) return;
  const Fitted fitted = Fit(pieces, style, box);
  const int px = fitted.px;
  const std::vector<Line>& lines = fitted.lines;
  const float lineHeight = fitted.lineHeight;
  const float total = lineHeight * static_cast<float>(lines.size());
  float y = box.y;
  // Zero centres, positive aligns to the bottom, negative keeps the top. Centred text taller than
  // the box spills over equally at both ends.
  if (style.vAlign == 0)
    y = box.y + (box.h - total) * 0.5f;
  else if (style.vAlign > 0)
    y = box.y + box.h - total;
  const float iconSize = static_cast<float>(px) * 0.95f;
  const Uint8 a = static_cast<Uint8>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f);

  for (const Line& line : lines) {
    float x = box.x;
    if (style.hAlign == 0)
      x = box.x + (box.w - line.width) * 0.5f;
    else if (style.hAlign > 0)
      x = box.x + box.w - line.width;
    for (const Token& t : line.tokens) {
      if (t.kind == TextPiece::Kind::Icon) {
        const SpriteTexture& icon = atlas_.Get(t.text);
        const float aspect = icon.height > 0 ? static_cast<float>(icon.width) / static_cast<float>(icon.height) : 1.0f;
        // The token is 1.05 sizes wide and the icon 0.95 high, so a square icon keeps a small
        // margin on both sides.
        SDL_FRect dst{x + (t.width - iconSize * aspect) * 0.5f, y + (lineHeight - iconSize) * 0.5f, iconSize * aspect,
                      iconSize};
        // Colour and alpha modulation stay on a texture after drawing, and the atlas shares its
        // textures, so both are set before each copy.
        SDL_SetTextureColorMod(icon.texture, static_cast<Uint8>(t.colour.r * 255), static_cast<Uint8>(t.colour.g * 255),
                               static_cast<Uint8>(t.colour.b * 255));
        SDL_SetTextureAlphaMod(icon.texture, static_cast<Uint8>(a * std::clamp(t.colour.a, 0.0f, 1.0f)));
        SDL_RenderCopyF(renderer_, icon.texture, nullptr, &dst);
      } else if (!t.space) {
        // Spaces need no texture; they only move x forward below.
        if (const Word* w = WordTexture(t.text, px, t.bold)) {
          SDL_FRect dst{x, y + (lineHeight - static_cast<float>(w->h)) * 0.5f, static_cast<float>(w->w),
                        static_cast<float>(w->h)};
          const Uint8 ta = static_cast<Uint8>(a * std::clamp(t.colour.a, 0.0f, 1.0f));
          if (style.shadow) {
            // The shadow is offset by a fourteenth of the size, at least one pixel: 28 gives 2. It
            // goes first so that the word covers it.
            const float off = std::max(1.0f, static_cast<float>(px) / 14.0f);
            SDL_FRect sh{dst.x + off, dst.y + off, dst.w, dst.h};
            SDL_SetTextureColorMod(w->texture, 0, 0, 0);
            SDL_SetTextureAlphaMod(w->texture, static_cast<Uint8>(ta * 0.6f));
            SDL_RenderCopyF(renderer_, w->texture, nullptr, &sh);
          }
          SDL_SetTextureColorMod(w->texture, static_cast<Uint8>(std::clamp(t.colour.r, 0.0f, 1.0f) * 255),
                                 static_cast<Uint8>(std::clamp(t.colour.g, 0.0f, 1.0f) * 255),
                                 static_cast<Uint8>(std::clamp(t.colour.b, 0.0f, 1.0f) * 255));
          SDL_SetTextureAlphaMod(w->texture, ta);
          SDL_RenderCopyF(renderer_, w->texture, nullptr, &dst);
        }
      }
      x += t.width;
    }
    y += lineHeight;
  }
}

void TextRenderer::EndFrame() {
  ++frame_;
  // The cache is swept only on each 60th frame to keep the other frames cheap.
  if (frame_ % 60 != 0) return;
  for (auto it = words_.begin(); it != words_.end();) {
    // A word last used in frame 5 survives the sweep at 120, being 115 frames old, and goes at
    // 180. One drawn again later is simply rendered anew.
    if (frame_ - it->second.lastUsed > 120) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      // Erasing invalidates the iterator, so the loop goes on from the one that erase returns.
      it = words_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::window
