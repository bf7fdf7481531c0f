#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "Autoplay.h"
#include "AutoplayResearch.h"
#include "GameApp.h"
#include "game/GameData.h"
#include "battle/GameplayManager.h"
#include "engine/core/Engine.h"
#include "engine/save/SaveStore.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"

namespace {

// The lines of a text that begin with one of the prefixes.
std::vector<std::string> LinesStartingWith(const std::string& text, std::initializer_list<const char*> prefixes) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    for (const char* prefix : prefixes)
      if (line.rfind(prefix, 0) == 0) out.push_back(line);
  return out;
}

std::string ReadAll(std::FILE* file) {
  std::rewind(file);
  std::string text;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
  return text;
}

TEST(AutoplayTest, AFixedSeedRunReachesTheTowersFallSavingEachStage) {
  engine::Engine engine(engine::EngineDef{1.0f / 60.0f, 20260314u, 4});
  // A returning player: the start button opens "GameplayScene" and marks the run in progress
  // (a new player's first runs are the tutorials, which keep no run to resume).
  engine.save().Save("total-runs", 2);
  RegisterGameModules(engine);
  LoadGameData(engine);
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  Autoplay autoplay(engine, AutoplaySettings{}, out);
  std::vector<int> announced;
  int checkedStages = 0;
  autoplay.onStage = [&](const AutoplayStage& line) {
    announced.push_back(line.stage);
    const PlayerManager* profile = PlayerManager::instance.Get();
    ASSERT_NE(profile, nullptr);
    if (!profile->isMidRun) return;  // the tower has fallen: its saved run is cleared
    ++checkedStages;
    EXPECT_EQ(engine.save().Load("mid-run-stage-num", 0), line.stage) << "saved as the stage began";
    EXPECT_TRUE(engine.save().KeyExists("mid-run-coins"));
  };
  EXPECT_EQ(autoplay.Run(), 0);
  ASSERT_EQ(autoplay.Runs().size(), 1u);
  const AutoplayRun& run = autoplay.Runs()[0];
  EXPECT_TRUE(run.towerFell);
  EXPECT_GE(run.stage, 3);
  ASSERT_EQ(static_cast<int>(announced.size()), run.stage);
  EXPECT_EQ(checkedStages, run.stage) << "every announcement came while the run was in progress";
  for (size_t i = 0; i < announced.size(); ++i) EXPECT_EQ(announced[i], static_cast<int>(i) + 1);

  // The fall cleared the run in progress.
  EXPECT_FALSE(PlayerManager::instance->isMidRun);
  EXPECT_FALSE(engine.save().Load("is-mid-run", true));
  EXPECT_EQ(engine.save().Load("mid-run-stage-num", 0), 1);

  const std::string text = ReadAll(out);
  std::fclose(out);
  const auto stageLines = LinesStartingWith(text, {"stage "});
  EXPECT_EQ(stageLines.size(), announced.size());
  const auto runLines = LinesStartingWith(text, {"run "});
  ASSERT_EQ(runLines.size(), 1u);
  EXPECT_EQ(runLines[0].rfind("run 1 stage " + std::to_string(run.stage) + " time ", 0), 0u) << runLines[0];
  EXPECT_NE(runLines[0].find("fallen"), std::string::npos);
  EXPECT_EQ(LinesStartingWith(text, {"speed "}).size(), 2u);

  // The enemies column counts the fallen so far: none before the first clear, then more each stage
  // (a stage is cleared only by the last of its enemies falling), up to the run's total.
  int previous = -1;
  for (const std::string& line : stageLines) {
    int stage = 0, enemies = -1;
    ASSERT_EQ(std::sscanf(line.c_str(), "stage %d time %*f enemies %d", &stage, &enemies), 2) << line;
    if (stage == 1) EXPECT_EQ(enemies, 0) << line;
    else EXPECT_GT(enemies, previous) << line;
    previous = enemies;
  }
  EXPECT_GE(run.enemiesFallen, previous);
  EXPECT_NE(runLines[0].find(" enemies " + std::to_string(run.enemiesFallen) + " "), std::string::npos) << runLines[0];

  // The summary: the stage of each run, the wallet with all three currencies, then where the save
  // is, once each.
  const PlayerCurrencyManager& wallet = *PlayerManager::instance->playerCurrencyManager.Get();
  EXPECT_GT(wallet.rubies, 0) << "the game-over screen paid the run";
  EXPECT_EQ(LinesStartingWith(text, {"wallet "}),
            std::vector<std::string>{"wallet rubies " + std::to_string(wallet.rubies) + " gems " +
                                     std::to_string(wallet.gems) + " cores " + std::to_string(wallet.cores)});
  EXPECT_EQ(LinesStartingWith(text, {"curve "}),
            std::vector<std::string>{"curve runs 1 stages " + std::to_string(run.stage)});
  EXPECT_EQ(LinesStartingWith(text, {"save "}), std::vector<std::string>{"save in memory"});
}

// The game executable's mode, twice with one seed: the same stages and runs, line for line.
TEST(AutoplayTest, OneSeedPlaysTheSameRunsTwice) {
  const auto folder = std::filesystem::temp_directory_path() / ("stagefront-autoplay-" + std::to_string(::getpid()));
  std::vector<std::string> results[2];
  for (int i = 0; i < 2; ++i) {
    const auto saveDir = folder / std::to_string(i);
    std::filesystem::remove_all(saveDir);
    ::testing::internal::CaptureStdout();
    const int code = RunStagefront({"--headless", "--autoplay", "--seed", "99", "--runs", "2", "--save-dir", saveDir.string()});
    const std::string text = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0) << text;
    results[i] = LinesStartingWith(text, {"stage ", "run ", "wallet ", "curve "});
    EXPECT_FALSE(LinesStartingWith(text, {"speed "}).empty());
    EXPECT_EQ(LinesStartingWith(text, {"save "}), std::vector<std::string>{"save " + (saveDir / "save.db").string()});
  }
  std::filesystem::remove_all(folder);
  size_t runLines = 0;
  for (const std::string& line : results[0]) runLines += line.rfind("run ", 0) == 0 ? 1 : 0;
  EXPECT_EQ(runLines, 2u);
  EXPECT_EQ(results[0], results[1]);
}

