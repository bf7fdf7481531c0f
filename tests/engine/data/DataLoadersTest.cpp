/*
 * Checks that data loaders run in the order they were added, that a kind is refused while one it
 * depends on is absent, and that an error thrown by a loader ends the load. Both tests add loaders
 * to the set that belongs to a fresh Engine, then run them through LoadAll with that engine's
 * asset registry.
 */
#include "engine/data/DataLoaders.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/data/DataFile.h"

using namespace engine;

namespace {

TEST(DataLoadersTest, LoadersRunInTheOrderAddedAndAKindNeedsItsEarlierKindsAdded) {
  Engine engine;
  DataLoaders& loaders = DataLoaders::Of(engine);
  std::vector<std::string> ran;
  // The returned closure outlives this call, so it copies kind and refers only to ran, which lives
  // as long as the test.
  auto note = [&ran](std::string kind) {
    return [&ran, kind](AssetRegistry&, const std::string& dir) { ran.push_back(kind + "@" + dir); };
  };
  loaders.Add({.kind = "stages", .load = note("stages")});
  loaders.Add({.kind = "upgrades", .after = {"stages"}, .load = note("upgrades")});
  loaders.Add({.kind = "sounds", .load = note("sounds")});
  EXPECT_EQ(loaders.Kinds(), (std::vector<std::string>{"stages", "upgrades", "sounds"}));

  try {
    loaders.Add({.kind = "skins", .after = {"cards"}, .load = note("skins")});
    ADD_FAILURE() << "added a kind before what it refers to";
  } catch (const std::logic_error& e) {
    EXPECT_EQ(std::string(e.what()), "data loader \"skins\" needs \"cards\", which is not added before it");
  }
  EXPECT_THROW(loaders.Add({.kind = "stages", .load = note("stages")}), std::logic_error);
  EXPECT_THROW(loaders.Add({.kind = "cards"}), std::logic_error) << "loads nothing";
  EXPECT_THROW(loaders.Add({.kind = "", .load = note("")}), std::logic_error);

  loaders.LoadAll(engine.assets(), "data");
  // Each kind ran once, so the refused Adds above left nothing behind.
  EXPECT_EQ(ran, (std::vector<std::string>{"stages@data", "upgrades@data", "sounds@data"}));
}

TEST(DataLoadersTest, ABrokenFileStopsTheLoadWithItsOwnError) {
  Engine engine;
  DataLoaders& loaders = DataLoaders::Of(engine);
  bool laterRan = false;
  loaders.Add({.kind = "stages", .load = [](AssetRegistry&, const std::string&) {
                 // The value is the number 3, not a list, so asking for its items throws.
                 DataFile::FromText("stages.json", R"({"stageTables": 3})").Root()["stageTables"].Items();
               }});
  loaders.Add({.kind = "sounds", .load = [&](AssetRegistry&, const std::string&) { laterRan = true; }});
  EXPECT_THROW(loaders.LoadAll(engine.assets(), "data"), DataError);
  EXPECT_FALSE(laterRan);
}

}  // namespace
