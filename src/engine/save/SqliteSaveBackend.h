#pragma once
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/save/SaveStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One SQLite file, table kv(key, type, value), WAL journal with synchronous=NORMAL: a commit is a
// single append to the WAL with no sync, so a save costs tens of microseconds. Every committed batch
// is atomic and survives a killed process (the WAL is in the kernel's hands the moment Save returns);
// a power cut or an OS crash may lose the last commits since the previous checkpoint, but never
// damages the file or splits a batch. Checkpoints (copying the WAL back into the file, with the
// syncs) run on a thread of their own over a second connection, so no save waits on the disk.
// Rows that no longer read are copied to table kv_set_aside(key, type, value, at).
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
  void SetAside(std::string_view key) override;

  // WAL pages after which the checkpoint thread is woken (SQLite's own default for checkpoints). The
  // first commit after a finished checkpoint restarts the WAL and syncs its header: one sync on the
  // saving thread per this many pages written.
  static constexpr int kCheckpointPages = 1000;

 private:
  SqliteSaveBackend() = default;
  static int OnCommit(void* self, sqlite3* db, const char* name, int walPages);
  void StartCheckpoints(const std::string& path);
  void CheckpointLoop(sqlite3* db);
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
  sqlite3_stmt* setAside_ = nullptr;
  bool inBatch_ = false;

  // The checkpoint thread and what it is asked to do.
  std::thread checkpointer_;
  std::mutex checkpointMutex_;
  std::condition_variable checkpointWake_;
  bool checkpointWanted_ = false;
  bool stopCheckpoints_ = false;
};

}  // namespace engine
