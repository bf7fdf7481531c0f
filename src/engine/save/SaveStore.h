#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/save/SaveCodec.h"

namespace engine {

// Where saved values live. One row per key: (key, type name, value as JSON text).
class SaveBackend {
 public:
  virtual ~SaveBackend() = default;
  struct Row {
    std::string type;
    std::string value;
  };
  virtual std::optional<Row> Read(std::string_view key) = 0;
  virtual void Write(std::string_view key, const Row& row) = 0;  // throws SaveError on failure
  virtual void Erase(std::string_view key) = 0;
  virtual bool Exists(std::string_view key) = 0;
  // Atomic batches: every write between Begin and Commit lands, or none does.
  virtual void BeginBatch() = 0;
  virtual void CommitBatch() = 0;
  virtual void RollbackBatch() = 0;
};

struct SaveError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The key-value save store: typed save and load-with-default by string key.
//   Save(key, value)      written at once (inside a batch: when the batch commits)
//   Load(key, default)    the stored value, or the default when the key is missing, corrupt or of
//                         another type; the default is not written back
//   KeyExists(key)
// A value's type and encoding come from SaveCodec<T> (SaveCodec.h).
class SaveStore {
 public:
  explicit SaveStore(std::unique_ptr<SaveBackend> backend);
  // The SQLite file store ("save.db" in the folder, created if missing).
  static std::unique_ptr<SaveStore> OpenFile(const std::string& folder);
  static std::unique_ptr<SaveStore> InMemory();

  template <class T>
  void Save(std::string_view key, const T& value) {
    WriteRaw(key, SaveCodec<T>::TypeName(), SaveCodec<T>::Encode(value).dump());
  }
  template <class T>
  T Load(std::string_view key, const T& defaultValue) {
    auto row = backend_->Read(key);
    if (!row || row->type != SaveCodec<T>::TypeName()) return defaultValue;
    try {
      auto json = nlohmann::ordered_json::parse(row->value);
      T out = defaultValue;
      if (SaveCodec<T>::Decode(json, out)) return out;
    } catch (const std::exception&) {
    }
    return defaultValue;
  }
  bool KeyExists(std::string_view key) { return backend_->Exists(key); }
  void DeleteKey(std::string_view key) { backend_->Erase(key); }

  // Groups the writes of one action into one atomic write. Nests: only the outermost commits.
  class Batch {
   public:
    explicit Batch(SaveStore& store);
    ~Batch();  // commits, unless Cancel was called or an exception is unwinding
    void Cancel();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    SaveStore& store_;
    bool cancelled_ = false;
    int uncaught_;
  };

  SaveBackend& Backend() { return *backend_; }

 private:
  void WriteRaw(std::string_view key, std::string_view type, const std::string& value);
  std::unique_ptr<SaveBackend> backend_;
  int batchDepth_ = 0;
  bool batchFailed_ = false;
};

}  // namespace engine
