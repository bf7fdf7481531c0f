// A whole profile load on a save file whose wallet rows no longer read.
#include <gtest/gtest.h>

#include <string>

#include "engine/save/SaveTestSupport.h"
#include "ProfileTestSupport.h"
#include "engine/platform/Log.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"

namespace {

using engine::save_test::RawDb;
using engine::save_test::TempDir;

TEST(CorruptSaveTest, BrokenRubiesStartAtTheDefaultAndTheirTextOutlivesTheNextSave) {
  TempDir dir;
  {
    auto store = engine::SaveStore::OpenFile(dir.Path());
    store->Save("player-gems", 30);
    RawDb raw(dir.File("save.db"));
    raw.PutRow("player-rubies", "string", "642");  // saved by another build as another type
    raw.PutRow("player-cores", "int", "1e");       // half-written by hand
  }

  ProfileStart start;
  start.engine.SetSaveStore(engine::SaveStore::OpenFile(dir.Path()));
  start.OpenLoadScene();
  PlayerCurrencyManager& wallet = *PlayerManager::instance->playerCurrencyManager.Get();
  EXPECT_EQ(wallet.rubies, 0);
  EXPECT_EQ(wallet.cores, 5);
  EXPECT_EQ(wallet.gems, 30);

  int warnings = 0;
  for (const engine::Log::Line& line : start.engine.log().Lines()) {
    if (line.level != engine::Log::Level::Warning) continue;
    ++warnings;
    const bool named = line.text.find("'player-rubies'") != std::string::npos ||
                       line.text.find("'player-cores'") != std::string::npos;
    EXPECT_TRUE(named) << line.text;
  }
  EXPECT_EQ(warnings, 2);

  // The run pays rubies; the new total overwrites the row, the player's 642 waits in the side table.
  wallet.OnRubiesRewarded(engine::Box(int32_t{290}));
  RawDb raw(dir.File("save.db"));
  EXPECT_EQ(raw.Text("SELECT value FROM kv WHERE key = 'player-rubies'"), "290");
  EXPECT_EQ(raw.Text("SELECT type || ' ' || value FROM kv_set_aside WHERE key = 'player-rubies'"), "string 642");
  EXPECT_EQ(raw.Text("SELECT type || ' ' || value FROM kv_set_aside WHERE key = 'player-cores'"), "int 1e");
  EXPECT_EQ(raw.Text("SELECT count(*) FROM kv_set_aside"), "2");
}

}  // namespace
