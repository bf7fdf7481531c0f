#include "engine/save/SqliteSaveBackend.h"

#include <sqlite3.h>

#include "engine/platform/Log.h"
#include "engine/text/Format.h"

namespace engine {
namespace {

// The file holds something other than our store: not a database, a damaged one, or another schema.
bool MeansForeign(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR;
}

const char* Text(std::string_view s) { return s.data() ? s.data() : ""; }

}  // namespace

std::unique_ptr<SqliteSaveBackend> SqliteSaveBackend::Open(const std::string& path, OpenResult& result,
                                                           std::string& error, const Options& options) {
  std::unique_ptr<SqliteSaveBackend> b(new SqliteSaveBackend());
  b->durableBatches_ = options.durableBatches;
  auto fail = [&](int code, const char* what) {
    result = MeansForeign(code) ? OpenResult::NotADatabase : OpenResult::Failed;
    error = std::string(what) + ": " + (b->db_ ? sqlite3_errmsg(b->db_) : sqlite3_errstr(code));
    return nullptr;
  };

  int rc = sqlite3_open_v2(path.c_str(), &b->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, options.vfs);
  // Opening is lazy: an unusable file only shows at the first statement, so CANTOPEN etc. are "Failed".
  if (rc != SQLITE_OK) {
    result = OpenResult::Failed;
    error = std::string("open: ") + (b->db_ ? sqlite3_errmsg(b->db_) : sqlite3_errstr(rc));
    return nullptr;
  }
  sqlite3_extended_result_codes(b->db_, 1);
  sqlite3_busy_timeout(b->db_, 1000);

  // The first statement to read the file; a foreign file fails here with NOTADB.
  sqlite3_stmt* mode = nullptr;
  rc = sqlite3_prepare_v2(b->db_, "PRAGMA journal_mode=WAL", -1, &mode, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(mode);
  std::string journal = rc == SQLITE_ROW && sqlite3_column_text(mode, 0)
                            ? reinterpret_cast<const char*>(sqlite3_column_text(mode, 0))
                            : "";
  sqlite3_finalize(mode);
  if (rc != SQLITE_ROW) {
    // A locked file is not a foreign one: never move it aside for that.
    const int primary = rc & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
      result = OpenResult::Failed;
      error = std::string("journal mode: ") + sqlite3_errmsg(b->db_);
      return nullptr;
    }
    return fail(rc, "journal mode");
  }
  if (journal != "wal") Log::PrintWarning("save: the save file could not use WAL journaling (" + journal + ")");

  // NORMAL: a single save's commit syncs nothing; batches raise it to FULL for their commit (the
  // level cannot change inside a transaction). See the class comment for what that keeps.
  rc = sqlite3_exec(b->db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc, "synchronous");
  rc = sqlite3_exec(b->db_,
                    "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, type TEXT NOT NULL, value TEXT NOT NULL)",
                    nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc, "create table");
  rc = sqlite3_exec(b->db_,
                    "CREATE TABLE IF NOT EXISTS kv_set_aside(key TEXT NOT NULL, type, value, at TEXT NOT NULL, "
                    "UNIQUE(key, type, value))",
                    nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc, "create table");

  struct {
    sqlite3_stmt** stmt;
    const char* sql;
  } const statements[] = {
      {&b->read_, "SELECT type, value FROM kv WHERE key = ?1"},
      {&b->exists_, "SELECT 1 FROM kv WHERE key = ?1"},
      {&b->write_,
       "INSERT INTO kv(key, type, value) VALUES(?1, ?2, ?3) "
       "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
      {&b->erase_, "DELETE FROM kv WHERE key = ?1"},
      {&b->begin_, "BEGIN IMMEDIATE"},
      {&b->commit_, "COMMIT"},
      {&b->rollback_, "ROLLBACK"},
      {&b->setAside_,
       "INSERT OR IGNORE INTO kv_set_aside(key, type, value, at) "
       "SELECT key, type, value, strftime('%Y-%m-%dT%H:%M:%fZ', 'now') FROM kv WHERE key = ?1"},
  };
  for (const auto& s : statements) {
    rc = sqlite3_prepare_v3(b->db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr);
    // SQLITE_ERROR here means a kv table of another shape.
    if (rc != SQLITE_OK) return fail(rc, "prepare");
  }
  b->StartCheckpoints(path, options.vfs);
  result = OpenResult::Ok;
  return b;
}

SqliteSaveBackend::~SqliteSaveBackend() {
  if (checkpointer_.joinable()) {
    {
      std::lock_guard lock(checkpointMutex_);
      stopCheckpoints_ = true;
    }
    checkpointWake_.notify_one();
    checkpointer_.join();
  }
  for (sqlite3_stmt* s : {read_, exists_, write_, erase_, begin_, commit_, rollback_, setAside_}) sqlite3_finalize(s);
  // Closing rolls back an open transaction and checkpoints the WAL into the file.
  sqlite3_close_v2(db_);
}

void SqliteSaveBackend::StartCheckpoints(const std::string& path, const char* vfs) {
  sqlite3* second = nullptr;
  if (sqlite3_open_v2(path.c_str(), &second, SQLITE_OPEN_READWRITE, vfs) != SQLITE_OK) {
    // Without a second connection the main one checkpoints as SQLite does by default.
    Log::PrintWarning(std::string("save: checkpoints stay on the main thread: ") +
                      (second ? sqlite3_errmsg(second) : "no connection"));
    sqlite3_close_v2(second);
    return;
  }
  sqlite3_exec(second, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  // The main connection no longer checkpoints on its own; its commits wake the thread instead.
  sqlite3_wal_autocheckpoint(db_, 0);
  sqlite3_wal_hook(db_, &SqliteSaveBackend::OnCommit, this);
  checkpointer_ = std::thread([this, second] { CheckpointLoop(second); });
}

int SqliteSaveBackend::OnCommit(void* self, sqlite3*, const char*, int walPages) {
  if (walPages >= kCheckpointPages) static_cast<SqliteSaveBackend*>(self)->RequestCheckpoint();
  return SQLITE_OK;
}

void SqliteSaveBackend::RequestCheckpoint() {
  if (!checkpointer_.joinable()) return;  // the main connection checkpoints by itself then
  {
    std::lock_guard lock(checkpointMutex_);
    checkpointWanted_ = true;
  }
  checkpointWake_.notify_one();
}

void SqliteSaveBackend::CheckpointLoop(sqlite3* db) {
  std::unique_lock lock(checkpointMutex_);
  for (;;) {
    checkpointWake_.wait(lock, [this] { return checkpointWanted_ || stopCheckpoints_; });
    if (stopCheckpoints_) break;
    checkpointWanted_ = false;
    lock.unlock();
    // PASSIVE never waits for the writer nor makes it wait: saves go on while the pages are copied.
    // A checkpoint that cannot finish now is retried after the next commits.
    sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    lock.lock();
  }
  lock.unlock();
  sqlite3_close_v2(db);
}

void SqliteSaveBackend::Throw(std::string_view what, sqlite3_stmt* stmt) {
  std::string message = std::string(what) + ": " + sqlite3_errmsg(db_);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  throw SaveError(message);
}

std::optional<SaveBackend::Row> SqliteSaveBackend::Read(std::string_view key) {
  sqlite3_bind_text(read_, 1, Text(key), static_cast<int>(key.size()), SQLITE_STATIC);
  std::optional<Row> row;
  const int rc = sqlite3_step(read_);
  if (rc == SQLITE_ROW) {
    const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(read_, 0));
    const int typeBytes = sqlite3_column_bytes(read_, 0);
    const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(read_, 1));
    const int valueBytes = sqlite3_column_bytes(read_, 1);
    if (type && value) row = Row{std::string(type, typeBytes), std::string(value, valueBytes)};
  } else if (rc != SQLITE_DONE) {
    Log::PrintWarning("save: could not read key " + SingleQuoted(key) + ": " + sqlite3_errmsg(db_));
  }
  sqlite3_reset(read_);
  sqlite3_clear_bindings(read_);
  return row;
}

bool SqliteSaveBackend::Exists(std::string_view key) {
  sqlite3_bind_text(exists_, 1, Text(key), static_cast<int>(key.size()), SQLITE_STATIC);
  const int rc = sqlite3_step(exists_);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE)
    Log::PrintWarning("save: could not read key " + SingleQuoted(key) + ": " + sqlite3_errmsg(db_));
  sqlite3_reset(exists_);
  sqlite3_clear_bindings(exists_);
  return rc == SQLITE_ROW;
}

