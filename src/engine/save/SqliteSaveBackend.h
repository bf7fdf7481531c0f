#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/save/SaveStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One SQLite file, table kv(key, type, value), WAL journal with synchronous=FULL: a commit is on disk
// before Save returns, so neither a killed process nor a power cut loses it or damages the file.
class SqliteSaveBackend final : public SaveBackend {
 public:
  enum class OpenResult { Ok, NotADatabase, Failed };
  // Opens or creates the file. NotADatabase: the file holds something else (or a damaged schema);
  // Failed: it could not be opened for another reason (see `error`).
  static std::unique_ptr<SqliteSaveBackend> Open(const std::string& path, OpenResult& result, std::string& error);
  ~SqliteSaveBackend() override;
  SqliteSaveBackend(const SqliteSaveBackend&) = delete;
  SqliteSaveBackend& operator=(const SqliteSaveBackend&) = delete;

  std::optional<Row> Read(std::string_view key) override;
  bool Exists(std::string_view key) override;
  void Write(std::string_view key, const Row& row) override;
  void Erase(std::string_view key) override;
  void BeginBatch() override;
  void CommitBatch() override;
  void RollbackBatch() override;

 private:
  SqliteSaveBackend() = default;
  void CheckTransaction(std::string_view key);
  [[noreturn]] void Throw(std::string_view what, sqlite3_stmt* stmt);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* read_ = nullptr;
  sqlite3_stmt* exists_ = nullptr;
  sqlite3_stmt* write_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  bool inBatch_ = false;
};

}  // namespace engine
