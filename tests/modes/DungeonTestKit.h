/*
 * Gives the dungeon tests their object paths, builders for save rows, and access to the key
 * manager of the running profile. The row builders pair a type name with the value's text, so a
 * test can fill a save before the profile reads it.
 */
#pragma once
#include <string>

#include "engine/platform/DateTime.h"
#include "home/HomeFixture.h"
#include "modes/PlayerDungeonManager.h"
#include "profile/PlayerManager.h"

inline constexpr const char* kDungeonScreen = "HomeCanvas/DungeonScreen";
inline constexpr const char* kDungeonsBtn = "HomeCanvas/Sections/HomeScreen/DungeonsBtn";
// Ends in a slash, unlike kDungeonScreen, so a part's name can be appended directly.
inline constexpr const char* kInfoPanel = "HomeCanvas/DungeonScreen/InfoPopup/Content/Panel/";

inline engine::SaveBackend::Row IntRow(int v) { return {"int", std::to_string(v)}; }
inline engine::SaveBackend::Row StagesRow(const std::string& list) { return {"list<int>", list}; }
// The quotes belong to the stored value; numbers and lists are written without them.
inline engine::SaveBackend::Row DateRow(engine::DateTime at) { return {"datetime", "\"" + at.ToIso() + "\""}; }

// The moment every test game starts at (GameTestStart's clock).
inline engine::DateTime TestNow() { return engine::DateTime::FromCivil(2026, 5, 2, 18, 0, 0); }

// Looks the manager up afresh on each call and gives null while there is no profile.
inline PlayerDungeonManager* DungeonKeys() {
  const PlayerManager* profile = PlayerManager::instance.Get();
  return profile ? profile->playerDungeonManager.Get() : nullptr;
}

// The part may be a deeper path, such as "Locked/Req".
inline std::string Tile(int index, const std::string& part) {
  return std::string(kDungeonScreen) + "/Tiles/Tile" + std::to_string(index) + "/" + part;
}
