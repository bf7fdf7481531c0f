#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/save/SaveStore.h"

namespace engine {

// Keeps the rows in memory, with the same batch rules as the file store. For tests.
class MemorySaveBackend final : public SaveBackend {
 public:
  std::optional<Row> Read(std::string_view key) override;
  bool Exists(std::string_view key) override;
  void Write(std::string_view key, const Row& row) override;
  void Erase(std::string_view key) override;
  void BeginBatch() override;
  void CommitBatch() override;
  void RollbackBatch() override;
  void SetAside(std::string_view key) override;

  // Test hook: when it returns true for a key, writing or erasing that key fails with SaveError.
  std::function<bool(std::string_view key)> failWrite;
  // Direct access to the rows, e.g. to plant a corrupt one.
  std::map<std::string, Row, std::less<>>& Rows() { return rows_; }
  // The rows set aside, oldest first (kept even when a batch rolls back).
  struct SetAsideRow {
    std::string key;
    Row row;
  };
  const std::vector<SetAsideRow>& SetAsideRows() const { return setAside_; }

 private:
  void Fail(std::string_view key);
  void Remember(std::string_view key);

  std::map<std::string, Row, std::less<>> rows_;
  bool inBatch_ = false;
  // The value each key had before the batch first touched it (nullopt: it was missing).
  std::map<std::string, std::optional<Row>, std::less<>> undo_;
  std::vector<SetAsideRow> setAside_;
};

}  // namespace engine
