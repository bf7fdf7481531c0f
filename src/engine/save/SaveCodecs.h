#pragma once
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/DateTime.h"
#include "engine/save/MemberStream.h"
#include "engine/save/OrderedMap.h"
#include "engine/save/SaveCodec.h"

// The stored form of the built-in types. Type names tell every type apart, so a value saved as one
// type never loads as another. Decoding is strict: the wrong JSON kind, an int out of range or a NaN
// fails, and the caller gets its default.
//   bool      "bool"       true / false
//   int       "int"        integer within int32
//   float     "float"      number; infinities as "Infinity" / "-Infinity". A NaN is written as "NaN"
//   double    "double"     but never loads: a NaN in a save is a bug, so the default is used instead
//   string    "string"     UTF-8 text
//   DateTime  "datetime"   "2026-12-26T08:30:00.1234567" (every tick kept; ticks outside years
//                          1..9999 as a plain integer)
//   vector<T>              "list<T>"          array
//   array<T, N>            "array<T,N>"       array of exactly N entries
//   optional<T>            "optional<T>"      null or T
//   OrderedMap<string, T>  "map<string,T>"    array of [key, value] pairs in order; no repeated keys
//   shared_ptr<T>          as T               null when empty (reads as missing)
namespace engine {

namespace save_detail {
using Json = nlohmann::ordered_json;

inline Json EncodeReal(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  return v;
}

// The text Json(v).dump() gives, appended to `out`.
inline void AppendInteger(std::string& out, int64_t v) {
  char buffer[24];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
  out.append(buffer, end);
}
inline void AppendReal(std::string& out, double v) {
  if (std::isnan(v)) {
    out.append("\"NaN\"");
  } else if (std::isinf(v)) {
    out.append(v > 0 ? "\"Infinity\"" : "\"-Infinity\"");
  } else {
    char buffer[64];  // the size of the library's own number buffer
    out.append(buffer, nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, v));
  }
}
inline void AppendString(std::string& out, const std::string& v) {
  // Plain ASCII needs no escaping; anything else goes through the library (which also checks UTF-8).
  const bool plain = std::all_of(v.begin(), v.end(), [](char c) { return c >= 0x20 && c != '"' && c != '\\'; });
  if (!plain) {
    out.append(Json(v).dump());
  } else {
    out += '"';
    out += v;
    out += '"';
  }
}

inline bool DecodeReal(const Json& j, double& out) {
  if (j.is_number()) {
    out = j.get<double>();
    return true;
  }
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    if (s == "Infinity") {
      out = std::numeric_limits<double>::infinity();
      return true;
    }
    if (s == "-Infinity") {
      out = -std::numeric_limits<double>::infinity();
      return true;
    }
  }
  return false;
}

}  // namespace save_detail

template <>
struct SaveCodec<bool> {
  static const char* TypeName() { return "bool"; }
  static nlohmann::ordered_json Encode(bool v) { return v; }
  static void EncodeText(bool v, std::string& out) { out.append(v ? "true" : "false"); }
  static bool Decode(const nlohmann::ordered_json& j, bool& out) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
  }
};

template <>
struct SaveCodec<int32_t> {
  static const char* TypeName() { return "int"; }
  static nlohmann::ordered_json Encode(int32_t v) { return v; }
  static void EncodeText(int32_t v, std::string& out) { save_detail::AppendInteger(out, v); }
  static bool Decode(const nlohmann::ordered_json& j, int32_t& out) {
    if (j.is_number_unsigned()) {
      const auto v = j.get<uint64_t>();
      if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
      out = static_cast<int32_t>(v);
      return true;
    }
    if (j.is_number_integer()) {
      const auto v = j.get<int64_t>();
      if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
      out = static_cast<int32_t>(v);
      return true;
    }
    return false;
  }
};

template <>
struct SaveCodec<float> {
  static const char* TypeName() { return "float"; }
  static nlohmann::ordered_json Encode(float v) { return save_detail::EncodeReal(v); }
  static void EncodeText(float v, std::string& out) { save_detail::AppendReal(out, v); }
  static bool Decode(const nlohmann::ordered_json& j, float& out) {
    double d;
    if (!save_detail::DecodeReal(j, d)) return false;
    if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
  }
};

template <>
struct SaveCodec<double> {
  static const char* TypeName() { return "double"; }
  static nlohmann::ordered_json Encode(double v) { return save_detail::EncodeReal(v); }
  static void EncodeText(double v, std::string& out) { save_detail::AppendReal(out, v); }
  static bool Decode(const nlohmann::ordered_json& j, double& out) { return save_detail::DecodeReal(j, out); }
};

template <>
struct SaveCodec<std::string> {
  static const char* TypeName() { return "string"; }
  static nlohmann::ordered_json Encode(const std::string& v) { return v; }
  static void EncodeText(const std::string& v, std::string& out) { save_detail::AppendString(out, v); }
  static bool Decode(const nlohmann::ordered_json& j, std::string& out) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
  }
};

