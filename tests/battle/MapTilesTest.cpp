/*
 * Checks the noise masks of a map stage, how two of them are laid over the ground colour, and the
 * loading of map data. A mask depends only on its size, frequency, limit and seed, so an expected
 * one can be made again with Mask and compared pixel by pixel. The loading test reads the shipped
 * maps and then several broken texts, each of which must be refused with the path of the wrong
 * field.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/MapTilesBackground.h"
#include "battle/SOMapInfo.h"
#include "battle/SideAssetLoaders.h"
#include "battle/TileStage.h"
#include "engine/data/DataFile.h"
#include "game/DataFixture.h"

namespace {

// Reads red alone and counts a pixel as white above 0.5.
int WhitePixels(const engine::Texture& t) {
  int n = 0;
  for (const engine::Color& c : t.Pixels()) n += c.r > 0.5f ? 1 : 0;
  return n;
}

bool SamePixels(const engine::Texture& a, const engine::Texture& b) { return a.Pixels() == b.Pixels(); }

// The size is fixed at 40 x 30, so a texture compared with this one has to be made at that size
// too.
engine::Texture Mask(float frequency, float limit, int seed) {
  engine::Texture t(40, 30);
  TileStage::GenerateNoiseTexture(frequency, limit, t, seed);
  return t;
}

TEST(MapTilesTest, TheLimitDecidesHowMuchOfTheMaskIsWhite) {
  const int all = 40 * 30;
  // Both bounds are inclusive, and equal ones ask for an exact count. The mixed case accepts 1 to
  // 1199 white pixels, ruling out only an all-white or an all-black mask.
  struct Case {
    float limit;
    int min, max;
  } cases[] = {
      {1.0f, 0, 0},       // the noise never exceeds 1
      {1.5f, 0, 0},
      {-0.01f, all, all},  // nor falls below 0
      {0.5f, 1, all - 1},  // a mixed mask
  };
  for (const Case& c : cases) {
    const engine::Texture t = Mask(0.13f, c.limit, 7);
    const int white = WhitePixels(t);
    EXPECT_GE(white, c.min) << c.limit;
    EXPECT_LE(white, c.max) << c.limit;
    for (const engine::Color& p : t.Pixels()) EXPECT_EQ(p.a, 1.0f);
  }
  // A higher limit leaves fewer white pixels.
  EXPECT_LT(WhitePixels(Mask(0.13f, 0.6f, 7)), WhitePixels(Mask(0.13f, 0.45f, 7)));
}

TEST(MapTilesTest, TheSameSeedGivesTheSameMaskAndAnotherSeedAnother) {
  EXPECT_TRUE(SamePixels(Mask(0.11f, 0.5f, 42), Mask(0.11f, 0.5f, 42)));
  EXPECT_FALSE(SamePixels(Mask(0.11f, 0.5f, 42), Mask(0.11f, 0.5f, 43)));
  // Each pixel reads the noise at ((seed + i) x f, (seed + j) x f): seed 1 is seed 0 moved by one pixel.
  const engine::Texture a = Mask(0.2f, 0.5f, 0);
  const engine::Texture b = Mask(0.2f, 0.5f, 1);
  // For example, a at (5, 4) and b at (4, 3) both read the noise at (5 x 0.2, 4 x 0.2). The loops
  // stop one short because the last column and row of b have no partner in a.
  for (int i = 0; i + 1 < 40; ++i)
    for (int j = 0; j + 1 < 30; ++j) ASSERT_EQ(a.GetPixel(i + 1, j + 1), b.GetPixel(i, j)) << i << "," << j;
}

TEST(MapTilesTest, TheTwoLayersComeFromTheSecondAndThirdTileAndPaintOverTheGround) {
  TileStage stage;
  // The first tile supplies only its colour. If its cluster size of -1 were used as a limit, the
  // mask would be white everywhere and hide the ground.
  stage.tiles = {{.tileColor = {0.1f, 0.1f, 0.1f, 1}, .tileRarity = 5.0f, .tileClusterSize = -1.0f},
                 {.tileColor = {0.2f, 0.3f, 0.4f, 1}, .tileRarity = 0.15f, .tileClusterSize = 0.5f},
                 {.tileColor = {0.6f, 0.5f, 0.4f, 1}, .tileRarity = 0.3f, .tileClusterSize = 0.58f}};
  stage.CreateNoiseTextures(40, 30, 5);
  ASSERT_TRUE(stage.GetT1Texture() && stage.GetT2Texture());
  // A tile's rarity serves as the noise frequency and its cluster size as the limit; both layers
  // share the seed 5.
  EXPECT_TRUE(SamePixels(*stage.GetT1Texture(), Mask(0.15f, 0.5f, 5)));
  EXPECT_TRUE(SamePixels(*stage.GetT2Texture(), Mask(0.3f, 0.58f, 5)));

  for (int i = 0; i < 40; ++i) {
    for (int j = 0; j < 30; ++j) {
      const bool t1 = stage.t1Noise->GetPixel(i, j).r > 0.5f;
      const bool t2 = stage.t2Noise->GetPixel(i, j).r > 0.5f;
      // Where both masks are white the third tile wins over the second, and the ground shows only
      // where neither is.
      const engine::Color expected = t2 ? stage.tiles[2].tileColor : t1 ? stage.tiles[1].tileColor : stage.tiles[0].tileColor;
      ASSERT_EQ(MapTilesBackground::TileColorAt(stage, i, j), expected);
    }
  }

  // Two tiles are one short of the ground and its two layers.
  TileStage tooFew;
  tooFew.tiles.resize(2);
  EXPECT_THROW(tooFew.CreateNoiseTextures(4, 4, 0), std::logic_error);
}

TEST(MapTilesTest, TheShippedMapLoadsAndBrokenMapsNameTheirField) {
  engine::AssetRegistry shipped;
  LoadMapInfos(shipped, engine::DataFile::Load(engine::DataDirectory(), "maps.json"));
  auto map = shipped.Find<SOMapInfo>(kMainMapID);
  ASSERT_TRUE(map);
  for (const TileStage& stage : map->tileStages) {
    ASSERT_GE(stage.tiles.size(), TileStage::kMinTiles);
    // Both masks show some of their tile over a field-sized stretch, or the layer would be pointless.
    TileStage copy = stage;
    // Creating the textures changes the stage, and the loaded one is const here, so the work is
    // done on a copy.
    copy.CreateNoiseTextures(64, 128, 0);
    EXPECT_GT(WhitePixels(*copy.t1Noise), 0);
    EXPECT_LT(WhitePixels(*copy.t1Noise), 64 * 128);
    EXPECT_GT(WhitePixels(*copy.t2Noise), 0);
  }

  const std::string tile = R"({"tileColor": [0.1, 0.1, 0.1, 1], "tileRarity": 0.1, "tileClusterSize": 0.5})";
  // The tileStages key follows the fields directly, so a non-empty fields text has to end with its
  // own comma.
  auto mapWith = [&](const std::string& fields, const std::string& tiles) {
    return R"({"maps": [{"id": "field", )" + fields + R"("tileStages": [{"unexploredColor": [0, 0, 0, 1], "tiles": [)" + tiles + "]}]}]}";
  };
  const std::string three = tile + "," + tile + "," + tile;
  const std::string ok = R"("baseTileHealth": 10, "baseTileCoins": 2, )";
  // Paths count from 0, so tiles/3 is the fourth tile, placed after three good ones that already
  // meet the minimum. Each text has one fault, so the expected message can only come from that
  // field.
  struct Case {
    std::string text;
    std::string error;
  } cases[] = {
      {mapWith(ok, tile + "," + tile), "maps.json: /maps/0/tileStages/0/tiles: expected at least 3 tiles"},
      {mapWith(R"("baseTileHealth": 0, "baseTileCoins": 2, )", three), "/maps/0/baseTileHealth: expected >= 1"},
      {mapWith(ok, three + R"(, {"tileColor": [0.1, 0.1, 2], "tileRarity": 0.1, "tileClusterSize": 0.5})"),
       "/maps/0/tileStages/0/tiles/3/tileColor: expected [red, green, blue, alpha]"},
      {mapWith(ok, three + R"(, {"tileColor": [0.1, 0.1, 0.1, 1], "tileRarity": 0, "tileClusterSize": 0.5})"),
       "/maps/0/tileStages/0/tiles/3/tileRarity: expected > 0"},
      {R"({"maps": []})", "/maps: expected a map with id \"field\""},
  };
  for (const Case& c : cases) {
    // Each text gets a new registry, so nothing from an earlier case can affect it.
    engine::AssetRegistry assets;
    const std::string line =
        data_fixture::LoadError([&] { LoadMapInfos(assets, engine::DataFile::FromText("maps.json", c.text)); }, c.text);
    EXPECT_NE(line.find(c.error), std::string::npos) << line;
  }
}

}  // namespace
