#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/save/OrderedMap.h"
#include "engine/save/SaveCodec.h"

// The player's state of one skin variant. Every owned level adds 0.25 to the ruby multiplier.
class PlayerSkinData {
 public:
  bool isOwned = false;
  int32_t skinLevel = 0;
  int32_t currSkinExp = 0;
  int32_t dailyKillCount = 0;  // enemy kills while this variant is equipped

  // Owned at level 1; an owned variant is set back to level 1.
  void UnlockSkin() {
    isOwned = true;
    skinLevel = 1;
  }
  void AddKillCount();
  void ResetDailyQuest() { dailyKillCount = 0; }
  // Experience the current level needs: 20 at level 1, 43 at level 2.
  int32_t GetExpReq() const;
  bool operator==(const PlayerSkinData&) const = default;
};

// The player's state of one skin line: its orb count and its variants by tier.
class PlayerSkinLineData {
 public:
  int32_t skinLineOrbsOwned = 0;
  std::vector<PlayerSkinData> skinVariantData = std::vector<PlayerSkinData>(3);

  void ResetDailyQuests() {
    for (auto& variant : skinVariantData) variant.ResetDailyQuest();
  }
  // The record of that tier, or null when the line holds no such variant (a stored line may hold
  // fewer than three).
  PlayerSkinData* Variant(int tier);
  const PlayerSkinData* Variant(int tier) const;
  bool operator==(const PlayerSkinLineData&) const = default;
};

// "owned-skins": one record per line, by skinID.
inline constexpr const char* kOwnedSkinsKey = "owned-skins";
using StoredSkinLines = engine::OrderedMap<std::string, PlayerSkinLineData>;

// Both records are stored as named member streams with every member written twice, first under its
// backing-field name, then under its plain name, in the order of the fields above. Reading starts
// from a fresh record and takes the members in stored order: either name sets the member, so the one
// stored later wins; members of other names are skipped. A stored variant list replaces the fresh
// record's three whole.
template <>
struct engine::SaveCodec<PlayerSkinData> {
  static const char* TypeName() { return "PlayerSkinData"; }
  static nlohmann::ordered_json Encode(const PlayerSkinData& data);
  static bool Decode(const nlohmann::ordered_json& json, PlayerSkinData& out);
};

template <>
struct engine::SaveCodec<PlayerSkinLineData> {
  static const char* TypeName() { return "PlayerSkinLineData"; }
  static nlohmann::ordered_json Encode(const PlayerSkinLineData& data);
  static bool Decode(const nlohmann::ordered_json& json, PlayerSkinLineData& out);
};
