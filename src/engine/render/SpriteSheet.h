#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/AssetRegistry.h"
#include "engine/math/Vec.h"

namespace engine {
class DataFile;
class DataNode;

// One vector shape of a sprite, in the sprite's pixel coordinates (origin top left, y down).
struct ShapeDef {
  enum class Kind { Circle, Ellipse, Rect, Polygon, Ring, Star, Line };
  enum class Gradient { None, Vertical, Horizontal, Radial };
  Kind kind = Kind::Circle;
  Vec2 center;                 // circle, ellipse, ring, star, rect
  Vec2 size;                   // rect and ellipse: full width and height
  float radius = 0;            // circle, ring, star (outer); rect: corner radius
  float innerRadius = 0;       // star: inner radius
  float width = 0;             // ring and line thickness
  int points = 5;              // star points
  float rotation = 0;          // degrees, clockwise on screen
  std::vector<Vec2> vertices;  // polygon, line (two or more points)
  bool hasFill = true;
  Color fill = Color::White();
  Gradient gradient = Gradient::None;
  Color fill2 = Color::White();  // gradient end (bottom, right or rim)
  float outlineWidth = 0;
  Color outline = Color::Black();
};

// One sprite: a picture of size width x height pixels drawn from shapes.
struct SpriteDef {
  std::string id;
  int width = 64;
  int height = 64;
  Vec2 pivot{0.5f, 0.5f};        // fraction of the size, from the top left
  float pixelsPerUnit = 100;     // world size = pixels / pixelsPerUnit
  int border[4] = {0, 0, 0, 0};  // nine-slice borders in pixels: left, top, right, bottom
  std::vector<ShapeDef> shapes;
  bool Sliced() const { return border[0] || border[1] || border[2] || border[3]; }
  Vec2 WorldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
};

// The sprite sheet description (data/sprites.json): every sprite id the game names, as shapes.
// Real art can replace an entry by an image file later without touching game code. Read at start-up
// in every mode (LoadSpriteSheet), so a broken sheet stops the game before it plays, and the other
// data files' sprite ids are checked against it.
class SpriteSheet : public Asset {
 public:
  static constexpr const char* kAssetId = "sprites";
  static constexpr const char* kFileName = "sprites.json";
  // Throws engine::DataError naming the file and field on a bad entry.
  static SpriteSheet Load(const std::string& dataDir, const std::string& fileName = kFileName);
  static SpriteSheet FromText(const std::string& fileName, const std::string& text);

  const SpriteDef* Find(std::string_view id) const;
  const std::map<std::string, SpriteDef, std::less<>>& Sprites() const { return sprites_; }
  // Icons of rich text by index: <sprite=N> is the N-th name.
  const std::vector<std::string>& IconsByIndex() const { return iconsByIndex_; }
  std::string IconName(int index) const;

 private:
  static SpriteSheet Read(const DataFile& file);
  std::map<std::string, SpriteDef, std::less<>> sprites_;
  std::vector<std::string> iconsByIndex_;
};

// Reads the data folder's sheet into the registry under SpriteSheet::kAssetId (data kind "sprites").
// Throws engine::DataError on a broken sheet.
void LoadSpriteSheet(AssetRegistry& assets, const std::string& dataDir);

// The id a data file names where a picture is drawn: with a sheet in the registry, an id it lacks
// (or a path-like string) stops the load at `node`; without one (a file loaded alone) any id passes.
void CheckSpriteId(const AssetRegistry& assets, const DataNode& node);

}  // namespace engine