template <>
struct SaveCodec<DateTime> {
  static constexpr int64_t kMaxIsoTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
  static const char* TypeName() { return "datetime"; }
  static nlohmann::ordered_json Encode(DateTime v) {
    if (v.ticks < 0 || v.ticks > kMaxIsoTicks) return v.ticks;
    return v.ToIso();
  }
  static bool Decode(const nlohmann::ordered_json& j, DateTime& out) {
    if (j.is_string()) return DateTime::FromIso(j.get_ref<const std::string&>(), out);
    if (j.is_number_integer() && !j.is_number_unsigned()) {
      out = {j.get<int64_t>()};
      return true;
    }
    if (j.is_number_unsigned() && j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
      out = {static_cast<int64_t>(j.get<uint64_t>())};
      return true;
    }
    return false;
  }
};

template <class T>
struct SaveCodec<std::vector<T>> {
  static const char* TypeName() {
    static const std::string name = std::string("list<") + SaveCodec<T>::TypeName() + ">";
    return name.c_str();
  }
  static nlohmann::ordered_json Encode(const std::vector<T>& v) {
    auto j = nlohmann::ordered_json::array();
    for (const auto& e : v) j.push_back(SaveCodec<T>::Encode(e));
    return j;
  }
  static bool Decode(const nlohmann::ordered_json& j, std::vector<T>& out) {
    if (!j.is_array()) return false;
    std::vector<T> result;
    result.reserve(j.size());
    for (const auto& e : j) {
      T value{};
      if (!SaveCodec<T>::Decode(e, value)) return false;
      result.push_back(std::move(value));
    }
    out = std::move(result);
    return true;
  }
};

template <class T, std::size_t N>
struct SaveCodec<std::array<T, N>> {
  static const char* TypeName() {
    static const std::string name =
        std::string("array<") + SaveCodec<T>::TypeName() + "," + std::to_string(N) + ">";
    return name.c_str();
  }
  static nlohmann::ordered_json Encode(const std::array<T, N>& v) {
    auto j = nlohmann::ordered_json::array();
    for (const auto& e : v) j.push_back(SaveCodec<T>::Encode(e));
    return j;
  }
  static bool Decode(const nlohmann::ordered_json& j, std::array<T, N>& out) {
    if (!j.is_array() || j.size() != N) return false;
    std::array<T, N> result{};
    for (std::size_t i = 0; i < N; ++i)
      if (!SaveCodec<T>::Decode(j[i], result[i])) return false;
    out = std::move(result);
    return true;
  }
};

template <class T>
struct SaveCodec<std::optional<T>> {
  static const char* TypeName() {
    static const std::string name = std::string("optional<") + SaveCodec<T>::TypeName() + ">";
    return name.c_str();
  }
  static nlohmann::ordered_json Encode(const std::optional<T>& v) {
    return v ? SaveCodec<T>::Encode(*v) : nlohmann::ordered_json(nullptr);
  }
  static bool Decode(const nlohmann::ordered_json& j, std::optional<T>& out) {
    if (j.is_null()) {
      out.reset();
      return true;
    }
    T value{};
    if (!SaveCodec<T>::Decode(j, value)) return false;
    out = std::move(value);
    return true;
  }
};

template <class T>
struct SaveCodec<OrderedMap<std::string, T>> {
  static const char* TypeName() {
    static const std::string name = std::string("map<string,") + SaveCodec<T>::TypeName() + ">";
    return name.c_str();
  }
  static nlohmann::ordered_json Encode(const OrderedMap<std::string, T>& v) {
    auto j = nlohmann::ordered_json::array();
    for (const auto& [key, value] : v) j.push_back(nlohmann::ordered_json::array({key, SaveCodec<T>::Encode(value)}));
    return j;
  }
  static void EncodeText(const OrderedMap<std::string, T>& v, std::string& out)
    requires TextEncodable<T>
  {
    out += '[';
    bool first = true;
    for (const auto& [key, value] : v) {
      if (!first) out += ',';
      first = false;
      out += '[';
      save_detail::AppendString(out, key);
      out += ',';
      SaveCodec<T>::EncodeText(value, out);
      out += ']';
    }
    out += ']';
  }
  static bool Decode(const nlohmann::ordered_json& j, OrderedMap<std::string, T>& out) {
    if (!j.is_array()) return false;
    OrderedMap<std::string, T> result;
    for (const auto& entry : j) {
      if (!entry.is_array() || entry.size() != 2 || !entry[0].is_string()) return false;
      T value{};
      if (!SaveCodec<T>::Decode(entry[1], value)) return false;
      if (!result.try_emplace(entry[0].get<std::string>(), std::move(value)).second) return false;
    }
    out = std::move(result);
    return true;
  }
};

// A shared record is stored as the record itself (a run's live records save as their stored map);
// a null one is written as null, which reads as no record.
template <class T>
struct SaveCodec<std::shared_ptr<T>> {
  static const char* TypeName() { return SaveCodec<T>::TypeName(); }
  static nlohmann::ordered_json Encode(const std::shared_ptr<T>& v) {
    return v ? SaveCodec<T>::Encode(*v) : nlohmann::ordered_json(nullptr);
  }
  static void EncodeText(const std::shared_ptr<T>& v, std::string& out)
    requires TextEncodable<T>
  {
    if (v)
      SaveCodec<T>::EncodeText(*v, out);
    else
      out.append("null");
  }
  static bool Decode(const nlohmann::ordered_json& j, std::shared_ptr<T>& out) {
    auto value = std::make_shared<T>();
    if (j.is_null() || !SaveCodec<T>::Decode(j, *value)) return false;
    out = std::move(value);
    return true;
  }
};

}  // namespace engine
