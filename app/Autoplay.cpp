/*
 * Plays complete runs without a person and prints what happened in them. RunAutoplay picks the
 * save store and the limits, then Run repeats one cycle: start from the home screen, step the
 * engine until the tower falls or the frame limit is reached, leave through the game-over screen,
 * and make the home visits that spend the earnings. Figures come from reading the game's live
 * instances between steps, and these are looked up again when needed because scenes change under
 * the loop. Deaths are the exception: they arrive through a spawner callback into a shared
 * counter.
 */
#include "Autoplay.h"

#include <chrono>
#include <cinttypes>
#include <filesystem>
#include <string>
#include <utility>

#include "AutoplayHome.h"
#include "battle/CharacterDefense.h"
#include "battle/CharacterInventory.h"
#include "battle/EnemySpawner.h"
#include "battle/GameplayManager.h"
#include "hud/RunEndScene.h"
#include "modes/DamageText.h"
#include "engine/math/Numeric.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/UIDriver.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Gives 0 when no profile or wallet is loaded, so a difference of two readings means something
// only when the profile was there for both.
int ProfileRubies() {
  const PlayerManager* profile = PlayerManager::instance.Get();
  const PlayerCurrencyManager* wallet = profile ? profile->playerCurrencyManager.Get() : nullptr;
  return wallet ? wallet->rubies : 0;
}

int LiveEnemies() {
  const EnemySpawner* spawner = EnemySpawner::instance.Get();
  return spawner ? static_cast<int>(spawner->spawnedEnemies().size()) : 0;
}

// Wall-clock time and game time of one stretch of stages.
struct Stretch {
  Clock::duration wall{};
  double game = 0;
  int64_t frames = 0;
  int64_t enemyFrames = 0;  // sum of live enemies over the frames
  // Game seconds per wall second: 120 game seconds played in 0.5 s give 240. An empty stretch
  // gives 0 instead of dividing by zero.
  double Speed() const { return wall.count() > 0 ? game / Seconds(wall) : 0; }
};

}  // namespace

Autoplay::Autoplay(engine::Engine& engine, AutoplaySettings settings, std::FILE* out)
    : engine_(engine), settings_(settings), out_(out) {}

