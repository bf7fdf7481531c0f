/*
 * Turns a JSON settings file into a ServiceConfig and reports problems without revealing values.
 * LoadFile reads the text and passes it to FromText, which parses it and checks each member
 * against kSettings, the one table that Describe and the error messages also use. KindOf and
 * SafeParseMessage keep file contents out of the errors. The first problem throws, so a caller
 * never gets a half-filled config.
 */
#include "engine/services/ServiceConfig.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {

namespace {

struct Setting {
  const char* name;
  std::string ServiceConfig::*field;
};

// A new field needs a row here; without one its key is refused as unknown and Describe leaves it
// out. Row order is the order in both lists of names.
constexpr Setting kSettings[] = {
    {"adSdkKey", &ServiceConfig::adSdkKey},
    {"rewardedAdUnitId", &ServiceConfig::rewardedAdUnitId},
    {"interstitialAdUnitId", &ServiceConfig::interstitialAdUnitId},
    {"attributionApiKey", &ServiceConfig::attributionApiKey},
    {"offerwallAppKey", &ServiceConfig::offerwallAppKey},
    {"deviceIdOverride", &ServiceConfig::deviceIdOverride},
};

// The JSON type of a value, never its contents.
std::string KindOf(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::boolean:
      return "true or false";
    case nlohmann::json::value_t::object:
      return "an object";
    case nlohmann::json::value_t::array:
      return "an array";
    case nlohmann::json::value_t::string:
      return "a string";
    default:
      return "a number";
  }
}

// The parser's message without the text it last read, which may be part of a key.
std::string SafeParseMessage(const std::string& what) {
  std::string message = what;
  const size_t colon = message.find(": ", message.find(" column "));
  if (message.find(" column ") != std::string::npos && colon != std::string::npos) message = message.substr(colon + 2);
  const size_t lastRead = message.find("; last read: ");
  if (lastRead != std::string::npos) {
    // Removes only the quoted input, keeping the "; expected ..." part if there is one; otherwise
    // everything to the end goes.
    const size_t expected = message.find("; expected ", lastRead + 1);
    message.erase(lastRead, expected == std::string::npos ? std::string::npos : expected - lastRead);
  }
  return message;
}

}  // namespace

ServiceConfig ServiceConfig::LoadFile(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return {};
  std::ifstream in(path, std::ios::binary);
  // The directory test is needed because on some platforms opening a directory as a stream
  // succeeds.
  if (!in || std::filesystem::is_directory(path, ec)) throw ServiceConfigError(path + ": cannot read settings file");
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw ServiceConfigError(path + ": cannot read settings file");
  return FromText(path, text.str());
}

ServiceConfig ServiceConfig::FromText(const std::string& label, const std::string& text) {
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    size_t line = 0, column = 0;
    const std::string what = e.what();
    const size_t at = what.find(" at line ");
    // The position is used only when both numbers are read; otherwise the plain message below is
    // thrown.
    if (at != std::string::npos && std::sscanf(what.c_str() + at, " at line %zu, column %zu", &line, &column) == 2)
      throw ServiceConfigError(label + ": line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
                               SafeParseMessage(what));
    throw ServiceConfigError(label + ": not valid JSON");
  } catch (const nlohmann::json::exception&) {
    throw ServiceConfigError(label + ": not valid JSON (a number out of range)");
  }
  // Valid JSON can still be the wrong shape: [] ends here with "found an array", while {} passes
  // and gives an empty config.
  if (!json.is_object()) throw ServiceConfigError(label + ": expected an object of settings, found " + KindOf(json));

  ServiceConfig config;
  for (auto it = json.begin(); it != json.end(); ++it) {
    const Setting* setting = nullptr;
    for (const Setting& s : kSettings)
      if (it.key() == s.name) setting = &s;
    if (!setting) {
      std::string known;
      for (const Setting& s : kSettings) known += std::string(known.empty() ? "" : ", ") + s.name;
      throw ServiceConfigError(label + ": unknown setting \"" + it.key() + "\" (known: " + known + ")");
    }
    if (!it->is_string())
      throw ServiceConfigError(label + ": " + setting->name + ": expected a string, found " + KindOf(*it));
    // Writes through the member pointer from the matching row, so no setting needs its own branch.
    config.*(setting->field) = it->get<std::string>();
  }
  return config;
}

std::string ServiceConfig::Describe() const {
  std::string out;
  for (const Setting& s : kSettings) {
    if (!out.empty()) out += ", ";
    out += s.name;
    out += (this->*(s.field)).empty() ? ": not set" : ": set";
  }
  return out;
}

}  // namespace engine
