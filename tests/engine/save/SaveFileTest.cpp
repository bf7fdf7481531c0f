// What only the SQLite file store does: the file itself, foreign files, and a writer killed mid-write.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/save/SaveStore.h"
#include "SaveTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using save_test::RawDb;
using save_test::TempDir;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

TEST(SaveFileTest, CreatesTheFolderAndOneKvTableInWalMode) {
  TempDir dir;
  const std::string folder = dir.File("nested/save folder");
  auto store = SaveStore::OpenFile(folder);
  store->Save("player-gems", 25);

  const std::string path = (fs::path(folder) / "save.db").string();
  ASSERT_TRUE(fs::exists(path));
  RawDb raw(path);
  EXPECT_EQ(raw.Text("SELECT sql FROM sqlite_master WHERE name = 'kv'"),
            "CREATE TABLE kv(key TEXT PRIMARY KEY, type TEXT NOT NULL, value TEXT NOT NULL)");
  EXPECT_EQ(raw.Text("PRAGMA journal_mode"), "wal");
  // Write-through: committed the moment Save returns, visible to anyone reading the file.
  EXPECT_EQ(raw.Text("SELECT type || ' ' || value FROM kv WHERE key = 'player-gems'"), "int 25");
}

TEST(SaveFileTest, BatchIsInvisibleToOtherReadersUntilTheOutermostCommits) {
  TempDir dir;
  auto store = SaveStore::OpenFile(dir.Path());
  RawDb raw(dir.File("save.db"));
  {
    SaveStore::Batch outer(*store);
    {
      SaveStore::Batch inner(*store);
      store->Save("a", 1);
    }
    store->Save("b", 1);
    EXPECT_EQ(raw.Text("SELECT count(*) FROM kv"), "0");
  }
  EXPECT_EQ(raw.Text("SELECT count(*) FROM kv"), "2");
}

TEST(SaveFileTest, UnreadableRowsFallBackWithOneWarningAndAreSetAsideBeforeTheNextWrite) {
  TempDir dir;
  Engine engine;  // to catch the warnings
  auto store = SaveStore::OpenFile(dir.Path());
  store->Save("good", 12);
  {
    RawDb raw(dir.File("save.db"));
    raw.PutRow("player-rubies", "int", "642x");     // not JSON
    raw.PutRow("player-gems", "string", "\"642\"");  // another type
    raw.PutRow("blob", "string", std::string("\x00\xFF\x01", 3), /*asBlob=*/true);
    raw.PutRow("list", "list<int>", "[1, \"two\"]");  // JSON of the wrong shape
  }
  EXPECT_EQ(store->Load("player-rubies", 4), 4);
  EXPECT_EQ(store->Load("player-gems", 5), 5);
  EXPECT_EQ(store->Load("blob", "d"), "d");
  EXPECT_EQ(store->Load("list", std::vector<int>{7}), std::vector<int>{7});
  EXPECT_EQ(store->Load("good", 0), 12);
  EXPECT_EQ(store->Load("missing", 3), 3);

  // One warning per unreadable key, naming it; good and missing keys say nothing.
  ASSERT_EQ(engine.log().Lines().size(), 4u);
  const char* keys[] = {"'player-rubies'", "'player-gems'", "'blob'", "'list'"};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(engine.log().Lines()[i].level, Log::Level::Warning);
    EXPECT_NE(engine.log().Lines()[i].text.find(keys[i]), std::string::npos) << engine.log().Lines()[i].text;
  }
  EXPECT_TRUE(engine.log().Contains("player-gems' is stored as string, not int"));

  // The game now writes fresh values; the raw ones stay in the side table, exactly as they were.
  store->Save("player-rubies", 290);
  store->Save("player-gems", 0);
  EXPECT_EQ(store->Load("player-rubies", 4), 290);
  EXPECT_EQ(store->Load("player-rubies", 4), 290);
  RawDb raw(dir.File("save.db"));
  EXPECT_EQ(raw.Text("SELECT count(*) FROM kv_set_aside"), "4");
  EXPECT_EQ(raw.Text("SELECT type || ' ' || value FROM kv_set_aside WHERE key = 'player-rubies'"), "int 642x");
  EXPECT_EQ(raw.Text("SELECT type || ' ' || value FROM kv_set_aside WHERE key = 'player-gems'"), "string \"642\"");
  EXPECT_EQ(raw.Text("SELECT typeof(value) || ' ' || hex(value) FROM kv_set_aside WHERE key = 'blob'"),
            "blob 00FF01");
  EXPECT_FALSE(raw.Text("SELECT at FROM kv_set_aside WHERE key = 'list'").empty());

  // Read again while still broken, a row is kept once; broken again later, the new text is kept too.
  EXPECT_EQ(store->Load("list", std::vector<int>{}), std::vector<int>{});
  EXPECT_EQ(raw.Text("SELECT count(*) FROM kv_set_aside WHERE key = 'list'"), "1");
  raw.PutRow("player-rubies", "int", "{");
  EXPECT_EQ(store->Load("player-rubies", 4), 4);
  EXPECT_EQ(raw.Text("SELECT count(*) FROM kv_set_aside WHERE key = 'player-rubies'"), "2");
  EXPECT_TRUE(store->KeyExists("list"));
}