// The scene and the profile are set up only if the engine does not have them yet. The visitors
// live as long as this object, so TakeError must empty each one after every run; otherwise an old
// failure would be printed again and would hide a newer one, since only the first is kept.
int Autoplay::Run() {
  if (!engine_.HasScene("GameplayScene")) RegisterGameplayScene(engine_);
  if (!PlayerManager::instance) engine_.LoadSceneNow("LoadScene");
  int failures = 0;
  for (int run = 1; run <= settings_.runs; ++run) {
    AutoplayRun result = PlayRun(run);
    std::fprintf(out_, "run %d stage %d time %.2f enemies %d %s\n", result.run, result.stage, result.time,
                 result.enemiesFallen, result.towerFell ? "fallen" : "frame limit");
    std::fprintf(out_, "speed run %d: %" PRId64 " frames in %.3f s, %.0fx real time\n", result.run, result.frames,
                 result.wallSeconds, result.wallSeconds > 0 ? result.time / result.wallSeconds : 0.0);
    std::fprintf(out_, "speed run %d: early stages 1-%d %.0fx real time; late stages %d-%d %.0fx real time (%.1f enemies alive)\n",
                 result.run, std::min(kEarlyStages, result.stage), result.earlySpeed, result.lateFromStage,
                 result.stage, result.lateSpeed, result.lateEnemies);
    std::fprintf(out_, "spend run %d stage %d coins earned %d spent %d rubies earned %d spent %d\n", result.run,
                 result.stage, result.coinsEarned, result.coinsSpent, result.rubiesEarned, result.rubiesSpent);
    std::fprintf(out_, "quests run %d claimed %d goals claimed %d\n", result.run, result.quests.questsClaimed,
                 result.quests.goalsClaimed);
    if (const std::string error = quests_.TakeError(); !error.empty()) std::fprintf(out_, "autoplay: %s\n", error.c_str());
    std::fprintf(out_, "research run %d started %d finished %d slots %d rushed %d\n", result.run, result.research.started,
                 result.research.finished, result.research.slots, result.research.rushed);
    if (const std::string error = spending_.TakeError(); !error.empty()) std::fprintf(out_, "autoplay: %s\n", error.c_str());
    std::fprintf(out_, "ultra run %d unlocked %d levels %d cores spent %d\n", result.run, result.ultra.unlocked,
                 result.ultra.levels, result.ultra.coresSpent);
    if (const std::string error = ultra_.TakeError(); !error.empty()) std::fprintf(out_, "autoplay: %s\n", error.c_str());
    std::fprintf(out_, "shop run %d free gems %d\n", result.run, result.shopGems);
    if (const std::string error = shop_.TakeError(); !error.empty()) std::fprintf(out_, "autoplay: %s\n", error.c_str());
    std::fprintf(out_, "skins run %d owned %d equipped %s gems spent %d\n", result.run, result.skins.owned,
                 result.skins.equipped.c_str(), result.skins.gemsSpent);
    if (const std::string error = skins_.TakeError(); !error.empty()) std::fprintf(out_, "autoplay: %s\n", error.c_str());
    std::fprintf(out_, "cards run %d bought %d slots %d equipped %d gems spent %d\n", result.run, result.cards.bought,
                 result.cards.slots, result.cards.equipped, result.cards.gemsSpent);
    if (const std::string error = cards_.TakeError(); !error.empty()) std::fprintf(out_, "autoplay: %s\n", error.c_str());
    if (const std::string error = research_.TakeError(); !error.empty()) std::fprintf(out_, "autoplay: %s\n", error.c_str());
    if (const std::string error = settingsScreen_.TakeError(); !error.empty()) std::fprintf(out_, "autoplay: %s\n", error.c_str());
    // A run without a dungeon or challenge attempt prints no line for it, unlike the other visits,
    // which print their zeros.
    if (result.dungeon.entered)
      std::fprintf(out_, "dungeon run %d %s %s damage %s\n", result.run, result.dungeon.dungeonId.c_str(),
                   result.dungeon.victory ? "victory" : "defeat", DamageText(result.dungeon.damage).c_str());
    if (const std::string error = dungeons_.TakeError(); !error.empty()) std::fprintf(out_, "autoplay: %s\n", error.c_str());
    if (result.challenge.entered)
      std::fprintf(out_, "challenge run %d tickets %d damage %s best %s\n", result.run, result.challenge.ticketsLeft,
                   DamageText(result.challenge.damage).c_str(), DamageText(result.challenge.best).c_str());
    if (const std::string error = challenge_.TakeError(); !error.empty()) std::fprintf(out_, "autoplay: %s\n", error.c_str());
    std::fprintf(out_, "wheel run %d spins %d prize %s market bought %d\n", result.run, result.wheel.spins,
                 result.wheel.prize.c_str(), result.wheel.bought);
    if (const std::string error = wheel_.TakeError(); !error.empty()) std::fprintf(out_, "autoplay: %s\n", error.c_str());
    // Flushed per run, so a reader of a pipe or log file sees finished runs while later ones are
    // still playing.
    std::fflush(out_);
    // Reaching the frame limit is the one thing that counts as a failure; a failed button press is
    // only logged.
    if (!result.towerFell) ++failures;
    runs_.push_back(result);
  }
  PrintSummary();
  return failures == 0 ? 0 : 1;
}

// Three runs that reached stages 4, 6 and 9 give "curve runs 3 stages 4 6 9". The wallet line is
// left out when no profile is loaded.
void Autoplay::PrintSummary() {
  // The progress curve at a glance: the stage each run reached, in run order.
  std::string curve = "curve runs " + std::to_string(runs_.size()) + " stages";
  for (const AutoplayRun& run : runs_) curve += " " + std::to_string(run.stage);
  std::fprintf(out_, "%s\n", curve.c_str());
  const PlayerManager* profile = PlayerManager::instance.Get();
  const PlayerCurrencyManager* wallet = profile ? profile->playerCurrencyManager.Get() : nullptr;
  if (wallet) std::fprintf(out_, "wallet rubies %d gems %d cores %d\n", wallet->rubies, wallet->gems, wallet->cores);
  std::fprintf(out_, "save %s\n", settings_.savePath.empty() ? "in memory" : settings_.savePath.c_str());
  std::fflush(out_);
}

void Autoplay::WatchSpawner() {
  EnemySpawner* spawner = EnemySpawner::instance.Get();
  // Comparing ids makes repeated calls cheap and keeps one spawner from being subscribed twice,
  // which would count each death double.
  if (!spawner || spawner->Id() == watchedSpawner_) return;
  watchedSpawner_ = spawner->Id();
  // The callback holds its own reference to the counter and not this object, so it stays valid if
  // the spawner outlives Autoplay. Releases of enemies that are not dead are not counted.
  spawner->onEnemyReleased.AddFn(spawner, [fallen = fallen_](Enemy* enemy) {
    if (enemy && enemy->isDead) ++*fallen;
  });
}

