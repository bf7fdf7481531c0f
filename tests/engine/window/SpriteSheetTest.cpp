/*
 * Follows a sprite from its JSON description to pixels and on to a texture. The sheet tests load
 * the shipped data or parse short texts, the raster tests turn one definition into a picture and
 * probe single pixels, and the atlas test asks for textures by id. Parsing and rasterising need no
 * SDL renderer; the atlas does, and gets one that draws into a surface in memory. Pixel positions
 * count from the top left with y down.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/data/DataFile.h"
#include "engine/platform/Log.h"
#include "engine/window/SpriteAtlas.h"
#include "engine/window/SpriteRaster.h"
#include "engine/render/SpriteSheet.h"

using namespace engine;
using namespace engine::window;

namespace {

// Alpha is the fourth byte of each RGBA pixel, hence the start at 3 and the step of 4. A pixel
// counts when it is more than about half opaque, so a faint haze alone gives 0.
int OpaquePixels(const Pixels& p) {
  int n = 0;
  for (size_t i = 3; i < p.rgba.size(); i += 4)
    if (p.rgba[i] > 128) ++n;
  return n;
}

// Wraps the shape's JSON in a sheet whose one sprite is "s". A shape the parser rejects throws
// DataError out of the calling test.
SpriteDef OneShape(const std::string& shapeJson, int w = 40, int h = 40) {
  const std::string text = R"({"sprites": {"s": {"size": [)" + std::to_string(w) + "," + std::to_string(h) +
                           R"(], "shapes": [)" + shapeJson + "]}}}";
  // Returns a copy, because the sheet is a temporary that ends with this statement and the pointer
  // from Find would dangle.
  return *SpriteSheet::FromText("t.json", text).Find("s");
}

}  // namespace

// Every sprite id the game names has a look of its own, and each draws something visible.
TEST(SpriteSheetTest, DataSheetDescribesEveryGameSprite) {
  const SpriteSheet sheet = SpriteSheet::Load(DataDirectory());
  const char* required[] = {
      "tower",  "minion",    "enemy_normal", "enemy_bruiser", "enemy_speeder", "boss",         "hit",
      "death",  "explosion", "orb",          "coin",          "ruby",          "gem",          "core",
      "key0",   "key1",      "arrow",        "offense",       "defense",       "utility",      "panel",
      "button", "slider_bg", "slider_fill",  "slider_handle", "toggle_bg",     "toggle_check", "input_field",
      "white",  "spark",     "smoke",        "glow"};
  for (const char* id : required) {
    const SpriteDef* def = sheet.Find(id);
    // ASSERT, since the definition is dereferenced on the next line.
    ASSERT_NE(def, nullptr) << id;
    const Pixels p = RasterizeSprite(*def);
    // Without a scale argument the picture has exactly the size the sheet gives.
    EXPECT_EQ(p.width, def->width) << id;
    EXPECT_GT(OpaquePixels(p), 0) << id << " draws nothing opaque";
  }
  // The rich-text icon order: <sprite=0> coin, 1 gem, 2 ruby, 4 arrow.
  EXPECT_EQ(sheet.IconName(0), "coin");
  EXPECT_EQ(sheet.IconName(1), "gem");
  EXPECT_EQ(sheet.IconName(2), "ruby");
  EXPECT_EQ(sheet.IconName(4), "arrow");
  // An index past the end gives an empty name rather than an error.
  EXPECT_EQ(sheet.IconName(99), "");
  for (const std::string& icon : sheet.IconsByIndex()) EXPECT_NE(sheet.Find(icon), nullptr) << icon;
  // Frames stretch by nine-slicing.
  EXPECT_TRUE(sheet.Find("panel")->Sliced());
  EXPECT_TRUE(sheet.Find("button")->Sliced());
}

TEST(SpriteSheetTest, BrokenEntryNamesFileAndField) {
  struct Case {
    const char* json;
    const char* where;
  };
  // Each text holds one fault: a colour word instead of a hex colour, an unknown shape type, a
  // width of 0, and a polygon with two vertices. The expected place is a path into the JSON, with
  // array positions counted from 0.
  const Case cases[] = {
      {R"({"sprites": {"a": {"size": [8, 8], "shapes": [{"type": "circle", "center": [4, 4], "radius": 3, "fill": "red"}]}}})",
       "/sprites/a/shapes/0/fill"},
      {R"({"sprites": {"a": {"size": [8, 8], "shapes": [{"type": "blob", "center": [4, 4]}]}}})",
       "/sprites/a/shapes/0/type"},
      {R"({"sprites": {"a": {"size": [0, 8], "shapes": []}}})", "/sprites/a/size"},
      {R"({"sprites": {"a": {"size": [8, 8], "shapes": [{"type": "polygon", "vertices": [[0, 0], [1, 1]]}]}}})",
       "/sprites/a/shapes/0/vertices"},
  };
  for (const Case& c : cases) {
    try {
      SpriteSheet::FromText("sprites.json", c.json);
      // Reached only when the broken text was accepted without an exception.
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const DataError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("sprites.json"), std::string::npos) << what;
      EXPECT_NE(what.find(c.where), std::string::npos) << what;
    }
  }
}

TEST(SpriteRasterTest, ShapesCoverTheirAreaWithSoftEdges) {
  // A red disc of radius 15 with a 3 px black outline in a 40 x 40 picture.
  const Pixels p = RasterizeSprite(OneShape(
      R"({"type": "circle", "center": [20, 20], "radius": 15, "fill": "#ff0000", "outline": "#000000", "outlineWidth": 3})"));
  EXPECT_NEAR(p.At(20, 20).r, 1.0f, 0.01f);  // centre: the fill
  EXPECT_NEAR(p.At(20, 20).a, 1.0f, 0.01f);
  // Row 6 is about 14 px above the centre, still inside the radius of 15 and within the 3 px
  // outline.
  EXPECT_LT(p.At(20, 6).r, 0.2f);  // just inside the rim: the outline
  EXPECT_GT(p.At(20, 6).a, 0.9f);
  EXPECT_EQ(p.At(1, 1).a, 0.0f);  // corner: nothing
  // The rim is anti-aliased: some pixels are partly covered.
  int partial = 0;
  // Counts alpha from 11 to 244, leaving out pixels that are almost empty or almost full. The rim
  // is about 94 px long (2 x pi x 15), so a smooth edge passes 20 easily while a hard one gives
  // none.
  for (size_t i = 3; i < p.rgba.size(); i += 4)
    if (p.rgba[i] > 10 && p.rgba[i] < 245) ++partial;
  EXPECT_GT(partial, 20);

  // A vertical gradient runs from fill (top) to fill2 (bottom).
  const Pixels g = RasterizeSprite(OneShape(
      R"({"type": "rect", "center": [20, 20], "size": [40, 40], "fill": "#ffffff", "gradient": "vertical", "fill2": "#000000"})"));
  // In an even gradient over 40 rows, row 2 is about 0.94 and row 37 about 0.06, so both limits
  // leave some slack.
  EXPECT_GT(g.At(20, 2).r, 0.85f);
  EXPECT_LT(g.At(20, 37).r, 0.15f);

  // Scale 2 doubles the picture and keeps the proportions.
  const Pixels big =
      RasterizeSprite(OneShape(R"({"type": "circle", "center": [20, 20], "radius": 10, "fill": "#ffffff"})"), 2.0f);
  EXPECT_EQ(big.width, 80);
  EXPECT_GT(big.At(40, 40).a, 0.99f);
  EXPECT_EQ(big.At(40, 10).a, 0.0f);  // radius 10 at scale 2 reaches y = 20, not 10
}

// A sprite id nobody described is drawn as a placeholder and logged once, not once per frame.
TEST(SpriteAtlasTest, MissingSpriteIsPlaceholderLoggedOnce) {
  // The software renderer draws into this surface, so the test needs no window.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  Log log;
  {
    // The inner block ends the atlas before the renderer is destroyed. SDL frees a renderer's
    // textures along with it, so an atlas that lived longer would be left with dead handles.
    auto sheet = std::make_shared<const SpriteSheet>(SpriteSheet::FromText(
        "t.json",
        R"({"sprites": {"dot": {"size": [8, 8], "shapes": [{"type": "circle", "center": [4, 4], "radius": 3}]}}})"));
    SpriteAtlas atlas(renderer, sheet, 1.0f, &log);
    EXPECT_NE(atlas.Get("dot").def, nullptr);
    // The first request creates the placeholder and the second must find it again: equal texture
    // pointers show that it is kept, not drawn anew.
    const SpriteTexture& a = atlas.Get("no_such_sprite");
    const SpriteTexture& b = atlas.Get("no_such_sprite");
    EXPECT_EQ(a.def, nullptr);
    EXPECT_NE(a.texture, nullptr);
    EXPECT_EQ(a.texture, b.texture);
    atlas.Get("another_missing");
    int lines = 0;
    for (const auto& line : log.Lines())
      if (line.text.find("no_such_sprite") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(log.Contains("another_missing"));
    // Three requests for missing sprites but two different ids, so repeats are not listed twice.
    EXPECT_EQ(atlas.MissingIds().size(), 2u);
  }
  // The renderer goes before the surface it draws into.
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
