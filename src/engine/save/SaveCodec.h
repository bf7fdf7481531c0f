#pragma once
#include <nlohmann/json.hpp>

namespace engine {

// How one stored type is named and written as JSON. Specialise for each stored record:
//   template <> struct SaveCodec<MyRecord> {
//     static const char* TypeName() { return "MyRecord"; }
//     static nlohmann::ordered_json Encode(const MyRecord&);
//     static bool Decode(const nlohmann::ordered_json&, MyRecord& out);  // false: use the default
//   };
// Codecs for bool, int, float, double, string, DateTime, lists, fixed arrays, optionals and ordered
// dictionaries live in SaveCodecs.h.
template <class T>
struct SaveCodec;

}  // namespace engine
