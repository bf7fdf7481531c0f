#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Autoplay.h"
#include "engine/core/Engine.h"
#include "engine/save/SaveStore.h"
#include "game/GameData.h"
#include "home/HomeFixture.h"

namespace {

std::string PlayRuns(int runs, std::vector<int> stages, int bossKeys, int factoryKeys = 2) {
  engine::Engine engine(engine::EngineDef{1.0f / 60.0f, 20260314u, 4});
  engine.save().Save("total-runs", 4);
  engine.save().Save("highest-stage-reached", stages);
  engine.save().Save("dungeon-keys-0", bossKeys);
  engine.save().Save("dungeon-keys-1", factoryKeys);
  engine.save().Save("daily-dungeon-key-check", engine.clock().Now());  // no refill at this launch
  RegisterGameModules(engine);
  LoadGameData(engine);
  std::FILE* out = std::tmpfile();
  if (!out) return "<no tmpfile>";
  AutoplaySettings settings;
  settings.runs = runs;
  Autoplay autoplay(engine, settings, out);
  autoplay.Run();
  std::rewind(out);
  std::string text;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;) text.append(buffer, n);
  std::fclose(out);
  // The wall-clock lines are the only ones that vary.
  for (size_t at; (at = text.find("speed run")) != std::string::npos;) text.erase(at, text.find('\n', at) + 1 - at);
  text += "keys " + std::to_string(engine.save().Load("dungeon-keys-0", -1)) + " " +
          std::to_string(engine.save().Load("dungeon-keys-1", -1)) + "\n";
  return text;
}

// Between runs autoplay enters the first open dungeon with a key through its tile and popup, plays
// the fight out and comes home through the end popup; with no key left it stays home.
TEST(AutoplayDungeonsTest, AKeyInAnOpenDungeonIsSpentOnAFightPlayedToItsEnd) {
  const std::string withKey = PlayRuns(2, {40, 0, 0, 0, 0}, 1);
  EXPECT_NE(withKey.find("dungeon run 1 DUNGEON-BOSS "), std::string::npos) << withKey;
  // The boss's key is gone after the first visit: the second goes to the factory.
  EXPECT_NE(withKey.find("dungeon run 2 DUNGEON-FACTORY "), std::string::npos) << withKey;
  EXPECT_NE(withKey.find("keys 0 1\n"), std::string::npos) << withKey;
  EXPECT_EQ(withKey.find("autoplay:"), std::string::npos) << withKey;
  EXPECT_EQ(withKey, PlayRuns(2, {40, 0, 0, 0, 0}, 1)) << "one seed, one story";

  const std::string spent = PlayRuns(1, {40, 0, 0, 0, 0}, 0, 0);
  EXPECT_EQ(spent.find("dungeon run"), std::string::npos) << spent;
  EXPECT_NE(spent.find("keys 0 0\n"), std::string::npos) << spent;
}

// A locked tile's enter button still takes clicks under its lock: the visit must not pick it, and
// leaves the dungeon screen closed for the visits after it.
TEST(AutoplayDungeonsTest, WithTheOnlyOpenDungeonOutOfKeysALockedTileIsNotChosen) {
  HomeFixture home(Rows({{"total-runs", {"int", "4"}},
                         {"highest-stage-reached", {"list<int>", "[5]"}},
                         {"has-claimed-free-rubies", {"bool", "true"}},
                         {"has-claimed-free-gems", {"bool", "true"}},
                         {"dungeon-keys-0", {"int", "0"}},
                         {"daily-dungeon-key-check", {"datetime", "\"2026-05-02T17:00:00\""}}}));
  home.OpenHome();
  AutoplayDungeons dungeons(home.start.engine);
  const AutoplayDungeons::Visit visit = dungeons.VisitDungeons();
  EXPECT_FALSE(visit.entered);
  EXPECT_EQ(dungeons.TakeError(), "");
  EXPECT_FALSE(home.ui.IsShown("HomeCanvas/DungeonScreen"));
}

}  // namespace
