/*
 * Checks the skin data in three ways: the shipped file against the sprites the game has, the
 * lookup by id on a database built by hand, and the loader's answer to broken files. The broken
 * files all come from one valid text, each changed in a single place, so the reported path can be
 * tied to that change. Each load uses its own asset registry, which lets a test see what the load
 * did or did not register.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/data/DataFile.h"
#include "game/DataFixture.h"
#include "skins/SkinDataLoader.h"

namespace {

TEST(SkinDataTest, TheShippedLinesStartWithTheFirstSkinAndDrawOnlyKnownSprites) {
  engine::AssetRegistry assets;
  const auto database = LoadSkinData(assets, engine::DataDirectory());
  ASSERT_NE(database, nullptr);
  EXPECT_EQ(assets.Find<SOSkinDatabase>(SOSkinDatabase::kAssetId), database);
  ASSERT_FALSE(database->allSkins.empty());
  EXPECT_EQ(database->allSkins.front()->skinID, "SKIN001");
  EXPECT_TRUE(database->allSkins.front()->isUnlockedByGems);

  const std::set<std::string> sprites = data_fixture::ShippedSpriteIds();
  // Shared by all lines, so a picture used twice is caught across lines as well as within one.
  // Only the first minion picture of each variant is compared.
  std::set<std::string> pictures;
  bool someLineIsWonElsewhere = false;
  for (const auto& skin : database->allSkins) {
    SCOPED_TRACE(skin->skinID);
    EXPECT_EQ(assets.Find<SOSkin>(skin->skinID), skin);
    someLineIsWonElsewhere |= !skin->isUnlockedByGems;
    ASSERT_EQ(skin->skinSets.size(), 3u);
    for (const SkinSet& set : skin->skinSets) {
      EXPECT_TRUE(sprites.count(set.factorySkin)) << set.factorySkin;
      for (const std::string& sprite : set.skinSprites) EXPECT_TRUE(sprites.count(sprite)) << sprite;
      // Each variant must look like itself on the screens and in battle.
      EXPECT_TRUE(pictures.insert(set.skinSprites[0]).second) << set.skinSprites[0] << " is used twice";
    }
  }
  EXPECT_TRUE(someLineIsWonElsewhere) << "the screen's goal text needs a line that is not sold";
}

TEST(SkinDataTest, GetSkinByIDAnswersWithTheFirstLineOfAnIdAndNothingForAnUnknownOne) {
  SOSkinDatabase database;
  for (const char* name : {"first", "second"}) {
    auto skin = std::make_shared<SOSkin>();
    skin->skinID = "SKIN001";
    skin->skinLineName = name;
    database.allSkins.push_back(skin);
  }
  EXPECT_EQ(database.GetSkinByID("SKIN001")->skinLineName, "first");
  // Ids are compared with their case, so the lower-case spelling finds nothing.
  EXPECT_EQ(database.GetSkinByID("skin001"), nullptr);
  EXPECT_EQ(database.GetSkinByID("SKIN404"), nullptr);
}

// A sound one-line file with `edit` applied to its JSON.
std::string OneLineFile(const std::function<void(nlohmann::ordered_json&)>& edit) {
  const nlohmann::ordered_json set = {
      {"skinName", "Steel"}, {"factorySkin", "tower"}, {"skinSprites", {"minion", "minion", "minion"}}};
  // The extra pair of braces around the line makes "allSkins" an array with one object in it. The
  // goal is empty here, which is accepted only because the line is sold for gems: switching that
  // flag off is enough to make the goal an error.
  nlohmann::ordered_json root = {{"allSkins",
                                  {{{"skinID", "SKIN001"},
                                    {"skinLineName", "Classic"},
                                    {"isUnlockedByGems", true},
                                    {"goalUnlock", ""},
                                    {"skinSets", {set, set, set}}}}}};
  edit(root);
  return root.dump();
}

TEST(SkinDataTest, ABrokenFileStopsTheLoadNamingTheField) {
  using J = nlohmann::ordered_json;
  struct Case {
    const char* what;
    std::function<void(J&)> edit;
    const char* path;
  };
  const Case cases[] = {
      {"another first line", [](J& r) { r["allSkins"][0]["skinID"] = "SKIN002"; }, "/allSkins/0/skinID"},
      {"two variants", [](J& r) { r["allSkins"][0]["skinSets"].erase(2); }, "/allSkins/0/skinSets"},
      {"two minion pictures", [](J& r) { r["allSkins"][0]["skinSets"][1]["skinSprites"].erase(2); },
       "/allSkins/0/skinSets/1/skinSprites"},
      {"no tower picture", [](J& r) { r["allSkins"][0]["skinSets"][2]["factorySkin"] = ""; },
       "/allSkins/0/skinSets/2/factorySkin"},
      {"neither sold nor won", [](J& r) { r["allSkins"][0]["isUnlockedByGems"] = false; }, "/allSkins/0/goalUnlock"},
      {"a repeated id",
       [](J& r) {
         // The copy at index 1 is the one reported, not the first holder of the id.
         r["allSkins"].push_back(r["allSkins"][0]);
       },
       "/allSkins/1/skinID"},
      {"no line at all", [](J& r) { r["allSkins"] = J::array(); }, "/allSkins"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::AssetRegistry assets;
    const std::string line = data_fixture::LoadError(
        [&] { LoadSkinData(assets, engine::DataFile::FromText("skins.json", OneLineFile(c.edit))); });
    // The message must carry the file's name followed by the JSON path of the bad field, with list
    // positions counted from 0.
    EXPECT_NE(line.find(std::string("skins.json: ") + c.path), std::string::npos) << line;
    // A failed load must not leave a partly filled database behind for others to find.
    EXPECT_EQ(assets.Find<SOSkinDatabase>(SOSkinDatabase::kAssetId), nullptr);
  }
}

}  // namespace
