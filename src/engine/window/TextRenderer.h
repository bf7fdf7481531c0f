#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/ui/RichText.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine::window {

class SpriteAtlas;

// One piece of laid-out text: a string, an inline icon (a sprite id) or a line break.
struct TextPiece {
  enum class Kind { Text, Icon, LineBreak };
  Kind kind = Kind::Text;
  std::string text;  // text, or the icon's sprite id
  bool hasColour = false;
  Color colour = Color::White();  // overrides the style's colour (icons: a tint)
  bool bold = false;
};

struct TextStyle {
  float size = 32;  // pixel height of a line
  Color colour = Color::White();
  bool bold = false;
  int hAlign = 0;  // -1 left, 0 centre, 1 right
  int vAlign = 0;  // -1 top, 0 middle, 1 bottom
  bool wrap = true;
  bool shrinkToFit = true;  // down to half size when the text does not fit its box
  bool shadow = false;
};

struct TextBox {
  float x = 0, y = 0, w = 0, h = 0;  // screen pixels, y down
};

// Parsed rich text (engine/ui/RichText.h) as pieces to draw.
std::vector<TextPiece> ToPieces(const std::vector<ui::TextRun>& runs);

// Draws text with inline icons through SDL2_ttf (DejaVu Sans), wrapped and aligned in a box.
// Words are rendered once into white textures and tinted at draw time; unused ones are dropped.
class TextRenderer {
 public:
  TextRenderer(SDL_Renderer* renderer, SpriteAtlas& atlas);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  bool Ready() const { return regular_ != nullptr; }
  void Draw(const std::vector<TextPiece>& pieces, const TextStyle& style, TextBox box, float alpha = 1.0f);
  // Width and height the pieces take at that style, wrapped to maxWidth (<= 0: no wrapping).
  Vec2 Measure(const std::vector<TextPiece>& pieces, const TextStyle& style, float maxWidth);
  // Width of the widest line and height as Draw lays the pieces out in `box` (shrunk to fit).
  Vec2 MeasureInBox(const std::vector<TextPiece>& pieces, const TextStyle& style, TextBox box);
  // Frees word textures not drawn for a while; call once per drawn frame.
  void EndFrame();

  static std::vector<TextPiece> Plain(const std::string& text);

 private:
  struct Token {
    TextPiece::Kind kind;
    std::string text;
    Color colour;
    bool bold;
    bool space;
    float width;
  };
  struct Line {
    std::vector<Token> tokens;
    float width = 0;
  };
  struct Word {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    uint64_t lastUsed = 0;
  };
  struct Fitted {
    std::vector<Line> lines;
    int px = 0;
    float lineHeight = 0, widest = 0;
  };
  TTF_Font* Font(int pixelSize, bool bold);
  Fitted Fit(const std::vector<TextPiece>& pieces, const TextStyle& style, TextBox box);
  std::vector<Line> Layout(const std::vector<TextPiece>& pieces, const TextStyle& style, int pixelSize, float maxWidth);
  const Word* WordTexture(const std::string& text, int pixelSize, bool bold);

  SDL_Renderer* renderer_;
  SpriteAtlas& atlas_;
  std::string regularPath_, boldPath_;
  TTF_Font* regular_ = nullptr;  // probe: the font files open
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::map<std::tuple<std::string, int, bool>, Word> words_;
  uint64_t frame_ = 0;
  bool ownsTtf_ = false;
};

}  // namespace engine::window
