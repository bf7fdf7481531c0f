#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/event/Box.h"
#include "engine/save/SaveCodec.h"

// Names one variant: a line's skinID and a tier from 0 to 2. The payload of the skin unlock and
// equip events (by reference), and the stored equipped skin.
class SkinInfo : public engine::Boxable {
 public:
  std::string skinID;
  int32_t tierNum = 0;

  SkinInfo() = default;
  SkinInfo(std::string id, int32_t tier) : skinID(std::move(id)), tierNum(tier) {}
  bool operator==(const SkinInfo& o) const { return skinID == o.skinID && tierNum == o.tierNum; }
};

// Stored as the members "skinID" and "tierNum", in that order; both are needed to read one back.
template <>
struct engine::SaveCodec<SkinInfo> {
  static const char* TypeName() { return "SkinInfo"; }
  static nlohmann::ordered_json Encode(const SkinInfo& info);
  static bool Decode(const nlohmann::ordered_json& json, SkinInfo& out);
};
