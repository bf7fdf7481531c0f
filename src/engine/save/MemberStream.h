#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/save/SaveCodec.h"

namespace engine {

// Records stored as an ordered stream of named members: [[name, value], [name, value], ...].
// Order and duplicate names are kept, which a JSON object cannot do. A codec using it:
//
//   template <> struct SaveCodec<SkinLine> {
//     static const char* TypeName() { return "SkinLine"; }
//     static nlohmann::ordered_json Encode(const SkinLine& s) {
//       return MemberStreamWriter().Add("<isOwned>k__BackingField", s.isOwned).Add("isOwned", s.isOwned).Json();
//     }
//     static bool Decode(const nlohmann::ordered_json& j, SkinLine& s) {
//       s = SkinLine{};  // members missing from the stream keep the record's own defaults
//       return MemberStreamReader().Field("<isOwned>k__BackingField", s.isOwned).Field("isOwned", s.isOwned).Read(j);
//     }
//   };
class MemberStreamWriter {
 public:
  MemberStreamWriter& Add(std::string_view name, nlohmann::ordered_json value) {
    members_.push_back(nlohmann::ordered_json::array({std::string(name), std::move(value)}));
    return *this;
  }
  // Encodes the value with its SaveCodec.
  template <class T>
  MemberStreamWriter& Add(std::string_view name, const T& value) {
    return Add(name, SaveCodec<T>::Encode(value));
  }
  const nlohmann::ordered_json& Json() const& { return members_; }
  nlohmann::ordered_json Json() && { return std::move(members_); }

 private:
  nlohmann::ordered_json members_ = nlohmann::ordered_json::array();
};

// Walks the stored members in order and hands each one whose name matches exactly to its handler, so a
// later duplicate wins; members without a handler are skipped. Entries may be [name, value] pairs or
// {"name": ..., "value": ...} objects.
class MemberStreamReader {
 public:
  // The handler returns false when it cannot use the stored value; the whole record then fails.
  using Handler = std::function<bool(const nlohmann::ordered_json&)>;

  MemberStreamReader& On(std::string_view name, Handler handler) {
    handlers_.insert_or_assign(std::string(name), std::move(handler));
    return *this;
  }
  // Decodes the member into `target` with its SaveCodec; a whole stored list replaces the target's.
  // `target` must outlive Read.
  template <class T>
  MemberStreamReader& Field(std::string_view name, T& target) {
    return On(name, [&target](const nlohmann::ordered_json& j) {
      T value{};
      if (!SaveCodec<T>::Decode(j, value)) return false;
      target = std::move(value);
      return true;
    });
  }

  // False when the stream is malformed or a handler refused its value.
  bool Read(const nlohmann::ordered_json& stored) const {
    if (!stored.is_array()) return false;
    for (const auto& entry : stored) {
      const nlohmann::ordered_json* name = nullptr;
      const nlohmann::ordered_json* value = nullptr;
      if (entry.is_array() && entry.size() == 2) {
        name = &entry[0];
        value = &entry[1];
      } else if (entry.is_object() && entry.size() == 2 && entry.contains("name") && entry.contains("value")) {
        name = &entry["name"];
        value = &entry["value"];
      } else {
        return false;
      }
      if (!name->is_string()) return false;
      auto it = handlers_.find(name->get_ref<const std::string&>());
      if (it != handlers_.end() && !it->second(*value)) return false;
    }
    return true;
  }

 private:
  std::map<std::string, Handler, std::less<>> handlers_;
};

}  // namespace engine
