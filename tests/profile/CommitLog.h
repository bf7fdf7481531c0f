/*
 * Passes each call on to the in-memory rows and notes which keys were written together, so that a
 * test can see how saves are grouped. Written keys gather in current_ and move to commits when the
 * commit ends. Reads, erases and set-asides leave no entry.
 */
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/save/MemorySaveBackend.h"
#include "engine/save/SaveStore.h"

// Counts the commits of the save and the keys each wrote, over the in-memory rows.
class CommitLog final : public engine::SaveBackend {
 public:
  explicit CommitLog(engine::MemorySaveBackend& rows) : rows_(rows) {}
  std::optional<Row> Read(std::string_view key) override { return rows_.Read(key); }
  bool Exists(std::string_view key) override { return rows_.Exists(key); }
  void Write(std::string_view key, const Row& row) override {
    rows_.Write(key, row);
    current_.emplace_back(key);
    // Outside a batch each write is a commit of its own. Writing a, then b and c in a batch, gives
    // {a} and {b, c}.
    if (!inBatch_) EndCommit();
  }
  void Erase(std::string_view key) override { rows_.Erase(key); }
  void SetAside(std::string_view key) override { rows_.SetAside(key); }
  void BeginBatch() override {
    inBatch_ = true;
    rows_.BeginBatch();
  }
  void CommitBatch() override {
    rows_.CommitBatch();
    inBatch_ = false;
    EndCommit();
  }
  void RollbackBatch() override {
    rows_.RollbackBatch();
    inBatch_ = false;
    // Keys that were rolled back must not turn up in the next commit.
    current_.clear();
  }
  std::vector<std::vector<std::string>> commits;

 private:
  void EndCommit() {
    // A batch that wrote nothing adds no entry.
    if (!current_.empty()) commits.push_back(current_);
    current_.clear();
  }
  // Only referenced, so the rows must outlive this object.
  engine::MemorySaveBackend& rows_;
  std::vector<std::string> current_;
  bool inBatch_ = false;
};
