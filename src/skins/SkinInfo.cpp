/*
 * Writes a SkinInfo as a JSON object with two members and reads it back, touching the output only
 * when both members were decoded.
 */
#include "skins/SkinInfo.h"

#include "engine/save/MemberStream.h"
#include "engine/save/SaveCodecs.h"

nlohmann::ordered_json engine::SaveCodec<SkinInfo>::Encode(const SkinInfo& info) {
  return engine::MemberStreamWriter().Add("skinID", info.skinID).Add("tierNum", info.tierNum).Json();
}

bool engine::SaveCodec<SkinInfo>::Decode(const nlohmann::ordered_json& json, SkinInfo& out) {
  // Filled in place of `out`, so a failure halfway leaves the caller's value as it was.
  SkinInfo read;
  bool hasID = false, hasTier = false;
  const bool ok = engine::MemberStreamReader()
                      .On("skinID",
                          [&](const nlohmann::ordered_json& j) {
                            hasID = engine::SaveCodec<std::string>::Decode(j, read.skinID);
                            return hasID;
                          })
                      .On("tierNum",
                          [&](const nlohmann::ordered_json& j) {
                            hasTier = engine::SaveCodec<int32_t>::Decode(j, read.tierNum);
                            return hasTier;
                          })
                      .Read(json);
  // A handler that never ran leaves its flag false, so a missing member is refused whatever Read
  // returned.
  if (!ok || !hasID || !hasTier) return false;
  out = std::move(read);
  return true;
}
