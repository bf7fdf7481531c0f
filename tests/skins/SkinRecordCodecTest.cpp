/*
 * Pins down the stored form of the skin records and what the decoder accepts in return. A record
 * is stored as an ordered list of name and value pairs, in which the same member may occur under
 * two names. Encoding is checked by position, because the order belongs to the format, and
 * decoding is checked with hand-written JSON. Player records tolerate missing and unknown members,
 * whereas the equipped skin is rejected unless it is complete.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/save/SaveCodecs.h"
#include "skins/PlayerSkinData.h"
#include "skins/SkinInfo.h"

namespace {

using Json = nlohmann::ordered_json;

// Lists the names in stored order. Each entry is an array with the name at index 0 and the value
// at index 1.
std::vector<std::string> MemberNames(const Json& stream) {
  std::vector<std::string> names;
  for (const auto& member : stream) names.push_back(member[0].get<std::string>());
  return names;
}

TEST(SkinRecordCodecTest, EveryMemberIsWrittenTwiceBackingNamesFirstInTheFixedOrder) {
  PlayerSkinData variant;
  variant.isOwned = true;
  variant.skinLevel = 3;
  variant.currSkinExp = 7;
  variant.dailyKillCount = 11;
  const Json stored = engine::SaveCodec<PlayerSkinData>::Encode(variant);
  EXPECT_EQ(MemberNames(stored),
            (std::vector<std::string>{"<isOwned>k__BackingField", "<skinLevel>k__BackingField",
                                      "<currSkinExp>k__BackingField", "<dailyKillCount>k__BackingField", "isOwned",
                                      "skinLevel", "currSkinExp", "dailyKillCount"}));
  // Positions 0 to 3 hold the backing names and 4 to 7 the plain ones, so index 5 is the plain
  // skinLevel and index 7 the plain dailyKillCount.
  EXPECT_EQ(stored[0][1], true);
  EXPECT_EQ(stored[5][1], 3);
  EXPECT_EQ(stored[7][1], 11);

  PlayerSkinLineData line;
  line.skinLineOrbsOwned = 4;
  const Json storedLine = engine::SaveCodec<PlayerSkinLineData>::Encode(line);
  EXPECT_EQ(MemberNames(storedLine),
            (std::vector<std::string>{"<skinLineOrbsOwned>k__BackingField", "<skinVariantData>k__BackingField",
                                      "skinLineOrbsOwned", "skinVariantData"}));
  // A fresh line already has three variants, and both of its copies must hold the same list.
  EXPECT_EQ(storedLine[1][1].size(), 3u);
  EXPECT_EQ(storedLine[1][1], storedLine[3][1]);

  PlayerSkinLineData back;
  ASSERT_TRUE(engine::SaveCodec<PlayerSkinLineData>::Decode(storedLine, back));
  EXPECT_EQ(back, line);
}

// What a stored record may hold, and what reads back.
TEST(SkinRecordCodecTest, ReadingTakesMembersInStoredOrderLaterDuplicatesWinAndOthersAreSkipped) {
  struct Case {
    const char* what;
    const char* stored;
    bool ok;
    PlayerSkinData expected;
  };
  // Whichever entry comes later wins, regardless of which kind of name it uses: 1 then 3 reads 3,
  // and 3 then 2 reads 2.
  const Case cases[] = {
      {"both names, the plain one later", R"([["<skinLevel>k__BackingField", 1], ["skinLevel", 3]])", true,
       {.isOwned = false, .skinLevel = 3}},
      {"both names, the backing one later", R"([["skinLevel", 3], ["<skinLevel>k__BackingField", 2]])", true,
       {.isOwned = false, .skinLevel = 2}},
      {"a member of another name is skipped with its value",
       R"([["isOwned", true], ["favouriteColour", {"r": 1}], ["dailyKillCount", 5]])", true,
       {.isOwned = true, .skinLevel = 0, .currSkinExp = 0, .dailyKillCount = 5}},
      {"missing members keep the fresh record's values", R"([])", true, {}},
      {"the {name, value} entry form", R"([{"name": "isOwned", "value": true}])", true, {.isOwned = true}},
      {"a known member of the wrong type", R"([["skinLevel", "three"]])", false, {}},
      {"not a member stream", R"({"isOwned": true})", false, {}},
  };
  for (const Case& c : cases) {
    PlayerSkinData read;
    read.skinLevel = -99;  // the reader starts from a fresh record, whatever it is handed
    const bool ok = engine::SaveCodec<PlayerSkinData>::Decode(Json::parse(c.stored), read);
    EXPECT_EQ(ok, c.ok) << c.what;
    // After a rejected input the record's contents are left open, so they are compared only when
    // reading succeeded.
    if (ok && c.ok) {
      EXPECT_EQ(read, c.expected) << c.what;
    }
  }
}

TEST(SkinRecordCodecTest, AStoredVariantListReplacesTheFreshThreeWhole) {
  // The first list has four variants and the later one two. Merging them would leave four entries,
  // or three if the fresh ones were kept. An empty entry stands for a variant whose members are
  // all missing.
  const Json stored = Json::parse(R"([
    ["<skinLineOrbsOwned>k__BackingField", 2],
    ["<skinVariantData>k__BackingField", [[["isOwned", true], ["skinLevel", 1]], [], [], []]],
    ["skinVariantData", [[["isOwned", true], ["skinLevel", 1]], [["skinLevel", 0]]]]
  ])");
  PlayerSkinLineData line;
  ASSERT_TRUE(engine::SaveCodec<PlayerSkinLineData>::Decode(stored, line));
  EXPECT_EQ(line.skinLineOrbsOwned, 2);
  ASSERT_EQ(line.skinVariantData.size(), 2u) << "the later list wins and keeps its length";
  EXPECT_TRUE(line.skinVariantData[0].isOwned);
  // Asking for a tier beyond the stored length answers null, so callers have to test the result.
  EXPECT_EQ(line.Variant(2), nullptr);
}

TEST(SkinRecordCodecTest, TheEquippedSkinNeedsBothItsMembers) {
  const SkinInfo info("SKIN002", 1);
  SkinInfo back;
  ASSERT_TRUE(engine::SaveCodec<SkinInfo>::Decode(engine::SaveCodec<SkinInfo>::Encode(info), back));
  EXPECT_EQ(back, info);
  // One input lacks the tier and the other has a number where the id must be text. Both make the
  // decoder report failure instead of filling in a default.
  EXPECT_FALSE(engine::SaveCodec<SkinInfo>::Decode(Json::parse(R"([["skinID", "SKIN002"]])"), back));
  EXPECT_FALSE(engine::SaveCodec<SkinInfo>::Decode(Json::parse(R"([["skinID", 2], ["tierNum", 1]])"), back));
}

}  // namespace
