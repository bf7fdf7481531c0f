#pragma once
// A SQLite file layer over the default one that keeps, for each file, its content as of its last
// sync: what a power cut would leave on the disk. Writes go to the real files as usual.
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>

namespace engine::save_test {

class PowerCutVfs {
 public:
  static constexpr const char* kName = "stagefront-power-cut";

  // Registered with SQLite on first use, never as the default.
  static PowerCutVfs& Instance() {
    static PowerCutVfs vfs;
    return vfs;
  }

  // Writes the last synced content of every file of `sourceFolder` into `copyFolder`, under the same
  // names: the folder as it would be found after a power cut. A file never synced is left out.
  void WriteCutCopy(const std::string& sourceFolder, const std::string& copyFolder) {
    std::lock_guard lock(mutex_);
    std::filesystem::create_directories(copyFolder);
    const std::filesystem::path source = std::filesystem::weakly_canonical(sourceFolder);
    for (const auto& [path, content] : synced_) {
      const std::filesystem::path file(path);
      if (std::filesystem::weakly_canonical(file.parent_path()) != source) continue;
      std::ofstream out(std::filesystem::path(copyFolder) / file.filename(), std::ios::binary);
      out.write(content.data(), static_cast<std::streamsize>(content.size()));
    }
  }

  // How many syncs reached files whose name ends with `suffix` ("-wal": the journal).
  int Syncs(const std::string& suffix) {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& [path, count] : syncs_)
      if (path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
        n += count;
    return n;
  }

 private:
  struct File {
    sqlite3_file base;
    sqlite3_file* real;
    const char* path;  // valid until xClose
  };

  PowerCutVfs() {
    root_ = sqlite3_vfs_find(nullptr);
    vfs_ = *root_;
    vfs_.zName = kName;
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + root_->szOsFile;
    vfs_.pAppData = this;
    vfs_.xOpen = &Open;
    // A deleted file (a finished rollback journal) is gone after the cut too.
    vfs_.xDelete = [](sqlite3_vfs* vfs, const char* name, int syncDir) {
      auto* self = static_cast<PowerCutVfs*>(vfs->pAppData);
      const int rc = self->root_->xDelete(self->root_, name, syncDir);
      std::lock_guard lock(self->mutex_);
      self->synced_.erase(name);
      return rc;
    };
    methods_ = sqlite3_io_methods{};
    methods_.iVersion = 3;
    methods_.xClose = [](sqlite3_file* f) {
      sqlite3_file* real = Real(f);
      const int rc = real->pMethods->xClose(real);
      f->pMethods = nullptr;
      return rc;
    };
    methods_.xRead = [](sqlite3_file* f, void* p, int n, sqlite3_int64 at) {
      return Real(f)->pMethods->xRead(Real(f), p, n, at);
    };
    methods_.xWrite = [](sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
      return Real(f)->pMethods->xWrite(Real(f), p, n, at);
    };
    methods_.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
      return Real(f)->pMethods->xTruncate(Real(f), size);
    };
    methods_.xSync = [](sqlite3_file* f, int flags) {
      const int rc = Real(f)->pMethods->xSync(Real(f), flags);
      if (rc == SQLITE_OK) Instance().Synced(reinterpret_cast<File*>(f));
      return rc;
    };
    methods_.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
      return Real(f)->pMethods->xFileSize(Real(f), size);
    };
    methods_.xLock = [](sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); };
    methods_.xUnlock = [](sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); };
    methods_.xCheckReservedLock = [](sqlite3_file* f, int* out) {
      return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
    };
    methods_.xFileControl = [](sqlite3_file* f, int op, void* arg) {
      return Real(f)->pMethods->xFileControl(Real(f), op, arg);
    };
    methods_.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
    methods_.xDeviceCharacteristics = [](sqlite3_file* f) {
      return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
    };
    methods_.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
      return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
    };
    methods_.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
      return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
    };
    methods_.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
    methods_.xShmUnmap = [](sqlite3_file* f, int deleteFlag) {
      return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
    };
    // No memory-mapped reads: every read goes through xRead.
    methods_.xFetch = [](sqlite3_file*, sqlite3_int64, int, void** out) {
      *out = nullptr;
      return SQLITE_OK;
    };
    methods_.xUnfetch = [](sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; };
    sqlite3_vfs_register(&vfs_, 0);
  }

  static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* self = static_cast<PowerCutVfs*>(vfs->pAppData);
    auto* f = reinterpret_cast<File*>(file);
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    f->path = name ? name : "";
    const int rc = self->root_->xOpen(self->root_, name, f->real, flags, outFlags);
    f->base.pMethods = f->real->pMethods ? &self->methods_ : nullptr;
    return rc;
  }

  void Synced(File* f) {
    std::string content;
    sqlite3_int64 size = 0;
    if (f->real->pMethods->xFileSize(f->real, &size) == SQLITE_OK && size > 0) {
      content.resize(static_cast<size_t>(size));
      f->real->pMethods->xRead(f->real, content.data(), static_cast<int>(size), 0);
    }
    std::lock_guard lock(mutex_);
    synced_[f->path] = std::move(content);
    ++syncs_[f->path];
  }

  sqlite3_vfs* root_ = nullptr;
  sqlite3_vfs vfs_{};
  sqlite3_io_methods methods_{};
  std::mutex mutex_;
  std::map<std::string, std::string> synced_;
  std::map<std::string, int> syncs_;
};

}  // namespace engine::save_test
