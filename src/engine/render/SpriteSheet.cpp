/*
 * Turns sprite sheet data into SpriteDefs and answers lookups by id. Load and FromText both end in
 * Read, which walks the sprites and hands each shape to ReadShape; a bad value is reported through
 * Fail on the node concerned. LoadSpriteSheet puts the result in the registry, where CheckSpriteId
 * finds it, so the sheet must be registered before the ids in other files can be checked.
 */
#include "engine/render/SpriteSheet.h"

#include <cctype>

#include "engine/data/DataFile.h"

namespace engine {

namespace {

bool IsHexColour(const std::string& s) {
  if (s.size() != 7 && s.size() != 9) return false;
  if (s[0] != '#') return false;
  // The cast matters: isxdigit is undefined for a negative char, which a non-ASCII byte can be.
  for (size_t i = 1; i < s.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
  return true;
}

Color ReadColour(const DataNode& node) {
  const std::string text = node.String();
  if (!IsHexColour(text)) node.Fail("a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
  return Color::FromHex(text.c_str());
}

Vec2 ReadVec2(const DataNode& node) {
  if (node.Size() != 2) node.Fail("two numbers [x, y]");
  return {node[size_t{0}].Float(), node[size_t{1}].Float()};
}

ShapeDef ReadShape(const DataNode& n) {
  ShapeDef s;
  // The names must stay in the order of ShapeDef::Kind, because the result is cast straight to
  // that enum. The gradient list below depends on ShapeDef::Gradient in the same way.
  const int kind = n["type"].Enum({"circle", "ellipse", "rect", "polygon", "ring", "star", "line"});
  s.kind = static_cast<ShapeDef::Kind>(kind);
  using K = ShapeDef::Kind;
  if (s.kind == K::Polygon || s.kind == K::Line) {
    for (const DataNode& p : n["vertices"].Items()) s.vertices.push_back(ReadVec2(p));
    const size_t minimum = s.kind == K::Polygon ? 3 : 2;
    if (s.vertices.size() < minimum)
      n["vertices"].Fail(s.kind == K::Polygon ? "at least 3 points" : "at least 2 points");
  } else {
    s.center = ReadVec2(n["center"]);
  }
  if (s.kind == K::Rect || s.kind == K::Ellipse) s.size = ReadVec2(n["size"]);
  if (s.kind == K::Circle || s.kind == K::Ring || s.kind == K::Star) s.radius = n["radius"].Float();
  // For a rect the radius rounds the corners and may be left out, unlike the radius of a circle,
  // ring or star.
  if (s.kind == K::Rect) s.radius = n.Get("radius", 0.0f);
  if (s.kind == K::Star) {
    s.innerRadius = n["inner"].Float();
    s.points = n.Get("points", 5);
    if (s.points < 2) n["points"].Fail("2 or more points");
  }
  if (s.kind == K::Ring || s.kind == K::Line) s.width = n["width"].Float();
  s.rotation = n.Get("rotation", 0.0f);
  // Without a "fill" key the shape keeps the default white fill; only "none" turns filling off.
  if (n.Has("fill")) {
    if (n["fill"].String() == "none")
      s.hasFill = false;
    else
      s.fill = ReadColour(n["fill"]);
  }
  if (n.Has("gradient")) {
    s.gradient = static_cast<ShapeDef::Gradient>(n["gradient"].Enum({"none", "vertical", "horizontal", "radial"}));
    // Read whenever a "gradient" key is present, even if its value is "none".
    s.fill2 = ReadColour(n["fill2"]);
  }
  if (n.Has("outline")) {
    s.outline = ReadColour(n["outline"]);
    // The default of 2 applies only when an outline colour is given; otherwise the width stays 0
    // from ShapeDef.
    s.outlineWidth = n.Get("outlineWidth", 2.0f);
  }
  return s;
}

}  // namespace

SpriteSheet SpriteSheet::Read(const DataFile& file) {
  SpriteSheet sheet;
  const DataNode root = file.Root();
  const float defaultPpu = root.Get("pixelsPerUnit", 100.0f);
  for (auto& [id, n] : root["sprites"].Fields()) {
    SpriteDef d;
    d.id = id;
    const Vec2 size = ReadVec2(n["size"]);
    d.width = static_cast<int>(size.x);
    d.height = static_cast<int>(size.y);
    // Checked after the fractions are cut off, so a width of 0.5 becomes 0 and is rejected, while
    // 64.9 passes as 64.
    if (d.width < 1 || d.height < 1 || d.width > 2048 || d.height > 2048) n["size"].Fail("a size of 1..2048 pixels");
    if (n.Has("pivot")) d.pivot = ReadVec2(n["pivot"]);
    d.pixelsPerUnit = n.Get("pixelsPerUnit", defaultPpu);
    // Written as a negated comparison so that NaN fails too; WorldSize divides by this value.
    if (!(d.pixelsPerUnit > 0)) n["pixelsPerUnit"].Fail("a positive number");
    if (n.Has("border")) {
      const std::vector<int> b = n["border"].IntList();
      if (b.size() != 4) n["border"].Fail("four numbers [left, top, right, bottom]");
      for (int i = 0; i < 4; ++i) d.border[i] = b[static_cast<size_t>(i)];
    }
    for (const DataNode& s : n["shapes"].Items()) d.shapes.push_back(ReadShape(s));
    sheet.sprites_.emplace(id, std::move(d));
  }
  if (root.Has("iconsByIndex")) sheet.iconsByIndex_ = root["iconsByIndex"].StringList();
  return sheet;
}

SpriteSheet SpriteSheet::Load(const std::string& dataDir, const std::string& fileName) {
  return Read(DataFile::Load(dataDir, fileName));
}

SpriteSheet SpriteSheet::FromText(const std::string& fileName, const std::string& text) {
  return Read(DataFile::FromText(fileName, text));
}

// The map's transparent comparator lets a string_view be looked up without building a string. The
// pointer refers into the map, so it must not outlive the sheet.
const SpriteDef* SpriteSheet::Find(std::string_view id) const {
  auto it = sprites_.find(id);
  return it == sprites_.end() ? nullptr : &it->second;
}

// Indices start at 0: with three names, 0 to 2 are valid, and -1 or 3 gives an empty string.
std::string SpriteSheet::IconName(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= iconsByIndex_.size()) return {};
  return iconsByIndex_[static_cast<size_t>(index)];
}

void LoadSpriteSheet(AssetRegistry& assets, const std::string& dataDir) {
  auto sheet = std::make_shared<SpriteSheet>(SpriteSheet::Load(dataDir));
  // Must be the same constant that CheckSpriteId searches for, or ids would pass unchecked.
  sheet->id = SpriteSheet::kAssetId;
  assets.Add(sheet);
}

void CheckSpriteId(const AssetRegistry& assets, const DataNode& node) {
  const auto sheet = assets.Find<SpriteSheet>(SpriteSheet::kAssetId);
  if (sheet && !sheet->Find(node.String())) node.Fail("the id of a sprite in sprites.json");
}

}  // namespace engine
