/*
 * Turns the skin data file into one database object and its skin lines, checking fields as they
 * are read. A failed check is reported on the node concerned and ends the load. Code that uses the
 * result can therefore rely on unique, non-empty ids, three variants in every line and three
 * minion pictures in every variant. Nothing is registered until all lines have passed.
 */
#include "skins/SkinDataLoader.h"

#include <set>

#include "engine/render/SpriteSheet.h"

namespace {

std::string NonEmpty(const engine::DataNode& node, const char* expected) {
  std::string text = node.String();
  if (text.empty()) node.Fail(expected);
  return text;
}

SkinSet ReadSet(const engine::AssetRegistry& assets, const engine::DataNode& s) {
  SkinSet set;
  set.skinName = NonEmpty(s["skinName"], "a non-empty variant name");
  set.factorySkin = NonEmpty(s["factorySkin"], "a tower sprite id");
  engine::CheckSpriteId(assets, s["factorySkin"]);
  const engine::DataNode sprites = s["skinSprites"];
  set.skinSprites = sprites.StringList();
  // The hit-point display picks among exactly three: healthy, damaged, critical.
  if (set.skinSprites.size() != 3) sprites.Fail("three minion sprite ids (healthy, damaged, critical)");
  // Each entry is checked through its own node, so a failure points at that entry and not at the
  // whole list.
  for (size_t i = 0; i < set.skinSprites.size(); ++i)
    if (set.skinSprites[i].empty()) sprites[i].Fail("a minion sprite id");
    else engine::CheckSpriteId(assets, sprites[i]);
  return set;
}

}  // namespace

std::shared_ptr<SOSkinDatabase> LoadSkinData(engine::AssetRegistry& assets, const engine::DataFile& file) {
  const engine::DataNode root = file.Root();
  auto database = std::make_shared<SOSkinDatabase>();
  database->id = SOSkinDatabase::kAssetId;
  std::set<std::string> ids;
  const engine::DataNode lines = root["allSkins"];
  for (const engine::DataNode& l : lines.Items()) {
    auto skin = std::make_shared<SOSkin>();
    skin->skinID = NonEmpty(l["skinID"], "a non-empty skin id");
    // The id keys the line's saved record, so it can stand only once.
    if (!ids.insert(skin->skinID).second) l["skinID"].Fail("an id not used by another skin line");
    // A new player is given the first line's first variant.
    if (database->allSkins.empty() && skin->skinID != SOSkinDatabase::kFirstSkinID)
      l["skinID"].Fail(std::string("\"") + SOSkinDatabase::kFirstSkinID + "\" for the first line");
    skin->id = skin->skinID;
    skin->skinLineName = NonEmpty(l["skinLineName"], "a non-empty line name");
    skin->isUnlockedByGems = l["isUnlockedByGems"].Bool();
    // A missing text is let through here; the next check demands one only from a line that is not
    // sold for gems.
    skin->goalUnlock = l.Get("goalUnlock", "");
    if (!skin->isUnlockedByGems && skin->goalUnlock.empty())
      l["goalUnlock"].Fail("a text telling how the line is won (it is not sold for gems)");
    const engine::DataNode sets = l["skinSets"];
    for (const engine::DataNode& s : sets.Items()) skin->skinSets.push_back(ReadSet(assets, s));
    if (skin->skinSets.size() != SOSkin::kTierCount) sets.Fail("three variants (tiers 0, 1 and 2)");
    // Added only after all its checks. While the first line is being read the list is still empty,
    // which is how the first-id check above recognises it.
    database->allSkins.push_back(std::move(skin));
  }
  if (database->allSkins.empty()) lines.Fail("at least the line \"SKIN001\"");
  // Register only once the whole file has read cleanly.
  for (const auto& skin : database->allSkins) assets.Add(skin);
  assets.Add(database);
  return database;
}

std::shared_ptr<SOSkinDatabase> LoadSkinData(engine::AssetRegistry& assets, const std::string& dataDir) {
  return LoadSkinData(assets, engine::DataFile::Load(dataDir, kSkinDataFile));
}