TEST(SaveFileTest, ForeignFileIsMovedAsideAndAFreshStoreStarts) {
  TempDir dir;
  const std::string text(3000, 'x');
  WriteFile(dir.File("save.db"), "not a database\n" + text);
  {
    Engine engine;  // only to catch the warning
    auto store = SaveStore::OpenFile(dir.Path());
    EXPECT_FALSE(store->KeyExists("player-gems"));
    store->Save("player-gems", 3);
    EXPECT_EQ(store->Load("player-gems", 0), 3);
    ASSERT_EQ(engine.log().Lines().size(), 1u);
    EXPECT_EQ(engine.log().Lines()[0].level, Log::Level::Warning);
    EXPECT_TRUE(engine.log().Contains("save.db.corrupt-1")) << engine.log().Lines()[0].text;
  }
  EXPECT_EQ(ReadFile(dir.File("save.db.corrupt-1")), "not a database\n" + text);

  // A real database of another shape is foreign too; earlier set-aside files are kept.
  fs::remove(dir.File("save.db"));
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dir.File("save.db").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE kv(a, b); INSERT INTO kv VALUES(1, 2)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  {
    auto store = SaveStore::OpenFile(dir.Path());
    store->Save("player-gems", 4);
  }
  EXPECT_TRUE(fs::exists(dir.File("save.db.corrupt-2")));
  EXPECT_EQ(ReadFile(dir.File("save.db.corrupt-1")), "not a database\n" + text);
  auto store = SaveStore::OpenFile(dir.Path());
  EXPECT_EQ(store->Load("player-gems", 0), 4);
  EXPECT_FALSE(fs::exists(dir.File("save.db.corrupt-3"))) << "a good save is never moved aside";
}

// Enough saves for the checkpoint thread to copy the WAL back while the writes go on: nothing is
// lost or damaged, whether the store is closed mid-checkpoint or a reader watches meanwhile.
TEST(SaveFileTest, SavesKeepLandingWhileCheckpointsRunBesideThem) {
  TempDir dir;
  constexpr int kKeys = 400;
  constexpr int kRounds = 12;  // well past one checkpoint's worth of WAL pages
  {
    auto store = SaveStore::OpenFile(dir.Path());
    RawDb reader(dir.File("save.db"));
    for (int round = 0; round < kRounds; ++round) {
      {
        SaveStore::Batch batch(*store);
        for (int k = 0; k < kKeys; k += 2) store->Save("key-" + std::to_string(k), round);
      }
      for (int k = 1; k < kKeys; k += 2) store->Save("key-" + std::to_string(k), round);
      EXPECT_EQ(reader.Text("SELECT count(*) FROM kv WHERE value = '" + std::to_string(round) + "'"),
                std::to_string(kKeys));
    }
  }
  RawDb raw(dir.File("save.db"));
  EXPECT_EQ(raw.Text("PRAGMA integrity_check"), "ok");
  auto store = SaveStore::OpenFile(dir.Path());
  for (int k = 0; k < kKeys; ++k) EXPECT_EQ(store->Load("key-" + std::to_string(k), -1), kRounds - 1) << k;
}

TEST(SaveFileTest, FolderThatCannotBeCreatedThrows) {
  TempDir dir;
  WriteFile(dir.File("plain-file"), "x");
  EXPECT_THROW(SaveStore::OpenFile(dir.File("plain-file/sub")), SaveError);
}

// A child writes batches in a loop and reports each commit through a pipe; the parent kills it with
// SIGKILL after some reports, at whatever point it has reached, then checks the file.
TEST(SaveFileTest, WriterKilledMidWriteLeavesAWholeStoreAndWholeBatches) {
  TempDir dir;
  constexpr int kPairs = 8;
  constexpr int kRounds = 4;
  constexpr int kBatchesPerRound = 40;
  int committed = 0;  // batches the children reported as committed, over all rounds

  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      try {
        auto store = SaveStore::OpenFile(dir.Path());
        int counter = store->Load("counter", 0);
        for (;;) {
          ++counter;
          {
            SaveStore::Batch batch(*store);
            for (int k = 0; k < kPairs; ++k) store->Save("a_" + std::to_string(k), counter);
            store->Save("counter", counter);
            for (int k = 0; k < kPairs; ++k) store->Save("b_" + std::to_string(k), counter);
          }
          store->Save("write-through", counter);
          const char done = 1;
          if (write(fds[1], &done, 1) != 1) _exit(3);
        }
      } catch (...) {
        _exit(2);
      }
    }
    close(fds[1]);
    int reports = 0;
    char byte;
    while (reports < kBatchesPerRound && read(fds[0], &byte, 1) == 1) ++reports;
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    close(fds[0]);
    ASSERT_EQ(reports, kBatchesPerRound) << "the writer stopped early, status " << status;
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    committed += reports;

    {
      RawDb raw(dir.File("save.db"));
      EXPECT_EQ(raw.Text("PRAGMA integrity_check"), "ok");
    }
    auto store = SaveStore::OpenFile(dir.Path());
    const int counter = store->Load("counter", -1);
    EXPECT_GE(counter, committed) << "a reported commit was lost";
    for (int k = 0; k < kPairs; ++k) {
      EXPECT_EQ(store->Load("a_" + std::to_string(k), -1), counter) << k;
      EXPECT_EQ(store->Load("b_" + std::to_string(k), -1), counter) << k;
    }
    const int writeThrough = store->Load("write-through", -1);
    EXPECT_TRUE(writeThrough == counter || writeThrough == counter - 1) << writeThrough << " vs " << counter;
    committed = counter;
  }
}

}  // namespace
}  // namespace engine
