#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "AutoplayCards.h"
#include "AutoplayChallenge.h"
#include "AutoplayDungeons.h"
#include "AutoplayQuests.h"
#include "AutoplayResearch.h"
#include "AutoplaySettings.h"
#include "AutoplayShop.h"
#include "AutoplaySkins.h"
#include "AutoplaySpending.h"
#include "AutoplayUltra.h"
#include "AutoplayWheel.h"
#include "engine/core/Engine.h"

// Headless autoplay: whole runs, one after another, at fixed 1/60 s steps and as fast as the
// machine allows. Each run goes through the screens as a player would: the home screen's start
// button (through the loading scene; a player who has finished no run lands in the first
// tutorial), the battle playing on its own until the tower falls and its death is announced, the
// game-over screen recording the run and paying its rubies, and its Home button. Reported:
//   stage N time T enemies E tower HP/MAX coins C     once per stage, when it is announced; E is the
//                                                      enemies that fell in the run so far
//   run N stage S time T enemies E fallen|frame limit once per run
//   spend run N stage S coins earned E spent P rubies earned R spent Q
//                                                      once per run, after its workshop visit
//   ultra run N unlocked U levels L cores spent C      once per run, after its visit to the ultra
//                                                      weapons (U weapons and L stat levels bought then)
//   shop run N free gems G                             once per run, after its shop visit: the day's
//                                                      free gems, 10 each, two a day (20 in the
//                                                      first visit of a day, then 0 until the
//                                                      clock passes 08:00 of the next day)
//   skins run N owned K equipped ID tier T gems spent G
//                                                      once per run, after its skins visit (runs
//                                                      earn no gems yet: it buys only with gems
//                                                      the profile already has)
//   cards run N bought B slots S equipped E gems spent G
//                                                      once per run, after the cards screen visit that
//                                                      follows the workshop (B cards drawn, S slots
//                                                      bought)
//   research run N started K finished F slots S rushed R
//                                                      once per run, after its lab visit (K started
//                                                      in free slots, F levels completed since the
//                                                      last visit, S lab slots bought, R rushed);
//                                                      autoplay's clock moves on between runs only
//   dungeon run N DUNGEONID victory|defeat damage D
//                                                      after a run whose dungeon visit found a key: the
//                                                      dungeon entered from its tile and the popup's
//                                                      level, how its fight ended, the damage dealt
//   challenge run N tickets T damage D best B
//                                                      after a run whose home visit found a challenge
//                                                      ticket: the attempt entered from the challenge
//                                                      window, T tickets left after it, D the damage
//                                                      dealt before the tower fell, B the period's best
//                                                      after it (whole numbers)
//   wheel run N spins S prize ID market bought B     once per run, after the wheel and market visit
//                                                      (S: the free spin when the day has it; ID: the
//                                                      reward it won, or -; B: items bought with gems)
//   quests run N claimed Q goals claimed G             once per run, back on the home screen after
//                                                      the lab visit: Q daily quests and G battle-
//                                                      goal rewards claimed through their buttons
//   speed ...                                          wall-clock figures (the only lines that vary)
//   wallet rubies R gems G cores C                     once, after the last run
//   save PATH                                          once: the save file, or "in memory"
// With one seed and a fresh profile every `stage` and `run` line is the same from one invocation
// to the next.
struct AutoplaySettings {
  int runs = 1;
  int64_t maxFramesPerRun = 60LL * 60 * 60 * 2;  // two hours of game time
  std::string savePath;                            // for the summary; empty: the save is in memory
};

struct AutoplayStage {
  int run = 0;
  int stage = 0;
  double time = 0;  // scaled seconds since the run's scene opened
  int enemies = 0;  // fallen in this run before the announcement
  float towerHP = 0, towerMaxHP = 0;
  float coins = 0;
};

struct AutoplayRun {
  int run = 0;
  int stage = 0;
  double time = 0;
  bool towerFell = false;
  int enemiesFallen = 0;
  int64_t frames = 0;
  double wallSeconds = 0;
  // Wall-clock speed (game seconds per real second) over the first stages and the last ones.
  double earlySpeed = 0, lateSpeed = 0;
  int lateFromStage = 0;
  double lateEnemies = 0;  // average enemies alive per frame over the late stages
  // What the run earned and what autoplay spent: run coins in the run, rubies in the workshop after.
  int coinsEarned = 0, coinsSpent = 0;
  int rubiesEarned = 0, rubiesSpent = 0;
  // The ultra weapon visit after the workshop: weapons unlocked, stat levels bought, cores spent.
  AutoplayUltra::Visit ultra;
  int32_t shopGems = 0;  // the day's free gems taken in the shop after the ultra weapons
  AutoplaySkins::Visit skins;  // the skins visit after the workshop
  AutoplayCardsVisit cards;  // the cards screen visit after the workshop
  AutoplayResearch::Visit research;  // the lab visit after the workshop
  AutoplayDungeons::Visit dungeon;    // the dungeon visit, last between runs
  AutoplayChallenge::Visit challenge;  // the damage challenge attempt, after the dungeon visit
  AutoplayWheel::Visit wheel;  // the wheel and market visit, last of the home visits
  AutoplayQuests::Visit quests;      // the quest panel and goal window, after the lab visit
};

class Autoplay {
 public:
  Autoplay(engine::Engine& engine, AutoplaySettings settings, std::FILE* out);
  // Plays every run; returns 0 when each ended with the tower's fall, 1 otherwise.
  int Run();
  const std::vector<AutoplayRun>& Runs() const { return runs_; }
  // Called at each stage line (tests check the saved run here).
  std::function<void(const AutoplayStage&)> onStage;

  static constexpr int kEarlyStages = 5;
  static constexpr int kLateStages = 3;

 private:
  AutoplayRun PlayRun(int run);
  // Waits for the home screen (or a run scene already opening) and presses start.
  void StartRunFromHome();
  // Presses the game-over screen's Home button and waits for the home screen.
  void LeaveThroughGameOver();
  void PrintStage(const AutoplayStage& stage);
  void PrintSummary();
  // Counts the deaths of the current battle's enemies into fallen_ (subscribes once per spawner).
  void WatchSpawner();

  static constexpr const char* kHomeStartButton = "HomeCanvas/Sections/HomeScreen/StartBtn";
  static constexpr const char* kGameOverHomeButton = "GameOverCanvas/GameOver/Panel/HomeBtn";
  static constexpr float kScreenTimeout = 10.0f;  // real seconds of frames for a screen to come
  static constexpr int kFramesPerPurchase = 60;   // at most one in-run purchase a second

  engine::Engine& engine_;
  AutoplaySettings settings_;
  AutoplaySpending spending_{engine_};
  AutoplayUltra ultra_{engine_};
  AutoplayShop shop_{engine_};
  AutoplaySkins skins_{engine_};
  AutoplayCards cards_{engine_};
  AutoplayResearch research_{engine_};
  AutoplaySettingsScreen settingsScreen_{engine_};
  AutoplayDungeons dungeons_{engine_};
  AutoplayChallenge challenge_{engine_};
  AutoplayWheel wheel_{engine_};
  AutoplayQuests quests_{engine_};
  std::FILE* out_;
  std::vector<AutoplayRun> runs_;
  // Shared with the spawner's callback, which may outlive this object.
  std::shared_ptr<int> fallen_ = std::make_shared<int>(0);
  engine::ObjectId watchedSpawner_{};
};

// The --autoplay mode: a fresh in-memory profile unless --save-dir names a folder, --runs runs,
// --frames as the frame limit of each run.
int RunAutoplay(engine::Engine& engine, const AppOptions& options, std::FILE* out);
