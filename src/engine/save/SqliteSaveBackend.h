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

// One SQLite file, table kv(key, type, value), WAL journal. A single save is a commit with
// synchronous=NORMAL: one append to the WAL with no sync, so it costs tens of microseconds. A batch
// (a purchase, a payout, a stage's run progress: the actions a player sees complete) commits with
// synchronous=FULL: its commit syncs the WAL, and with it every commit before it. Every committed
// write survives a killed process (the WAL is in the kernel's hands the moment Save returns); a power
// cut or an OS crash loses at most the single saves since the last batch, never a batch, and never
// damages the file. Checkpoints (copying the WAL back into the file, with the syncs) run on a thread
// of their own over a second connection, so no save waits on them.
// Rows that no longer read are copied to table kv_set_aside(key, type, value, at).
class SqliteSaveBackend final : public SaveBackend {
 public:
  enum class OpenResult { Ok, NotADatabase, Failed };
  struct Options {
    bool durableBatches = true;  // off: batches commit like single saves (benchmarks compare the two)
    const char* vfs = nullptr;   // SQLite file layer by name; null: the default (tests name their own)
  };
  // Opens or creates the file. NotADatabase: the file holds something else (or a damaged schema);
  // Failed: it could not be opened for another reason (see `error`).
  static std::unique_ptr<SqliteSaveBackend> Open(const std::string& path, OpenResult& result, std::string& error,
                                                 const Options& options);
  static std::unique_ptr<SqliteSaveBackend> Open(const std::string& path, OpenResult& result, std::string& error) {
    return Open(path, result, error, Options{});
  }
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
  void RequestCheckpoint() override;

  // WAL pages after which the checkpoint thread is woken (SQLite's own default for checkpoints). The
  // first commit after a finished checkpoint restarts the WAL and syncs its header: one sync on the
  // saving thread per this many pages written.
  static constexpr int kCheckpointPages = 1000;

 private:
  SqliteSaveBackend() = default;
  static int OnCommit(void* self, sqlite3* db, const char* name, int walPages);
  void StartCheckpoints(const std::string& path, const char* vfs);
  void CheckpointLoop(sqlite3* db);
  void CheckTransaction(std::string_view key);
  void EndDurableBatch();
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
  bool durableBatches_ = true;
  bool syncRaised_ = false;  // synchronous=FULL for the open batch

  // The checkpoint thread and what it is asked to do.
  std::thread checkpointer_;
  std::mutex checkpointMutex_;
  std::condition_variable checkpointWake_;
  bool checkpointWanted_ = false;
  bool stopCheckpoints_ = false;
};

}  // namespace engine