// Plays one battle frame by frame, then does the home visits if the tower fell. Stage lines are
// printed as stages appear, while speeds are worked out at the end from the per-stage stretches.
// When the frame limit ends the run, the visits are skipped and their results keep their defaults.
AutoplayRun Autoplay::PlayRun(int run) {
  // As a player would: from the home screen the start button leads through the loading scene into
  // the run (a player who has finished no run is sent to the first tutorial on the way).
  StartRunFromHome();
  const double start = engine_.time().time();
  const int rubiesBefore = ProfileRubies();
  // Negative means not read yet: the inventory may not exist until some frames in, and the first
  // reading becomes the baseline for coins earned.
  float startCoins = -1;
  *fallen_ = 0;
  // Subscribes before the first step so that deaths in that step count. The counter is reset in
  // place above, because callbacks already subscribed hold the same integer.
  WatchSpawner();

  AutoplayRun result;
  result.run = run;
  std::vector<Stretch> stages;  // per stage, index stage - 1
  int shownStage = 0;
  const Clock::time_point runStarted = Clock::now();
  Clock::time_point frameStarted = runStarted;
  bool fell = false;
  int64_t frame = 0;
  for (; frame < settings_.maxFramesPerRun; ++frame) {
    engine_.Step();
    // Repeated each frame because the spawner may appear, or be replaced, after the run has
    // started.
    WatchSpawner();
    const CharacterInventory* runWallet = CharacterInventory::instance.Get();
    if (runWallet && startCoins < 0) startCoins = runWallet->playerCoins;
    const CharacterDefense* standing = CharacterDefense::instance.Get();
    // True on frames 59, 119, 179 and so on, so a purchase is first tried after a full 60 steps.
    if (runWallet && standing && !standing->isDead && frame % kFramesPerPurchase == kFramesPerPurchase - 1)
      result.coinsSpent += spending_.BuyRunLevel();
    const Clock::time_point now = Clock::now();
    const GameplayManager* controller = GameplayManager::instance.Get();
    const int stage = controller ? controller->stageNum() : 0;
    if (stage >= 1) {
      // Grows to the highest stage seen. A jump from stage 1 to 3 leaves an empty stretch for
      // stage 2, which adds nothing to the sums later.
      if (static_cast<int>(stages.size()) < stage) stages.resize(static_cast<size_t>(stage));
      Stretch& current = stages[static_cast<size_t>(stage) - 1];
      // The wall time runs from the same point in the previous frame, so it includes the printing
      // and the onStage callback that followed that point.
      current.wall += now - frameStarted;
      current.game += engine_.time().deltaTime();
      ++current.frames;
      current.enemyFrames += LiveEnemies();
    }
    frameStarted = now;
    // Announces each new stage once, even if several arrive in one step: going from 3 to 5 prints
    // lines for 4 and 5 with the same time. A lower stage number prints nothing, since shownStage
    // never goes down.
    for (int s = shownStage + 1; s <= stage; ++s) {
      AutoplayStage line;
      line.run = run;
      line.stage = s;
      line.time = engine_.time().time() - start;
      line.enemies = *fallen_;
      if (const CharacterDefense* tower = CharacterDefense::instance.Get()) {
        line.towerHP = tower->currHP;
        line.towerMaxHP = tower->MaxHP();
      }
      if (const CharacterInventory* wallet = CharacterInventory::instance.Get()) line.coins = wallet->playerCoins;
      PrintStage(line);
      if (onStage) onStage(line);
    }
    shownStage = std::max(shownStage, stage);
    const CharacterDefense* tower = CharacterDefense::instance.Get();
    // Death alone is not the end. While ShowGameoverScreen is still scheduled the loop keeps
    // stepping, because stopping earlier would leave no game-over screen to go through.
    if (tower && tower->isDead && !tower->IsInvoking("ShowGameoverScreen")) {
      fell = true;  // the tower's death has been announced
      // The break skips the loop's own increment, so the last step is counted here; a fall on the
      // very first step gives 1 frame, not 0.
      ++frame;
      break;
    }
  }
  result.frames = frame;
  result.wallSeconds = Seconds(Clock::now() - runStarted);
  result.time = engine_.time().time() - start;
  result.stage = shownStage;
  result.towerFell = fell;
  result.enemiesFallen = *fallen_;
  // Spending lowers the balance, so it is added back: starting with 80 coins, ending with 50 and
  // spending 200 means 170 were earned.
  if (const CharacterInventory* runWallet = CharacterInventory::instance.Get(); runWallet && startCoins >= 0)
    result.coinsEarned = engine::TruncToInt(runWallet->playerCoins - startCoins) + result.coinsSpent;
  // The death announcement opened the game-over screen, which recorded and paid the run; at home
  // the rubies go to the workshop.
  if (fell) {
    // The order matters. Rubies earned are read after the game-over screen has paid them and
    // before the workshop spends them; a later reading would be too low. The shop comes before the
    // skins and cards visits, so the free gems it collects are already there for both to spend.
    LeaveThroughGameOver();
    result.rubiesEarned = ProfileRubies() - rubiesBefore;
    result.rubiesSpent = spending_.SpendInWorkshop();
    result.ultra = ultra_.SpendInUltra();
    result.shopGems = shop_.VisitShop();
    result.skins = skins_.VisitSkins();
    result.cards = cards_.Visit();
    result.research = research_.VisitLab();
    settingsScreen_.VisitOnce();
    result.dungeon = dungeons_.VisitDungeons();
    result.challenge = challenge_.VisitChallenge();
    result.wheel = wheel_.VisitWheelAndMarket();
    result.quests = quests_.VisitQuestsAndGoals();
  }

  // The two groups may overlap. With 10 stages, early is 1-5 and late is 8-10; with 4 stages,
  // early is 1-4 and late is 2-4. With no stages both stay empty and lateFromStage is 1. Times are
  // summed before dividing, so a long stage weighs more than a short one.
  Stretch early, late;
  const int count = static_cast<int>(stages.size());
  result.lateFromStage = std::max(1, count - kLateStages + 1);
  for (int i = 0; i < count; ++i) {
    const Stretch& s = stages[static_cast<size_t>(i)];
    for (Stretch* into : {i < kEarlyStages ? &early : nullptr, i + 1 >= result.lateFromStage ? &late : nullptr}) {
      if (!into) continue;
      into->wall += s.wall;
      into->game += s.game;
      into->frames += s.frames;
      into->enemyFrames += s.enemyFrames;
    }
  }
  result.earlySpeed = early.Speed();
  result.lateSpeed = late.Speed();
  // Averaged over frames: 10 frames with 3 enemies and 10 with 5 give 80 / 20 = 4.
  result.lateEnemies = late.frames > 0 ? static_cast<double>(late.enemyFrames) / static_cast<double>(late.frames) : 0;
  return result;
}