// The lines of one autoplay, all but the wall-clock figures and the save's path.
std::vector<std::string> AutoplayLines(std::vector<std::string> args) {
  ::testing::internal::CaptureStdout();
  const int code = RunStagefront(args);
  const std::string text = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(code, 0) << text;
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("speed", 0) != 0 && line.rfind("save ", 0) != 0) lines.push_back(line);
  return lines;
}

engine::DateTime Stored(const std::filesystem::path& folder, const char* key) {
  return engine::SaveStore::OpenFile(folder.string())->Load(key, engine::DateTime{});
}

// Autoplay never reads the machine's clock: a new save folder starts on autoplay's first day, as
// the in-memory profile does, and an existing one at the latest moment it stored, whatever today is.
TEST(AutoplayTest, ASaveFolderKeepsTheSavesOwnTimeSoOneSeedGivesTheSameLinesOnAnyDay) {
  const auto folder = std::filesystem::temp_directory_path() / ("stagefront-autoplay-clock-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  const std::vector<std::string> play = {"--headless", "--autoplay", "--seed", "21", "--runs", "1"};
  auto in = [&](const char* name) {
    std::vector<std::string> args = play;
    args.insert(args.end(), {"--save-dir", (folder / name).string()});
    return args;
  };
  const std::vector<std::string> inMemory = AutoplayLines(play);
  EXPECT_EQ(AutoplayLines(in("new")), inMemory) << "a new save plays as the in-memory profile";
  EXPECT_EQ(Stored(folder / "new", "date-started"), kAutoplayFirstDay);

  // Two copies of one save go on from its own time, line for line alike.
  const engine::DateTime left = *LastStoredTime(*engine::SaveStore::OpenFile((folder / "new").string()));
  EXPECT_GE(left, kAutoplayFirstDay);
  for (const char* copy : {"again-1", "again-2"})
    std::filesystem::copy(folder / "new", folder / copy, std::filesystem::copy_options::recursive);
  EXPECT_EQ(AutoplayLines(in("again-1")), AutoplayLines(in("again-2")));
  EXPECT_GT(*LastStoredTime(*engine::SaveStore::OpenFile((folder / "again-1").string())), left) << "time went on from there";

  // A save last played on a day far from today starts from that day.
  const engine::DateTime then = engine::DateTime::FromCivil(2031, 6, 1, 7, 30, 0);
  engine::SaveStore::OpenFile((folder / "later").string())->Save("last-shop-gem-ad-watched", then);
  AutoplayLines(in("later"));
  EXPECT_EQ(Stored(folder / "later", "date-started"), then);
  EXPECT_EQ(Stored(folder / "later", "last-daily-quest-reset"), then);
  std::filesystem::remove_all(folder);
}

// The save's last moment is the latest of its stamps; a new save has none, and a stamp that does
// not read is passed over without being set aside, for the profile to report when it loads.
TEST(AutoplayTest, ASavesLastStoredTimeIsItsLatestStamp) {
  auto store = engine::SaveStore::InMemory();
  EXPECT_FALSE(LastStoredTime(*store).has_value());
  const engine::DateTime start = engine::DateTime::FromCivil(2026, 3, 2, 10, 0, 0);
  store->Save("date-started", start);
  store->Save("challenge-reset-date", start + engine::TimeSpan::FromHours(70));  // an end, not a stamp
  store->Save("last-daily-quest-reset", start + engine::TimeSpan::FromHours(30));
  store->Save("last-wheel-spin-reset", start + engine::TimeSpan::FromHours(14));
  store->Backend().Write("last-home-ad-watched", {"datetime", "\"not a date\""});
  EXPECT_EQ(LastStoredTime(*store), start + engine::TimeSpan::FromHours(30));
  EXPECT_TRUE(store->KeyExists("last-home-ad-watched"));
}

}  // namespace

namespace {

// A run the last launch left in the middle is continued from the home hub's popup, not lost to a
// fresh start; the first-run panels of a second finished run are read through on the way.
TEST(AutoplayTest, AnInterruptedRunIsContinuedFromTheResumePopup) {
  engine::Engine engine(engine::EngineDef{1.0f / 60.0f, 20260314u, 4});
  engine.save().Save("total-runs", 2);
  engine.save().Save("is-mid-run", true);
  engine.save().Save("mid-run-stage-num", 12);
  engine.save().Save("mid-run-coins", 345.0f);
  RegisterGameModules(engine);
  LoadGameData(engine);
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  Autoplay autoplay(engine, AutoplaySettings{}, out);
  int firstStage = 0;
  autoplay.onStage = [&](const AutoplayStage&) {
    if (firstStage == 0) firstStage = GameplayManager::instance->stageNum();
  };
  EXPECT_EQ(autoplay.Run(), 0);
  EXPECT_EQ(firstStage, 12);
  ASSERT_EQ(autoplay.Runs().size(), 1u);
  EXPECT_GE(autoplay.Runs()[0].stage, 12);
  const std::string text = ReadAll(out);
  EXPECT_TRUE(LinesStartingWith(text, {"autoplay:"}).empty()) << text;
  EXPECT_EQ(engine.save().Load("total-runs", 0), 3);
  std::fclose(out);
}

}  // namespace