void SqliteSaveBackend::CheckTransaction(std::string_view key) {
  // Some errors (disk full, I/O) make SQLite roll the whole transaction back on its own; later writes of
  // the batch must not then land one by one.
  if (inBatch_ && sqlite3_get_autocommit(db_))
    throw SaveError("save: could not write key " + SingleQuoted(key) + ": the batch's transaction was lost");
}

void SqliteSaveBackend::Write(std::string_view key, const Row& row) {
  CheckTransaction(key);
  sqlite3_bind_text(write_, 1, Text(key), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_text(write_, 2, row.type.c_str(), static_cast<int>(row.type.size()), SQLITE_STATIC);
  sqlite3_bind_text(write_, 3, row.value.c_str(), static_cast<int>(row.value.size()), SQLITE_STATIC);
  if (sqlite3_step(write_) != SQLITE_DONE) Throw("save: could not write key " + SingleQuoted(key), write_);
  sqlite3_reset(write_);
  sqlite3_clear_bindings(write_);
}

void SqliteSaveBackend::Erase(std::string_view key) {
  CheckTransaction(key);
  sqlite3_bind_text(erase_, 1, Text(key), static_cast<int>(key.size()), SQLITE_STATIC);
  if (sqlite3_step(erase_) != SQLITE_DONE) Throw("save: could not delete key " + SingleQuoted(key), erase_);
  sqlite3_reset(erase_);
  sqlite3_clear_bindings(erase_);
}

void SqliteSaveBackend::BeginBatch() {
  if (inBatch_) throw SaveError("save: a batch is already open");
  if (durableBatches_) {
    // Best effort: a batch that cannot raise the level still commits, as a single save would. The
    // pragma acts when it is compiled, so it cannot be a kept statement.
    syncRaised_ = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  if (sqlite3_step(begin_) != SQLITE_DONE) {
    EndDurableBatch();
    Throw("save: could not begin a batch", begin_);
  }
  sqlite3_reset(begin_);
  inBatch_ = true;
}

void SqliteSaveBackend::EndDurableBatch() {
  if (!syncRaised_) return;
  syncRaised_ = false;
  if (sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK)
    Log::PrintWarning(std::string("save: could not return to unsynced single saves: ") + sqlite3_errmsg(db_));
}

void SqliteSaveBackend::CommitBatch() {
  if (sqlite3_get_autocommit(db_)) {
    inBatch_ = false;
    throw SaveError("save: could not commit a batch: its transaction was lost");
  }
  if (sqlite3_step(commit_) != SQLITE_DONE) Throw("save: could not commit a batch", commit_);
  sqlite3_reset(commit_);
  inBatch_ = false;
  EndDurableBatch();
}

void SqliteSaveBackend::SetAside(std::string_view key) {
  sqlite3_bind_text(setAside_, 1, Text(key), static_cast<int>(key.size()), SQLITE_STATIC);
  if (sqlite3_step(setAside_) != SQLITE_DONE)
    Log::PrintWarning("save: could not set aside key " + SingleQuoted(key) + ": " + sqlite3_errmsg(db_));
  sqlite3_reset(setAside_);
  sqlite3_clear_bindings(setAside_);
}

void SqliteSaveBackend::RollbackBatch() {
  inBatch_ = false;
  if (!sqlite3_get_autocommit(db_)) {  // else nothing is open (SQLite may have rolled back already)
    if (sqlite3_step(rollback_) != SQLITE_DONE)
      Log::PrintWarning(std::string("save: could not roll back a batch: ") + sqlite3_errmsg(db_));
    sqlite3_reset(rollback_);
  }
  EndDurableBatch();
}

}  // namespace engine
