/*
 * Applies writes and erases straight to the row map, so reads inside an open batch already see
 * them. Before each change, Remember notes in the undo map what the key held. Rollback puts those
 * values back, while commit only drops them.
 */
#include "engine/save/MemorySaveBackend.h"

namespace engine {

std::optional<SaveBackend::Row> MemorySaveBackend::Read(std::string_view key) {
  auto it = rows_.find(key);
  if (it == rows_.end()) return std::nullopt;
  return it->second;
}

bool MemorySaveBackend::Exists(std::string_view key) { return rows_.find(key) != rows_.end(); }

void MemorySaveBackend::Fail(std::string_view key) {
  throw SaveError("save: could not write key '" + std::string(key) + "': refused by the test hook");
}

// The first touch in a batch is the one that counts: a row holding 1, written as 2 and then 3,
// keeps 1 as its undo value.
void MemorySaveBackend::Remember(std::string_view key) {
  if (!inBatch_ || undo_.find(key) != undo_.end()) return;
  auto it = rows_.find(key);
  undo_.emplace(std::string(key), it == rows_.end() ? std::nullopt : std::optional<Row>(it->second));
}

void MemorySaveBackend::Write(std::string_view key, const Row& row) {
  // The hook runs before anything changes, so a refused write leaves the row and the undo map as
  // they were.
  if (failWrite && failWrite(key)) Fail(key);
  Remember(key);
  rows_.insert_or_assign(std::string(key), row);
}

void MemorySaveBackend::Erase(std::string_view key) {
  if (failWrite && failWrite(key)) Fail(key);
  Remember(key);
  if (auto it = rows_.find(key); it != rows_.end()) rows_.erase(it);
}

void MemorySaveBackend::BeginBatch() {
  if (inBatch_) throw SaveError("save: a batch is already open");
  inBatch_ = true;
  undo_.clear();
}

void MemorySaveBackend::CommitBatch() {
  inBatch_ = false;
  undo_.clear();
}

void MemorySaveBackend::RollbackBatch() {
  for (auto& [key, before] : undo_) {
    if (before)
      rows_.insert_or_assign(key, *before);
    else
      rows_.erase(key);
  }
  inBatch_ = false;
  undo_.clear();
}

void MemorySaveBackend::SetAside(std::string_view key) {
  auto it = rows_.find(key);
  if (it == rows_.end()) return;
  // The same key with a different type or value is kept as a further entry.
  for (const SetAsideRow& kept : setAside_)
    if (kept.key == key && kept.row.type == it->second.type && kept.row.value == it->second.value) return;
  setAside_.push_back({std::string(key), it->second});
}

}  // namespace engine