// Returns at once if a battle is already running. Otherwise the popups are answered before
// anything else is pressed, and a true answer means a saved run is being continued, so the start
// button must not be pressed as well.
void Autoplay::StartRunFromHome() {
  engine::ui::UIDriver ui(engine_);
  auto inRun = [] { return static_cast<bool>(GameplayManager::instance); };
  ui.WaitUntil([&] { return inRun() || ui.IsShown(autoplay_home::kHomeTab); }, kScreenTimeout);
  if (!inRun()) {
    // A run interrupted earlier is continued from its popup instead of started afresh.
    std::string error;
    if (autoplay_home::AnswerHomePopups(ui, error)) {
      ui.WaitUntil(inRun, kScreenTimeout);
      return;
    }
    // The tab is opened only when the start button is not showing, for instance when another
    // section is in front.
    if (!ui.IsShown(kHomeStartButton)) autoplay_home::OpenHomeTab(ui, "Home", error);
    if (!error.empty()) std::fprintf(out_, "autoplay: %s\n", error.c_str());
    const engine::ui::UIResult pressed = ui.Click(kHomeStartButton);
    if (!pressed) std::fprintf(out_, "autoplay: %s\n", pressed.error.c_str());
    ui.WaitUntil(inRun, kScreenTimeout);
  }
}

void Autoplay::LeaveThroughGameOver() {
  engine::ui::UIDriver ui(engine_);
  // The screen takes some frames to come up, and the wait steps through them; pressing straight
  // away could miss the button.
  if (!ui.WaitUntilShown(kGameOverHomeButton, kScreenTimeout)) return;
  const engine::ui::UIResult pressed = ui.Click(kGameOverHomeButton);
  if (!pressed) {
    std::fprintf(out_, "autoplay: %s\n", pressed.error.c_str());
    return;
  }
  ui.WaitUntilShown(autoplay_home::kHomeTab, kScreenTimeout);
}

void Autoplay::PrintStage(const AutoplayStage& s) {
  std::fprintf(out_, "stage %d time %.2f enemies %d tower %.1f/%.1f coins %.2f\n", s.stage, s.time, s.enemies,
               s.towerHP, s.towerMaxHP, s.coins);
}

int RunAutoplay(engine::Engine& engine, const AppOptions& options, std::FILE* out) {
  // A fresh profile unless a save folder is named: the player's own save is neither read nor marked.
  if (options.saveDir.empty()) engine.SetSaveStore(engine::SaveStore::InMemory());
  UseAutoplayClock(engine);
  AutoplaySettings settings;
  settings.runs = options.runs;
  if (options.frames) settings.maxFramesPerRun = *options.frames;
  // This path is only printed in the summary. It does not choose where the game saves.
  if (!options.saveDir.empty())
    settings.savePath = (std::filesystem::path(options.saveDir) / engine::SaveStore::kFileName).string();
  Autoplay autoplay(engine, settings, out);
  return autoplay.Run();
}
