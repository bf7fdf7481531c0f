#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// How one stored type is named and written as JSON. Specialise for each stored record:
//   template <> struct SaveCodec<MyRecord> {
//     static const char* TypeName() { return "MyRecord"; }
//     static nlohmann::ordered_json Encode(const MyRecord&);
//     static bool Decode(const nlohmann::ordered_json&, MyRecord& out);  // false: use the default
//   };
// A codec may also give
//     static void EncodeText(const MyRecord&, std::string& out);  // appends exactly Encode(v).dump()
// and a save then writes the text straight out, building no JSON tree (a record saved at every
// stage end stays cheap). The save tests hold each EncodeText to its Encode.
// Codecs for bool, int, float, double, string, DateTime, lists, fixed arrays, optionals and ordered
// dictionaries live in SaveCodecs.h.
template <class T>
struct SaveCodec;

template <class T>
concept TextEncodable = requires(const T& v, std::string& out) { SaveCodec<T>::EncodeText(v, out); };

}  // namespace engine
