#pragma once
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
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
  // Reads never throw: an unreadable row reads as missing.
  virtual std::optional<Row> Read(std::string_view key) = 0;
  virtual bool Exists(std::string_view key) = 0;
  // Writes throw SaveError on failure.
  virtual void Write(std::string_view key, const Row& row) = 0;
  virtual void Erase(std::string_view key) = 0;
  // Atomic batches: every write between Begin and Commit lands, or none does. Begin and Commit throw
  // SaveError on failure; Rollback is best effort. Batches do not nest at this level.
  virtual void BeginBatch() = 0;
  virtual void CommitBatch() = 0;
  virtual void RollbackBatch() = 0;
  // Copies the row now stored under the key, exactly as it is, to a side table the game never reads
  // (key, type, value, when), so a value that no longer reads can be recovered by hand after the
  // game has written a fresh one. The same row is kept once. Best effort: never throws.
  virtual void SetAside(std::string_view key) = 0;
  // Asks for the journal to be copied back into the file soon, off the saving thread (a run's end is
  // a quiet moment for it). Best effort: never throws; stores without a journal ignore it.
  virtual void RequestCheckpoint() {}
};

struct SaveError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The key-value save store: typed save and load-with-default by string key.
//   Save(key, value)      written at once (inside a batch: when the batch commits)
//   Load(key, default)    the stored value, or the default when the key is missing, corrupt or of
//                         another type; the default is not written back. A corrupt or mistyped
//                         row is set aside first (SaveBackend::SetAside) with one warning naming
//                         the key, so the write that follows does not destroy it
//   LoadValid(key, default, valid, expected)
//                         as Load, and a stored value that `valid` refuses is treated the same way
//                         (set aside, one warning saying what was expected, the default)
//   LoadInRange(key, default, lowest, highest)   LoadValid for a value within lowest..highest
//   KeyExists(key)
//   SetAsidePartlyRefused(key, expected)   the same for a value kept only in part
// A key warns once until it is written or deleted, however often it is read.
// A value's type and encoding come from SaveCodec<T> (SaveCodec.h).
// Not thread-safe: use one store from one thread.
class SaveStore {
 public:
  static constexpr const char* kFileName = "save.db";

  explicit SaveStore(std::unique_ptr<SaveBackend> backend);
  ~SaveStore();
  // The SQLite file store ("save.db" in the folder, created if missing). A file there that is not a
  // database is moved aside to "save.db.corrupt-<n>" and a fresh store is started. Throws SaveError
  // when the store cannot be opened at all.
  static std::unique_ptr<SaveStore> OpenFile(const std::string& folder);
  static std::unique_ptr<SaveStore> InMemory();

  // Throws SaveError when the write fails (inside a batch the whole batch is then rolled back).
  template <class T>
  void Save(std::string_view key, const T& value) {
    std::string text;
    try {
      if constexpr (TextEncodable<T>)
        SaveCodec<T>::EncodeText(value, text);
      else
        text = SaveCodec<T>::Encode(value).dump();
    } catch (const nlohmann::ordered_json::exception&) {
      FailEncode(key);  // e.g. a string that is not UTF-8
    }
    WriteRaw(key, SaveCodec<T>::TypeName(), text);
  }
  void Save(std::string_view key, const char* value) { Save(key, std::string(value)); }
  template <class T>
  T Load(std::string_view key, const T& defaultValue) {
    return LoadValid(key, defaultValue, [](const T&) { return true; }, {});
  }
  template <class T, class Valid>
  T LoadValid(std::string_view key, const T& defaultValue, Valid&& valid, std::string_view expected) {
    auto row = backend_->Read(key);
    if (!row) return defaultValue;
    T out = defaultValue;
    if (DecodeRow(*row, out)) {
      if (valid(static_cast<const T&>(out))) return out;
      Refused(key, *row, expected);
      return defaultValue;
    }
    Unreadable(key, *row, SaveCodec<T>::TypeName());
    return defaultValue;
  }
  template <class T>
  T LoadInRange(std::string_view key, const T& defaultValue, const T& lowest, const T& highest) {
    const std::string expected = "a value from " + SaveCodec<T>::Encode(lowest).dump() + " to " +
                                 SaveCodec<T>::Encode(highest).dump();
    return LoadValid(key, defaultValue, [&](const T& v) { return !(v < lowest) && !(highest < v); }, expected);
  }
  // The stored value if there is one that reads; unlike Load, an unreadable one is left where it is
  // and not reported (for a look before the owner of the key loads it).
  template <class T>
  std::optional<T> Peek(std::string_view key) {
    auto row = backend_->Read(key);
    T out{};
    if (row && DecodeRow(*row, out)) return out;
    return std::nullopt;
  }
  std::string Load(std::string_view key, const char* defaultValue) { return Load(key, std::string(defaultValue)); }
  bool KeyExists(std::string_view key) { return backend_->Exists(key); }
  // For a value that read but was not kept whole (a part of it dropped): its row is set aside with
  // one warning naming the key and saying what was expected.
  void SetAsidePartlyRefused(std::string_view key, std::string_view expected);
  void DeleteKey(std::string_view key);  // a write: throws SaveError on failure, like Save

  // Groups the writes of one action into one atomic write (one SQLite transaction); use it as a local:
  //   { SaveStore::Batch batch(store); store.Save("a", 1); store.Save("b", 2); }  // both or neither
  // Reads inside the batch see its writes. Nested batches join the outermost one, which alone commits.
  // Everything since the outermost batch began is rolled back when any batch in it is cancelled or left
  // by an exception, or when a write in it failed (even if that SaveError was caught); once that has
  // happened, further writes in the batch throw SaveError.
  class Batch {
   public:
    explicit Batch(SaveStore& store);
    // Commits when it closes the outermost batch, unless the batch failed. Throws SaveError when the
    // commit itself fails (after rolling back), but never while an exception is unwinding.
    ~Batch() noexcept(false);
    void Cancel();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    SaveStore& store_;
    bool cancelled_ = false;
    int uncaught_;
  };

  void RequestCheckpoint() { backend_->RequestCheckpoint(); }
  SaveBackend& Backend() { return *backend_; }
  bool InBatch() const { return batchDepth_ > 0; }

 private:
  template <class T>
  static bool DecodeRow(const SaveBackend::Row& row, T& out) {
    if (row.type != SaveCodec<T>::TypeName()) return false;
    try {
      return SaveCodec<T>::Decode(nlohmann::ordered_json::parse(row.value), out);
    } catch (const std::exception&) {
      return false;
    }
  }
  void WriteRaw(std::string_view key, std::string_view type, const std::string& value);
  void Unreadable(std::string_view key, const SaveBackend::Row& row, std::string_view expectedType);
  void Refused(std::string_view key, const SaveBackend::Row& row, std::string_view expected);
  void SetAsideAndWarn(std::string_view key, const SaveBackend::Row& row, const std::string& why,
                       std::string_view instead = "using its default");
  void ForgetWarning(std::string_view key);
  [[noreturn]] void FailEncode(std::string_view key);
  void CheckBatchUsable(std::string_view key);
  void EndBatch(bool failedHere);
  std::unique_ptr<SaveBackend> backend_;
  int batchDepth_ = 0;
  bool batchFailed_ = false;
  std::set<std::string, std::less<>> warned_;  // keys warned about since their last write
};

}  // namespace engine

// The codecs of the built-in types, so including this header is enough to save them.
#include "engine/save/SaveCodecs.h"
