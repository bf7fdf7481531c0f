#pragma once
// What the data tests share: the shipped sprite sheet's ids, and the line a broken file stops with.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "engine/data/DataFile.h"

namespace data_fixture {

// The ids of data/sprites.json: every picture a data file names must be one of them.
inline std::set<std::string> ShippedSpriteIds() {
  std::ifstream in(engine::DataDirectory() + "/sprites.json");
  std::stringstream text;
  text << in.rdbuf();
  std::set<std::string> ids;
  const nlohmann::json sheet = nlohmann::json::parse(text.str());
  for (const auto& [id, sprite] : sheet.at("sprites").items()) ids.insert(id);
  return ids;
}

// Runs a load that must stop: the data error's line, or "" and a test failure naming `what` (the
// case) when it loads.
inline std::string LoadError(const std::function<void()>& load, const std::string& what = "") {
  try {
    load();
  } catch (const engine::DataError& error) {
    return error.what();
  }
  ADD_FAILURE() << "loaded: " << what;
  return "";
}

}  // namespace data_fixture
