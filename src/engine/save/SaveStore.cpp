/*
 * Turns the typed calls of the store into row operations on a backend, and decides what happens
 * when one fails. Writes pass through a check that the current batch is still usable, and a
 * failure inside a batch marks it failed. Batch scopes only count depth until the outermost one
 * closes, when EndBatch commits or rolls back everything. Rows that cannot be used go through one
 * path that sets them aside and warns.
 */
#include "engine/save/SaveStore.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "engine/platform/Log.h"
#include "engine/save/MemorySaveBackend.h"
#include "engine/save/SqliteSaveBackend.h"
#include "engine/text/Format.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Moves a foreign save file (and its journal files) to the first free "save.db.corrupt-<n>".
fs::path MoveAside(const fs::path& file) {
  // With "save.db.corrupt-1" already taken, the file becomes "save.db.corrupt-2" and its journal
  // "save.db.corrupt-2-wal".
  fs::path aside;
  for (int n = 1;; ++n) {
    aside = file;
    aside += ".corrupt-" + std::to_string(n);
    std::error_code ec;
    if (!fs::exists(aside, ec) && !ec) break;
  }
  std::error_code ec;
  fs::rename(file, aside, ec);
  if (ec) throw SaveError("save: could not move the unreadable save file aside: " + ec.message());
  // SQLite finds these files by the database's name plus the suffix, so they must not stay beside
  // the fresh database that takes over the name.
  for (const char* suffix : {"-wal", "-shm"}) {
    fs::path journal = file;
    journal += suffix;
    fs::path journalAside = aside;
    journalAside += suffix;
    if (fs::exists(journal, ec)) fs::rename(journal, journalAside, ec);
  }
  return aside;
}

}  // namespace

SaveStore::SaveStore(std::unique_ptr<SaveBackend> backend) : backend_(std::move(backend)) {}
SaveStore::~SaveStore() = default;

std::unique_ptr<SaveStore> SaveStore::OpenFile(const std::string& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) throw SaveError("save: could not create the save folder " + folder + ": " + ec.message());
  const fs::path file = fs::path(folder) / kFileName;

  SqliteSaveBackend::OpenResult result;
  std::string error;
  auto backend = SqliteSaveBackend::Open(file.string(), result, error);
  if (result == SqliteSaveBackend::OpenResult::NotADatabase) {
    const fs::path aside = MoveAside(file);
    // Logged before the second Open, which reuses the error string.
    Log::PrintWarning("save: " + file.string() + " is not a save database (" + error + "); moved it to " +
                      aside.filename().string() + " and started a fresh save");
    backend = SqliteSaveBackend::Open(file.string(), result, error);
  }
  if (result != SqliteSaveBackend::OpenResult::Ok)
    throw SaveError("save: could not open " + file.string() + ": " + error);
  return std::make_unique<SaveStore>(std::move(backend));
}

std::unique_ptr<SaveStore> SaveStore::InMemory() {
  return std::make_unique<SaveStore>(std::make_unique<MemorySaveBackend>());
}

void SaveStore::CheckBatchUsable(std::string_view key) {
  if (batchDepth_ > 0 && batchFailed_)
    throw SaveError("save: key " + SingleQuoted(key) + " not written: its batch already failed and will be rolled back");
}

void SaveStore::WriteRaw(std::string_view key, std::string_view type, const std::string& value) {
  CheckBatchUsable(key);
  try {
    backend_->Write(key, {std::string(type), value});
    ForgetWarning(key);
  } catch (...) {
    // The flag outlives the exception, so a caller that catches it still cannot get the rest of
    // the batch committed.
    if (batchDepth_ > 0) batchFailed_ = true;
    throw;
  }
}

void SaveStore::Unreadable(std::string_view key, const SaveBackend::Row& row, std::string_view expectedType) {
  // Matching type names mean the text itself failed to decode. A row stored as "int" but loaded as
  // "float" takes the other wording.
  SetAsideAndWarn(key, row,
                  row.type == expectedType ? "does not read as " + std::string(expectedType)
                                           : "is stored as " + row.type + ", not " + std::string(expectedType));
}

