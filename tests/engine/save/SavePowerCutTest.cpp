// What a power cut leaves of the SQLite file store: the files as of their last sync.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/save/SaveStore.h"
#include "engine/save/SqliteSaveBackend.h"
#include "PowerCutVfs.h"
#include "SaveTestSupport.h"

namespace engine {
namespace {

using save_test::PowerCutVfs;
using save_test::TempDir;

std::unique_ptr<SaveStore> OpenOverPowerCutVfs(const std::string& folder, bool durableBatches) {
  PowerCutVfs::Instance();  // registers the file layer
  SqliteSaveBackend::OpenResult result;
  std::string error;
  auto backend = SqliteSaveBackend::Open(folder + "/" + SaveStore::kFileName, result, error,
                                         {.durableBatches = durableBatches, .vfs = PowerCutVfs::kName});
  if (result != SqliteSaveBackend::OpenResult::Ok) ADD_FAILURE() << error;
  return std::make_unique<SaveStore>(std::move(backend));
}

// A purchase the player saw complete, and every save before it, survive a power cut; single saves
// after it may be lost but leave the file whole. Single saves themselves never sync.
TEST(SavePowerCutTest, ABatchAndEverySaveBeforeItSurviveACut) {
  TempDir dir;
  TempDir cut;
  {
    auto store = OpenOverPowerCutVfs(dir.Path(), true);
    const int walSyncsAtOpen = PowerCutVfs::Instance().Syncs("-wal");
    store->Save("music-on", false);
    store->Save("quest-progress", 3);
    EXPECT_EQ(PowerCutVfs::Instance().Syncs("-wal"), walSyncsAtOpen) << "single saves stay unsynced";
    {
      SaveStore::Batch batch(*store);
      store->Save("player-gems", 400);
      store->Save("market-item-bought", true);
    }
    EXPECT_EQ(PowerCutVfs::Instance().Syncs("-wal"), walSyncsAtOpen + 1) << "the batch's commit syncs once";
    store->Save("quest-progress", 4);
    store->Save("player-rubies", 12);
    EXPECT_EQ(PowerCutVfs::Instance().Syncs("-wal"), walSyncsAtOpen + 1) << "the level falls back after the batch";
    PowerCutVfs::Instance().WriteCutCopy(dir.Path(), cut.Path());
  }
  auto after = SaveStore::OpenFile(cut.Path());
  EXPECT_EQ(after->Load("player-gems", 1000), 400);
  EXPECT_TRUE(after->Load("market-item-bought", false));
  EXPECT_FALSE(after->Load("music-on", true));
  const int progress = after->Load("quest-progress", -1);
  EXPECT_TRUE(progress == 3 || progress == 4) << progress;  // one exact earlier state or the last
}

// Without durable batches (the store as it was) the same purchase is gone after the cut: the test
// above would fail there.
TEST(SavePowerCutTest, UnsyncedBatchesAreLostByACut) {
  TempDir dir;
  TempDir cut;
  {
    auto store = OpenOverPowerCutVfs(dir.Path(), false);
    {
      SaveStore::Batch batch(*store);
      store->Save("player-gems", 400);
    }
    PowerCutVfs::Instance().WriteCutCopy(dir.Path(), cut.Path());
  }
  EXPECT_EQ(SaveStore::OpenFile(cut.Path())->Load("player-gems", 1000), 1000);
}

}  // namespace
}  // namespace engine
