#pragma once
// Shared by the save tests: a temporary folder, a raw SQLite connection, and two records with codecs.
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/save/SaveStore.h"

namespace engine::save_test {

// A fresh folder under the system temp folder, removed with everything in it.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "stagefront-save-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return (std::filesystem::path(path_) / name).string(); }

 private:
  std::string path_;
};

// A second connection to the save file, to look at or damage it behind the store's back.
class RawDb {
 public:
  explicit RawDb(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
      throw std::runtime_error("cannot open " + path);
    sqlite3_busy_timeout(db_, 5000);
  }
  ~RawDb() { sqlite3_close_v2(db_); }
  RawDb(const RawDb&) = delete;
  RawDb& operator=(const RawDb&) = delete;

  void Exec(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
      std::string message = error ? error : "?";
      sqlite3_free(error);
      throw std::runtime_error(sql + ": " + message);
    }
  }
  // The first column of the first row as text ("" when there is no row).
  std::string Text(const std::string& sql) {
    sqlite3_stmt* stmt = Prepare(sql);
    std::string out;
    if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0))
      out = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    return out;
  }
  // Writes a row as is, bypassing the store's codecs. The value goes in as a BLOB when asked.
  void PutRow(const std::string& key, const std::string& type, const std::string& value, bool asBlob = false) {
    sqlite3_stmt* stmt = Prepare("INSERT OR REPLACE INTO kv(key, type, value) VALUES(?1, ?2, ?3)");
    sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(stmt, 2, type.c_str(), -1, SQLITE_TRANSIENT);
    if (asBlob)
      sqlite3_bind_blob(stmt, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    else
      sqlite3_bind_text(stmt, 3, value.c_str(), -1, SQLITE_TRANSIENT);
    const int rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) throw std::runtime_error("PutRow failed");
  }

 private:
  sqlite3_stmt* Prepare(const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
      throw std::runtime_error(sql + ": " + sqlite3_errmsg(db_));
    return stmt;
  }
  sqlite3* db_ = nullptr;
};

// A record stored as a JSON object.
struct ResearchSlot {
  DateTime startedTime;
  DateTime completionTime;
  std::string researchID;
  bool operator==(const ResearchSlot&) const = default;
};

// A record stored as a member stream, every member twice under two names.
struct SkinLine {
  bool isOwned = false;
  int tier = 1;
  std::vector<int> colours{1, 2};
  bool operator==(const SkinLine&) const = default;
};

}  // namespace engine::save_test

template <>
struct engine::SaveCodec<engine::save_test::ResearchSlot> {
  static const char* TypeName() { return "ResearchSlot"; }
  static nlohmann::ordered_json Encode(const save_test::ResearchSlot& r) {
    return {{"startedTime", SaveCodec<DateTime>::Encode(r.startedTime)},
            {"completionTime", SaveCodec<DateTime>::Encode(r.completionTime)},
            {"researchID", r.researchID}};
  }
  static bool Decode(const nlohmann::ordered_json& j, save_test::ResearchSlot& r) {
    return j.is_object() && j.contains("startedTime") && j.contains("completionTime") && j.contains("researchID") &&
           SaveCodec<DateTime>::Decode(j["startedTime"], r.startedTime) &&
           SaveCodec<DateTime>::Decode(j["completionTime"], r.completionTime) &&
           SaveCodec<std::string>::Decode(j["researchID"], r.researchID);
  }
};

template <>
struct engine::SaveCodec<engine::save_test::SkinLine> {
  static const char* TypeName() { return "SkinLine"; }
  static nlohmann::ordered_json Encode(const save_test::SkinLine& s) {
    return MemberStreamWriter()
        .Add("<isOwned>k__BackingField", s.isOwned)
        .Add("isOwned", s.isOwned)
        .Add("<tier>k__BackingField", s.tier)
        .Add("tier", s.tier)
        .Add("<colours>k__BackingField", s.colours)
        .Add("colours", s.colours)
        .Json();
  }
  static bool Decode(const nlohmann::ordered_json& j, save_test::SkinLine& s) {
    s = save_test::SkinLine{};
    return MemberStreamReader()
        .Field("<isOwned>k__BackingField", s.isOwned)
        .Field("isOwned", s.isOwned)
        .Field("<tier>k__BackingField", s.tier)
        .Field("tier", s.tier)
        .Field("<colours>k__BackingField", s.colours)
        .Field("colours", s.colours)
        .Read(j);
  }
};