void SaveStore::Refused(std::string_view key, const SaveBackend::Row& row, std::string_view expected) {
  SetAsideAndWarn(key, row, "holds a value the game cannot have, expected " + std::string(expected));
}

void SaveStore::SetAsidePartlyRefused(std::string_view key, std::string_view expected) {
  // The caller passes only the key, so the row is read again here; if there is none, nothing is
  // reported.
  if (auto row = backend_->Read(key))
    SetAsideAndWarn(key, *row, "holds a part the game cannot have, expected " + std::string(expected),
                    "dropping that part");
}

void SaveStore::ForgetWarning(std::string_view key) {
  if (auto it = warned_.find(key); it != warned_.end()) warned_.erase(it);
}

void SaveStore::SetAsideAndWarn(std::string_view key, const SaveBackend::Row& row, const std::string& why,
                                std::string_view instead) {
  // Runs on each call, even when the warning below is skipped, so a different bad value under the
  // same key is still kept.
  backend_->SetAside(key);
  // Read again and again (a flag checked on every visit), a broken key is still one warning.
  if (!warned_.emplace(key).second) return;
  constexpr size_t kShown = 40;
  std::string shown = row.value.substr(0, kShown);
  // Control characters such as line breaks become spaces, which keeps the warning on one line.
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  if (row.value.size() > kShown) shown += "...";
  Log::PrintWarning("save: key " + SingleQuoted(key) + " " + why + " (" + shown +
                    "); " + std::string(instead) + "; the stored value is kept in table kv_set_aside");
}

void SaveStore::DeleteKey(std::string_view key) {
  CheckBatchUsable(key);
  try {
    backend_->Erase(key);
    ForgetWarning(key);
  } catch (...) {
    if (batchDepth_ > 0) batchFailed_ = true;
    throw;
  }
}

void SaveStore::FailEncode(std::string_view key) {
  // Encoding fails before WriteRaw is reached, so its catch block cannot mark the batch; it has to
  // be done here.
  if (batchDepth_ > 0) batchFailed_ = true;
  throw SaveError("save: could not encode the value of key " + SingleQuoted(key));
}

void SaveStore::EndBatch(bool failedHere) {
  if (failedHere) batchFailed_ = true;
  // An inner batch stops here, leaving its failure in the shared flag. If an inner batch is
  // cancelled at depth 2, the depth drops to 1, and the outer one then reaches 0 and rolls back.
  if (--batchDepth_ > 0) return;
  const bool failed = batchFailed_;
  batchFailed_ = false;
  if (failed) {
    backend_->RollbackBatch();
    // The scope that failed is gone (a caught exception or a cancelled inner batch): say it.
    if (!failedHere) Log::PrintWarning("save: a batch was rolled back because a part of it failed");
    return;
  }
  try {
    backend_->CommitBatch();
  } catch (const SaveError& e) {
    // Undoes the writes and ends the backend's batch before the error is reported.
    backend_->RollbackBatch();
    // Never throw into a destructor that runs while another exception unwinds.
    if (std::uncaught_exceptions() > 0) {
      Log::PrintWarning(e.what());
      return;
    }
    throw;
  }
}

SaveStore::Batch::Batch(SaveStore& store) : store_(store), uncaught_(std::uncaught_exceptions()) {
  if (store_.batchDepth_ == 0) {
    // Comes before the depth is raised: if it throws, the depth stays 0 and no destructor runs to
    // lower it.
    store_.backend_->BeginBatch();
    store_.batchFailed_ = false;
  }
  ++store_.batchDepth_;
}

SaveStore::Batch::~Batch() noexcept(false) {
  // Comparing with the count taken at construction tells a new exception from an older one. A
  // batch opened during cleanup with 1 exception in flight still commits at 1, but rolls back at
  // 2.
  store_.EndBatch(cancelled_ || std::uncaught_exceptions() > uncaught_);
}

void SaveStore::Batch::Cancel() { cancelled_ = true; }

}  // namespace engine
