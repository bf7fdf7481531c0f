#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/AssetRegistry.h"

// One variant of a skin line: its name, the tower's picture and the three minion pictures by hit
// points (0 healthy, 1 damaged, 2 critical). Entry 0 also stands for the variant on every screen.
struct SkinSet {
  std::string skinName;
  std::string factorySkin;
  std::vector<std::string> skinSprites;
};

// A skin line: its id (the key of its record in the owned-skin collection), its name and its three
// variants, tiers 0 to 2. A line not sold for gems tells how it is won instead.
class SOSkin : public engine::Asset {
 public:
  static constexpr int kTierCount = 3;

  std::string skinID;
  std::string skinLineName;
  std::vector<SkinSet> skinSets;
  bool isUnlockedByGems = true;
  std::string goalUnlock;

  // The variant of that tier, or null for a tier the line lacks.
  const SkinSet* Set(int tier) const;
};

// Every skin line in the designers' order: the order on the skins screen and the order in which the
// collection gains records for new lines. The first line is "SKIN001", which a new player owns.
class SOSkinDatabase : public engine::Asset {
 public:
  // Registry id of the game's database (data/skins.json).
  static constexpr const char* kAssetId = "SkinDatabase";
  static constexpr const char* kFirstSkinID = "SKIN001";

  std::vector<std::shared_ptr<SOSkin>> allSkins;

  // The first line with exactly that id, or null.
  std::shared_ptr<SOSkin> GetSkinByID(std::string_view id) const;

  // The game's database in the current engine's registry, or null before the data is loaded.
  static std::shared_ptr<SOSkinDatabase> Loaded();
};
