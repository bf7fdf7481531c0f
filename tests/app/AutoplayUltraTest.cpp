/*
 * Plays one autoplay visit to the ultra screen for a player with a given number of cores and
 * checks what was bought. VisitWith starts a game from stored rows, steps it to the home scene,
 * lets AutoplayUltra spend, and holds the visit's own report against the wallet, the save and the
 * upgrade records. The Outcome it returns is plain copied data, so two visits can be compared
 * after their games are gone.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "AutoplayUltra.h"
#include "engine/save/MemorySaveBackend.h"
#include "engine/ui/UIDriver.h"
#include "hud/GameTestStart.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "progression/PlayerUpgradesManager.h"
#include "ultra/UltraUnlockPrices.h"

namespace {

struct Outcome {
  AutoplayUltra::Visit visit;
  std::string error;
  int32_t cores = 0;
  std::map<std::string, std::string> ultraRows;  // the stored unlocks and levels
};

// One visit from the home screen of a player holding `cores`, over the shipped weapons.
Outcome VisitWith(int32_t cores) {
  GameTestStart game({{"total-runs", {"int", "2"}},
                      {"highest-stage-reached", {"list<int>", "[40,0,0,0,0]"}},
                      {"has-claimed-free-gems", {"bool", "true"}},
                      {"player-seed", {"int", "777777"}},
                      {"player-cores", {"int", std::to_string(cores)}}});
  game.engine.LoadSceneNow("LoadScene");
  EXPECT_TRUE(game.StepUntilScene("HomeScene"));
  game.engine.Step();
  AutoplayUltra ultra(game.engine);
  Outcome out;
  out.visit = ultra.SpendInUltra();
  out.error = ultra.TakeError();
  const PlayerCurrencyManager& wallet = *PlayerManager::instance->playerCurrencyManager.Get();
  out.cores = wallet.cores;
  EXPECT_EQ(out.visit.coresSpent, cores - wallet.cores);
  // The default of -1 can match no real balance, so a row that was never stored fails here too.
  EXPECT_EQ(game.engine.save().Load("player-cores", -1), wallet.cores);

  // It spent as far as the cores go: neither the next unlock nor any next level is affordable.
  const PlayerUpgradesManager& upgrades = *PlayerUpgradesManager::OfProfile();
  EXPECT_EQ(static_cast<int>(upgrades.unlockedUltraData.size()), out.visit.unlocked);
  // With no further price to read, value_or(0) gives 0 and the check fails, so the cores passed in
  // must run out before the unlocks do.
  EXPECT_GT(UltraUnlockPrice(out.visit.unlocked).value_or(0), wallet.cores);
  int levels = 0;
  for (const auto& [id, record] : upgrades.unlockedUltraData)
    for (int i = 0; i < 3; ++i) {
      // A stat starts at level 1, so levels 3, 1 and 2 count as 2 + 0 + 1 = 3 bought.
      levels += record->upgradeLevels[static_cast<size_t>(i)] - 1;
      EXPECT_GT(record->GetCoreCost(i), wallet.cores) << id << " stat " << i;
    }
  EXPECT_EQ(levels, out.visit.levels);
  EXPECT_FALSE(engine::ui::UIDriver(game.engine).IsShown("HomeCanvas/Sections/UltraScreen")) << "back at home";
  // The cast is unchecked: this relies on the test engine saving to a MemorySaveBackend.
  for (const auto& [key, row] : static_cast<engine::MemorySaveBackend&>(game.engine.save().Backend()).Rows())
    if (key.find("ULTRA") != std::string::npos || key == "unlocked-ultra-weapons") out.ultraRows[key] = row.value;
  return out;
}

TEST(AutoplayUltraTest, UnlocksThenLevelsThroughTheScreenAsFarAsTheCoresGoTheSameWayEachTime) {
  const Outcome first = VisitWith(200);
  EXPECT_EQ(first.error, "");
  // 55 of the 200 cores go on unlocks; the 145 left can only buy levels.
  EXPECT_EQ(first.visit.unlocked, 2) << "5 + 50; the third costs 150";
  EXPECT_GT(first.visit.levels, 0);
  const Outcome again = VisitWith(200);
  EXPECT_EQ(again.visit.levels, first.visit.levels);
  EXPECT_EQ(again.cores, first.cores);
  EXPECT_EQ(again.ultraRows, first.ultraRows);

  const Outcome poor = VisitWith(4);
  EXPECT_EQ(poor.error, "");
  EXPECT_EQ(poor.visit.unlocked + poor.visit.levels + poor.visit.coresSpent, 0);
  EXPECT_TRUE(poor.ultraRows.empty());
}

}  // namespace
