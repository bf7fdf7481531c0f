/*
 * Holds the skin records' arithmetic and the code that stores them. Encoding hands each member to
 * WriteTwice as a pair of name and reference; decoding registers both names with a reader that
 * fills a fresh record. The two sides share member names only as string literals, so a renamed or
 * added member needs the same change in Encode and Decode.
 */
#include "skins/PlayerSkinData.h"

#include <string_view>

#include "engine/math/Numeric.h"
#include "engine/save/MemberStream.h"
#include "engine/save/SaveCodecs.h"

namespace {

std::string BackingName(std::string_view member) { return "<" + std::string(member) + ">k__BackingField"; }

// Writes every member under its backing-field name first, then all of them again under their plain
// names: the stored layout other readers of the save expect.
template <class... Members>
nlohmann::ordered_json WriteTwice(const Members&... members) {
  engine::MemberStreamWriter writer;
  (writer.Add(BackingName(members.first), members.second), ...);
  (writer.Add(members.first, members.second), ...);
  return std::move(writer).Json();
}

// The pair refers to the member without copying it, so it must not outlive the record it came
// from.
template <class T>
std::pair<std::string_view, const T&> M(std::string_view name, const T& value) {
  return {name, value};
}

// Both names of a member set the same field.
template <class T>
void ReadBoth(engine::MemberStreamReader& reader, std::string_view name, T& target) {
  reader.Field(BackingName(name), target).Field(name, target);
}

}  // namespace

// Saturates, so a count at the int32_t limit stays there instead of wrapping negative.
void PlayerSkinData::AddKillCount() { dailyKillCount = engine::SaturatingAdd(dailyKillCount, 1); }

int32_t PlayerSkinData::GetExpReq() const {
  // Level 3 gives 2 * 23.231724 + 20 = 66.46, cut to 66. The default level 0 comes out below zero,
  // so the figure has meaning from level 1 up.
  const float req = static_cast<float>(skinLevel - 1) * 23.231724f + 20.0f;
  return engine::TruncToInt(req);
}

PlayerSkinData* PlayerSkinLineData::Variant(int tier) {
  if (tier < 0 || static_cast<size_t>(tier) >= skinVariantData.size()) return nullptr;
  return &skinVariantData[static_cast<size_t>(tier)];
}

const PlayerSkinData* PlayerSkinLineData::Variant(int tier) const {
  // The cast relies on the non-const overload leaving the record unchanged.
  return const_cast<PlayerSkinLineData*>(this)->Variant(tier);
}

nlohmann::ordered_json engine::SaveCodec<PlayerSkinData>::Encode(const PlayerSkinData& d) {
  return WriteTwice(M("isOwned", d.isOwned), M("skinLevel", d.skinLevel), M("currSkinExp", d.currSkinExp),
                    M("dailyKillCount", d.dailyKillCount));
}

bool engine::SaveCodec<PlayerSkinData>::Decode(const nlohmann::ordered_json& json, PlayerSkinData& out) {
  PlayerSkinData read;
  engine::MemberStreamReader reader;
  ReadBoth(reader, "isOwned", read.isOwned);
  ReadBoth(reader, "skinLevel", read.skinLevel);
  ReadBoth(reader, "currSkinExp", read.currSkinExp);
  ReadBoth(reader, "dailyKillCount", read.dailyKillCount);
  if (!reader.Read(json)) return false;
  out = read;
  return true;
}

nlohmann::ordered_json engine::SaveCodec<PlayerSkinLineData>::Encode(const PlayerSkinLineData& d) {
  return WriteTwice(M("skinLineOrbsOwned", d.skinLineOrbsOwned), M("skinVariantData", d.skinVariantData));
}

bool engine::SaveCodec<PlayerSkinLineData>::Decode(const nlohmann::ordered_json& json, PlayerSkinLineData& out) {
  PlayerSkinLineData read;
  engine::MemberStreamReader reader;
  ReadBoth(reader, "skinLineOrbsOwned", read.skinLineOrbsOwned);
  ReadBoth(reader, "skinVariantData", read.skinVariantData);
  // As with a variant, a failed read returns before out is touched, so the caller keeps the line
  // it had.
  if (!reader.Read(json)) return false;
  out = std::move(read);
  return true;
}
