/*
 * Follows the damage challenge from its saved period, tickets and best damage through the home
 * window to an attempt and back. Apart from two tests of a single label and of the data loader,
 * each runs a whole game in ChallengeHome and reaches the manager through Challenge() once a scene
 * has loaded. Dates and frames move separately: a test first moves the fake clock, then steps a
 * second of frames so the periodic check sees the new time. Tests that watch commits swap in a
 * logging save store before the first scene loads, so the profile reads and writes through it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/CharacterDefense.h"
#include "engine/data/DataFile.h"
#include "engine/fx/FloatingText.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/UIBuild.h"
#include "modes/DamageChallengeBossEnemy.h"
#include "modes/DamageChallengeData.h"
#include "modes/DamageChallengeScene.h"
#include "modes/DungeonTestKit.h"
#include "modes/PlayerBossChallengerManager.h"
#include "modes/UIDamageChallengeGameOverManager.h"
#include "modes/UIDamageChallengeManager.h"
#include "profile/CommitLog.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "rewards/RewardData.h"

namespace {

using engine::DateTime;
using Row = engine::SaveBackend::Row;

constexpr const char* kChallengeBtn = "HomeCanvas/Sections/HomeScreen/ChallengeBtn";
// The paths that end in a slash are prefixes for a widget name; the others are complete.
constexpr const char* kWindow = "HomeCanvas/ChallengeWindow/Content/Panel/";
constexpr const char* kResult = "HomeCanvas/ChallengeResult/Content/Panel/";
constexpr const char* kLiveDamage = "ChallengeCanvas/DamageBar/Damage";
constexpr const char* kEndPanel = "ChallengeCanvas/GameOver/Panel/Box/";

// A row is a type tag with the value as text. Taking text for doubles lets a test choose the exact
// digits stored.
Row DoubleRow(const char* v) { return {"double", v}; }
Row BoolRow(bool v) { return {"bool", v ? "true" : "false"}; }
Row IdsRow(const char* list) { return {"list<string>", list}; }

// 2027-01-03 is a Sunday.
DateTime Day(int dayOfMonth, int hour, int minute = 0, int second = 0, int ms = 0) {
  // The days used most are therefore Monday the 4th, Wednesday the 6th, Sunday the 10th and
  // Wednesday the 13th.
  return DateTime::FromCivil(2027, 1, dayOfMonth, hour, minute, second, ms);
}

// Null until a profile exists, so call it after a scene has loaded.
PlayerBossChallengerManager* Challenge() {
  const PlayerManager* profile = PlayerManager::instance.Get();
  return profile ? profile->playerBossChallengeManager.Get() : nullptr;
}

// The whole game at home on a clock the test moves.
struct ChallengeHome {
  explicit ChallengeHome(DateTime now, GameTestStart::SaveRows rows = {})
      : home(WithPlayer(std::move(rows))), clock(std::make_shared<engine::FakeClock>(now)) {
    // The clock goes in before a scene loads, because the manager works out its first reset date
    // at launch.
    home.start.engine.SetClock(clock);
  }
  static GameTestStart::SaveRows WithPlayer(GameTestStart::SaveRows rows) {
    // merge fills in only the missing keys, so a row given by the test wins over these defaults.
    rows.merge(Rows({{"total-runs", IntRow(4)}, {"has-claimed-free-rubies", BoolRow(true)}, {"has-claimed-free-gems", BoolRow(true)}}));
    return rows;
  }
  void Open() {
    home.OpenHome();
    PassFirstRunPanels(home.ui);
  }
  // A missing key gives an empty DateTime, which matches none of the dates the tests expect.
  DateTime SavedResetDate() { return home.Save().Load(PlayerBossChallengerManager::kChallengeResetDateKey, DateTime{}); }
  // One frame more than a second at 60 frames a second, so rounding cannot leave a once-a-second
  // check just short. The fake clock does not move with the frames.
  void StepSecond() { home.start.engine.StepFrames(61); }

  HomeFixture home;
  std::shared_ptr<engine::FakeClock> clock;
};

TEST(DamageChallengeTest, PeriodsEndOnWednesdaysAndSundaysAtTheTimeOfTheCheckThatNoticedTheEnd) {
  // A new period ends on the next Wednesday or Sunday after the day of the check, at the check's
  // own time of day. An end noticed on Sunday at 10:00:00.700 gives Wednesday at 10:00:00.700. For
  // a new save launched on a Wednesday or Sunday the first end is that same moment, so the first
  // check already starts a new period.
  struct Case {
    const char* what;
    std::optional<DateTime> savedReset;  // none: a new save
    DateTime launch;
    DateTime firstReset;                 // right after the launch
    DateTime noticedAt;                  // the clock when the check runs
    DateTime nextReset;
  } cases[] = {
      {"new save on a Monday", {}, Day(4, 10), Day(6, 10), Day(6, 10), Day(10, 10)},
      {"new save on a Sunday ends at the first check", {}, Day(3, 10), Day(3, 10), Day(3, 10), Day(6, 10)},
      {"new save on a Wednesday ends at the first check", {}, Day(6, 10), Day(6, 10), Day(6, 10), Day(10, 10)},
      {"new save on a Thursday", {}, Day(7, 9), Day(10, 9), Day(10, 9, 30), Day(13, 9, 30)},
      {"a Sunday end noticed late", Day(10, 10), Day(10, 9), Day(10, 10), Day(10, 10, 0, 0, 700), Day(13, 10, 0, 0, 700)},
      {"closed from Tuesday to Friday", Day(6, 8), Day(8, 15), Day(6, 8), Day(8, 15), Day(10, 15)},
  };
  for (const Case& c : cases) {
    // No tickets and a best of 500, so that the refill to 2 and the reset to 0 both show as
    // changes.
    GameTestStart::SaveRows rows = Rows({{"entry-tickets", IntRow(0)}, {"current-highest-damage", DoubleRow("500")}});
    if (c.savedReset) rows["challenge-reset-date"] = DateRow(*c.savedReset);
    ChallengeHome game(c.launch, rows);
    game.home.start.engine.LoadSceneNow("LoadScene");
    PlayerBossChallengerManager* challenge = Challenge();
    ASSERT_NE(challenge, nullptr) << c.what;
    // Loading keeps a date that has already passed. The save closed from Tuesday to Friday still
    // reads Wednesday here, and only the periodic check below ends the period.
    EXPECT_EQ(challenge->challengeResetDate, c.firstReset) << c.what;
    EXPECT_EQ(game.SavedResetDate(), c.firstReset) << c.what << ": the first date is saved at once";

    // The date must move before the frames run, since the check compares the clock with the reset
    // date.
    game.clock->Set(c.noticedAt);
    game.StepSecond();
    EXPECT_EQ(challenge->challengeResetDate, c.nextReset) << c.what;
    EXPECT_EQ(game.SavedResetDate(), c.nextReset) << c.what;
    EXPECT_EQ(challenge->entryTickets, 2) << c.what;
    EXPECT_EQ(challenge->currentHighestDamage, 0.0) << c.what;
    EXPECT_EQ(game.home.Save().Load("entry-tickets", -1), 2) << c.what;
    EXPECT_EQ(game.home.Save().Load("current-highest-damage", -1.0), 0.0) << c.what;
    EXPECT_FALSE(challenge->hasRecordedChallengeData) << c.what << ": no damage reaches a milestone";

    // The new period stands until its own end.
    challenge->UseEntryTicket();
    // One second before the end nothing may happen. The ticket just spent makes a refill visible,
    // as the count would go from 1 back to 2.
    game.clock->Set(c.nextReset - engine::TimeSpan::FromSeconds(1));
    game.StepSecond();
    EXPECT_EQ(challenge->entryTickets, 1) << c.what;
    EXPECT_EQ(challenge->challengeResetDate, c.nextReset) << c.what;
  }
}

TEST(DamageChallengeTest, APeriodStartWritesItsThreeKeysInOneCommit) {
  // The backend is declared before the game, so it outlives the store that writes to it.
  engine::MemorySaveBackend rows;
  rows.Rows() = Rows({{"challenge-reset-date", DateRow(Day(6, 8))}});
  auto logged = std::make_unique<CommitLog>(rows);
  // Keep a reference before the pointer is moved: the store owns the log from then on, and the
  // reference holds as long as the store does.
  CommitLog& commits = *logged;
  ChallengeHome game(Day(8, 15));
  // The store is replaced before LoadScene, so the profile loads the old reset date from these
  // rows.
  game.home.start.engine.SetSaveStore(std::make_unique<engine::SaveStore>(std::move(logged)));
  game.home.start.engine.LoadSceneNow("LoadScene");
  // Forget what the launch itself wrote; only the commits of the following check count.
  commits.commits.clear();
  game.StepSecond();
  std::vector<std::vector<std::string>> starts;
  // Takes a copy of the keys because sorting would otherwise reorder the log. Commits without
  // entry-tickets are other saves and are passed over.
  for (std::vector<std::string> keys : commits.commits)
    if (std::find(keys.begin(), keys.end(), "entry-tickets") != keys.end()) {
      std::sort(keys.begin(), keys.end());
      starts.push_back(keys);
    }
  // One commit shows that the tickets were written once, and the exact key list shows that date
  // and best went with them. Split writes could leave a save with new tickets but the old period.
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0], (std::vector<std::string>{"challenge-reset-date", "current-highest-damage", "entry-tickets"}));
}

TEST(DamageChallengeTest, EachStartSpendsATicketUntilNoneIsLeftAndTheKeyBringsANewPeriod) {
  ChallengeHome game(Day(4, 10));
  // The window shows 2 and then 1 before the click, and the save holds 1 and then 0 after it.
  for (int start = 1; start <= 2; ++start) {
    game.Open();
    ASSERT_TRUE(game.home.ui.Click(kChallengeBtn)) << start;
    EXPECT_EQ(game.home.Text(std::string(kWindow) + "Tickets"), std::to_string(3 - start));
    ASSERT_TRUE(game.home.ui.Click(std::string(kWindow) + "StartBtn")) << start;
    EXPECT_TRUE(game.home.start.StepUntilScene(kDamageChallengeScene)) << start;
    EXPECT_EQ(game.home.Save().Load("entry-tickets", -1), 2 - start);
  }
  game.Open();
  ASSERT_TRUE(game.home.ui.Click(kChallengeBtn));
  EXPECT_EQ(game.home.Text(std::string(kWindow) + "Tickets"), "0");
  EXPECT_FALSE(game.home.ui.Click(std::string(kWindow) + "StartBtn")) << "greyed out without a ticket";
  // The greyed button does not take clicks, so the handler is called directly to show that it
  // checks the tickets itself.
  UIDamageChallengeManager::instance.Get()->StartBtnClicked();
  game.home.start.engine.StepFrames(30);
  EXPECT_EQ(game.home.start.Scene(), "HomeScene") << "no ticket, no start";
  EXPECT_EQ(Challenge()->entryTickets, 0);

  // In a normal game K is only a key: the period, its tickets and its best stay.
  Challenge()->RecordHighestDamage(847);
  // The press needs a frame to be seen. The release and its frame make the later press count as a
  // new one.
  game.home.start.engine.input().PressKey('K');
  game.home.start.engine.StepFrames(1);
  game.home.start.engine.input().ReleaseKey('K');
  game.home.start.engine.StepFrames(1);
  EXPECT_EQ(Challenge()->entryTickets, 0);
  EXPECT_EQ(Challenge()->currentHighestDamage, 847);
  EXPECT_EQ(game.home.Save().Load("current-highest-damage", 0.0), 847);

  // With the debug window's switch on, K ends the period at once; the open window shows the new one.
  PlayerManager::instance->SetTimescaleCheat(true);
  game.home.start.engine.input().PressKey('K');
  game.home.start.engine.StepFrames(1);
  EXPECT_EQ(Challenge()->entryTickets, 2);
  EXPECT_EQ(Challenge()->currentHighestDamage, 0);
  EXPECT_EQ(game.home.Text(std::string(kWindow) + "Tickets"), "2");
  EXPECT_TRUE(game.home.ui.Click(std::string(kWindow) + "StartBtn")) << "a new ticket lights the button again";
  // The clock is still on Monday, so the new period ends on the same Wednesday as the old one.
  // Only the tickets and the best show that it was renewed.
  EXPECT_EQ(Challenge()->challengeResetDate, Day(6, 10));
}

TEST(DamageChallengeTest, TheWindowShowsTheLeagueTheBestTheMilestonesAndTheCountdownAfterASecond) {
  // The best has a fraction to show that the window cuts it off: 1234.9 reads as 1234, not 1235.
  ChallengeHome game(Day(4, 10), Rows({{"current-highest-damage", DoubleRow("1234.9")}, {"entry-tickets", IntRow(1)}}));
  game.Open();
  ASSERT_TRUE(game.home.ui.Click(kChallengeBtn));
  EXPECT_EQ(game.home.Text(std::string(kWindow) + "Best"), "1234");
  EXPECT_EQ(game.home.Text(std::string(kWindow) + "Tickets"), "1");
  EXPECT_EQ(game.home.Text(std::string(kWindow) + "League"), "Bronze League");
  // Expected rows come from the league's own data, so the test still holds when milestones are
  // added or changed.
  const auto bronze = Challenge()->GetCurrentChallengeData();
  ASSERT_NE(bronze, nullptr);
  ASSERT_FALSE(bronze->bossChallengeDatas.empty());
  for (size_t i = 0; i < bronze->bossChallengeDatas.size(); ++i) {
    const std::string row = std::string(kWindow) + "Milestones/Content/Milestone" + std::to_string(i) + "/DamageReq";
    EXPECT_EQ(game.home.Text(row), engine::FormatPattern(bronze->bossChallengeDatas[i].bossHealth, "0")) << i;
  }
  // Looks one index past the last milestone to make sure no extra row was built.
  EXPECT_EQ(game.home.ui.Find(std::string(kWindow) + "Milestones/Content/Milestone" +
                              std::to_string(bronze->bossChallengeDatas.size())),
            nullptr);
  // A new period redraws the open window: its rows are rebuilt, not added to.
  PlayerManager::instance->SetTimescaleCheat(true);
  game.home.start.engine.input().PressKey('K');
  game.home.start.engine.StepFrames(2);
  const engine::GameObject* content = game.home.ui.Find(std::string(kWindow) + "Milestones/Content");
  ASSERT_NE(content, nullptr);
  // Only active children count, because the comparison is with the rows a player sees.
  size_t shown = 0;
  for (const engine::GameObject* child : content->Children()) shown += child->ActiveSelf() ? 1 : 0;
  EXPECT_EQ(shown, bronze->bossChallengeDatas.size());

  EXPECT_EQ(game.home.Text(std::string(kWindow) + "ResetTime"), "") << "first shown after a second";
  // Monday 10:00 plus 3 hours 7 minutes is 13:07. Until Wednesday 10:00 that leaves 1 day, 20
  // hours and 53 minutes, and the text drops the minutes.
  game.clock->Advance(engine::TimeSpan::FromMinutes(3 * 60 + 7));
  game.StepSecond();
  EXPECT_EQ(game.home.Text(std::string(kWindow) + "ResetTime"), "1D 20H");
}

TEST(DamageChallengeTest, TheBestDamageOnlyRisesAndTheRecordedDamageReadsAsTheWholeDamageDealt) {
  ChallengeHome game(Day(4, 10));
  game.home.start.engine.LoadSceneNow("LoadScene");
  PlayerBossChallengerManager& challenge = *Challenge();
  // A lower damage and an equal one both leave the best at 500; half a point more raises it. The
  // save is checked after each step, so it must never lag behind the field.
  struct Step {
    double damage;
    double best;
  } steps[] = {{500, 500}, {300, 500}, {500, 500}, {500.5, 500.5}};
  for (const Step& s : steps) {
    challenge.RecordHighestDamage(s.damage);
    EXPECT_EQ(challenge.currentHighestDamage, s.best) << s.damage;
    EXPECT_EQ(game.home.Save().Load("current-highest-damage", -1.0), s.best) << s.damage;
  }
  // The fraction is cut, not rounded, so 1234.99 stays 1234. The last value is too large for a
  // 32-bit integer and must still print in full.
  struct Text {
    double recorded;
    const char* shown;
  } texts[] = {{1234.5, "1234"}, {1234.99, "1234"}, {1234.0, "1234"}, {0.4, "0"}, {12345678901.7, "12345678901"}};
  for (const Text& t : texts) {
    challenge.recordedDamage = t.recorded;
    EXPECT_EQ(challenge.GetRecordedDamageString(), t.shown) << t.recorded;
  }
}

TEST(DamageChallengeTest, TheDamageTextAnswersBoxedDoublesOnly) {
  // A bare engine with one canvas is enough, as the component needs only its label, which is wired
  // by hand below.
  engine::Engine engine;
  engine::GameObject& canvas = engine::ui::MakeCanvas(engine.ActiveScene(), "Canvas");
  engine::ui::Text& label = engine::ui::Label(canvas, "Damage", "7", engine::ui::Fill());
  auto& damage = label.gameObject().AddComponent<UIDamageDealtText>();
  damage.damageDealtText = &label;
  // The label starts at 7, so a value that got through would show. Even a float is ignored, which
  // means a sender has to box its damage as a double.
  for (const engine::Box& ignored : {engine::Box(5.5f), engine::Box(int32_t{9}), engine::Box(true), engine::Box(), engine::Box("12")}) {
    damage.OnDamageDealtChanged(ignored);
    EXPECT_EQ(label.text, "7");
  }
  damage.OnDamageDealtChanged(engine::Box(1234.99));
  EXPECT_EQ(label.text, "1234");
}

TEST(DamageChallengeTest, CorruptValuesFallBackToTheirDefaultsWithAWarningNamingTheKey) {
  // The rows are broken in different ways: a wrong type tag, text that does not parse, a NaN, and
  // a plain string where a list belongs. Each must fall back on its own without spoiling the
  // others.
  ChallengeHome game(Day(4, 10), Rows({{"entry-tickets", {"string", "\"two\""}},
                                       {"challenge-reset-date", {"datetime", "\"next week\""}},
                                       {"current-highest-damage", {"double", "oops"}},
                                       {"has-recorded-challenge-data", IntRow(1)},
                                       {"recorded-damage", {"double", "NaN"}},
                                       {"rewards-to-give", {"list<string>", "\"gems_40\""}}}));
  game.home.start.engine.LoadSceneNow("LoadScene");
  const PlayerBossChallengerManager& challenge = *Challenge();
  EXPECT_EQ(challenge.entryTickets, 2);
  // With its date unreadable the save is treated like a new one, so a Monday launch gives
  // Wednesday at the same hour.
  EXPECT_EQ(challenge.challengeResetDate, Day(6, 10));
  EXPECT_EQ(challenge.currentHighestDamage, 0.0);
  EXPECT_FALSE(challenge.hasRecordedChallengeData);
  EXPECT_EQ(challenge.recordedDamage, 0.0);
  EXPECT_TRUE(challenge.rewardsToGive.empty());
  std::vector<std::string> named;
  for (const engine::Log::Line& line : game.home.start.engine.log().Lines()) {
    if (line.level != engine::Log::Level::Warning) continue;
    // The key is searched for with its quotes, so it cannot match inside a longer name. A key
    // warned about twice would be counted twice and break the total of six.
    for (const char* key : {"entry-tickets", "challenge-reset-date", "current-highest-damage", "has-recorded-challenge-data",
                            "recorded-damage", "rewards-to-give"})
      if (line.text.find(std::string("'") + key + "'") != std::string::npos) named.emplace_back(key);
  }
  EXPECT_EQ(named.size(), 6u);
}

TEST(DamageChallengeTest, TheRewardsToGiveKeepTheirOrderAndRepeatsAndDropAnIdNoLongerInTheData) {
  // The unknown id sits between two valid ones, so dropping it must not end the list early, and
  // the second gems_40 must not be merged with the first.
  ChallengeHome game(Day(4, 10), Rows({{"rewards-to-give", IdsRow("[\"gems_40\",\"no_such_reward\",\"rubies_250\",\"gems_40\"]")}}));
  game.home.start.engine.LoadSceneNow("LoadScene");
  PlayerBossChallengerManager& challenge = *Challenge();
  std::vector<std::string> ids;
  for (const auto& reward : challenge.rewardsToGive) ids.push_back(reward->id);
  EXPECT_EQ(ids, (std::vector<std::string>{"gems_40", "rubies_250", "gems_40"}));
  // What a recorded result saves reads back the same on the next launch.
  SaveRewardList(game.home.Save(), "rewards-to-give", challenge.rewardsToGive);
  // Compares ids in order, so saving must keep the repeated reward too.
  EXPECT_EQ(game.home.Save().Load("rewards-to-give", std::vector<std::string>{}), ids);
}

TEST(DamageChallengeTest, TheHubHandsOutARecordedResultOnceGrantingAndClearingInOneCommit) {
  engine::MemorySaveBackend rows;
  // The swapped store replaces the rows that ChallengeHome sets up, so the default player rows are
  // added here by hand.
  rows.Rows() = ChallengeHome::WithPlayer(Rows({{"has-recorded-challenge-data", BoolRow(true)},
                                                {"recorded-damage", DoubleRow("48213.6")},
                                                {"rewards-to-give", IdsRow("[\"gems_40\",\"rubies_250\",\"gems_40\"]")},
                                                {"player-gems", IntRow(5)},
                                                {"player-rubies", IntRow(10)}}));
  auto logged = std::make_unique<CommitLog>(rows);
  CommitLog& commits = *logged;
  ChallengeHome game(Day(4, 10));
  game.home.start.engine.SetSaveStore(std::make_unique<engine::SaveStore>(std::move(logged)));
  game.Open();
  EXPECT_FALSE(game.home.ui.IsShown(std::string(kResult) + "CloseBtn")) << "the hub polls once a second";
  // Drops the commits made while opening the home screen, leaving those of the poll that hands the
  // result out.
  commits.commits.clear();
  game.StepSecond();
  ASSERT_TRUE(game.home.ui.IsShown(std::string(kResult) + "CloseBtn"));
  EXPECT_EQ(game.home.Text(std::string(kResult) + "Damage"), "48213") << "as the window shows it";
  EXPECT_EQ(game.home.Text(std::string(kResult) + "Rewards/Reward0/Title"), "40");
  EXPECT_EQ(game.home.Text(std::string(kResult) + "Rewards/Reward1/Title"), "250");
  EXPECT_EQ(game.home.Text(std::string(kResult) + "Rewards/Reward2/Title"), "40");
  std::vector<std::vector<std::string>> handOuts;
  // Collects commits that touch either the gems or the recorded flag, so a grant and a clear
  // written apart would count as two. With a stop between two such commits, the reward could be
  // paid again or lost.
  for (const auto& keys : commits.commits)
    if (std::find(keys.begin(), keys.end(), "player-gems") != keys.end() ||
        std::find(keys.begin(), keys.end(), "has-recorded-challenge-data") != keys.end())
      handOuts.push_back(keys);
  ASSERT_EQ(handOuts.size(), 1u) << "granted and cleared together";
  for (const char* key : {"player-gems", "player-rubies", "has-recorded-challenge-data", "recorded-damage", "rewards-to-give"})
    EXPECT_NE(std::find(handOuts[0].begin(), handOuts[0].end(), key), handOuts[0].end()) << key;
  engine::SaveStore& save = game.home.Save();
  // Each repeat in the list is paid: 5 + 40 + 40 = 85 gems, and 10 + 250 = 260 rubies.
  EXPECT_EQ(save.Load("player-gems", 0), 85);
  EXPECT_EQ(save.Load("player-rubies", 0), 260);
  // The defaults here are deliberately unlike a cleared value, so a key that is simply missing
  // does not pass.
  EXPECT_FALSE(save.Load("has-recorded-challenge-data", true));
  EXPECT_EQ(save.Load("recorded-damage", -1.0), 0.0);
  EXPECT_TRUE(save.Load("rewards-to-give", std::vector<std::string>{"x"}).empty());

  ASSERT_TRUE(game.home.ui.Click(std::string(kResult) + "CloseBtn"));
  game.StepSecond();
  // Loading home again and waiting another second gives the poll a second chance, which must find
  // nothing to hand out.
  game.home.OpenHome();
  game.StepSecond();
  EXPECT_FALSE(game.home.ui.IsShown(std::string(kResult) + "CloseBtn")) << "shown once";
  EXPECT_EQ(save.Load("player-gems", 0), 85);
}

TEST(DamageChallengeTest, AnAttemptReportsItsDamageLiveAndTheTowersFallShowsThePreviousBestThenKeepsTheNewOne) {
  // The old best is tiny, so a few seconds of fighting are sure to beat it, and its fraction shows
  // how the end panel cuts it.
  ChallengeHome game(Day(4, 10), Rows({{"current-highest-damage", DoubleRow("1.5")}, {"highest-stage-reached", StagesRow("[5]")}}));
  game.Open();
  ASSERT_TRUE(game.home.ui.Click(kChallengeBtn));
  ASSERT_TRUE(game.home.ui.Click(std::string(kWindow) + "StartBtn"));
  ASSERT_TRUE(game.home.start.StepUntilScene(kDamageChallengeScene));
  // The damage comes from the fight running by itself for twelve seconds; the test gives no input.
  game.home.start.engine.StepSeconds(12.0f);
  const DamageChallengeBossEnemy* boss = DamageChallengeBossEnemy::instance.Get();
  ASSERT_NE(boss, nullptr);
  EXPECT_GT(boss->currentHealth, 1e11) << "a boss that cannot be beaten";
  // Guards the rest of the test: without more than 1.5 damage there would be no new best to look
  // for.
  ASSERT_GT(boss->damageTaken, 1.5);
  const auto* tracker = game.home.start.engine.FindComponent<DamageChallengeDamageTracker>();
  ASSERT_NE(tracker, nullptr);
  EXPECT_EQ(tracker->damageDealt, boss->damageTaken);
  EXPECT_EQ(game.home.Text(kLiveDamage), engine::FormatPattern(std::trunc(boss->damageTaken), "0"));
  EXPECT_FALSE(game.home.ui.IsShown(std::string(kEndPanel) + "HomeBtn"));

  CharacterDefense::instance->DamageTower(1e9f);
  // Read right after the fall and compared again once the panel is open, so hits landing in
  // between must not add to the score.
  const double dealt = tracker->damageDealt;
  ASSERT_TRUE(game.home.ui.WaitUntilShown(std::string(kEndPanel) + "HomeBtn", 3.0f));
  EXPECT_EQ(tracker->damageDealt, dealt) << "the score stops at the fall";
  EXPECT_EQ(game.home.Text(std::string(kEndPanel) + "PreviousBest"), "1") << "as the window shows 1.5";
  EXPECT_EQ(game.home.Text(std::string(kEndPanel) + "Damage"), engine::FormatPattern(std::trunc(dealt), "0"));
  // The profile holds the new best in full while the panel still shows the previous one, so the
  // panel's value must be taken before the record is written.
  EXPECT_EQ(Challenge()->currentHighestDamage, dealt);
  EXPECT_EQ(game.home.Save().Load("current-highest-damage", 0.0), dealt);
  EXPECT_EQ(Challenge()->currentLeague, ChallengeLeague::Bronze);
  EXPECT_FALSE(Challenge()->hasRecordedChallengeData) << "no result is recorded";

  ASSERT_TRUE(game.home.ui.Click(std::string(kEndPanel) + "HomeBtn"));
  ASSERT_TRUE(game.home.start.StepUntilScene("HomeScene"));
  // Gives the home scene two frames to fill its window before the texts are read.
  game.home.start.engine.StepFrames(2);
  EXPECT_EQ(game.home.Text(std::string(kWindow) + "Best"), engine::FormatPattern(std::trunc(dealt), "0"));
  EXPECT_EQ(game.home.Text(std::string(kWindow) + "Tickets"), "1");
}

// The attempt shows its damage, not coins: a coin payout puts no coin text over the boss.
TEST(DamageChallengeTest, APayoutShowsNoCoinTextInAModeWithoutACoinCounter) {
  ChallengeHome game(Day(4, 10), Rows({{"highest-stage-reached", StagesRow("[5]")}}));
  game.Open();
  ASSERT_TRUE(game.home.ui.Click(kChallengeBtn));
  ASSERT_TRUE(game.home.ui.Click(std::string(kWindow) + "StartBtn"));
  ASSERT_TRUE(game.home.start.StepUntilScene(kDamageChallengeScene));
  game.home.start.engine.StepFrames(2);
  DamageChallengeBossEnemy* boss = DamageChallengeBossEnemy::instance.Get();
  ASSERT_NE(boss, nullptr);
  // From zero, a hit of 150 passes 100 once. The counter back at 0 proves that a payout happened,
  // so the missing text below is not just a missing payout.
  boss->dmgCoinCounter = 0.0f;
  boss->TakeDamage(150.0f);  // one payout
  EXPECT_EQ(boss->dmgCoinCounter, 0.0f);
  game.home.start.engine.StepFrames(1);
  // Looks through all floating texts for the coin sprite, since damage numbers may be on screen
  // and are allowed.
  for (const engine::FloatingText& text : game.home.start.engine.System<engine::FloatingTextSystem>().Texts())
    EXPECT_EQ(text.text.find("<sprite=0>"), std::string::npos) << text.text;
}

TEST(DamageChallengeTest, ABrokenChallengeFileNamesTheFieldThatBreaksARule) {
  const std::string milestones = R"([{"bossHealth": 10, "bossDamage": 1}])";
  // Builds a whole data file from a boss and a list of leagues, so each case can differ from the
  // valid file in one place.
  auto file = [&](const std::string& boss, const std::vector<std::string>& leagues) {
    std::string text = R"({"challengeBoss": )" + boss + R"(, "bossChallengeDatas": [)";
    for (size_t i = 0; i < leagues.size(); ++i) text += (i ? "," : "") + leagues[i];
    return text + "]}";
  };
  auto league = [](const char* name, const std::string& list) {
    return std::string(R"({"league": ")") + name + R"(", "bossChallengeDatas": )" + list + "}";
  };
  const std::string boss = R"({"bossHealth": 1e12, "bossDamage": 10})";
  std::vector<std::string> all;
  // The name is copied into a string first, because a string_view need not end in a null
  // character.
  for (std::string_view name : kChallengeLeagueNames) all.push_back(league(std::string(name).c_str(), milestones));
  std::vector<std::string> swapped = all;
  // The leagues must come in the order of kChallengeLeagueNames. After the swap, index 0 is the
  // first that does not match.
  std::swap(swapped[0], swapped[1]);
  std::vector<std::string> falling = all;
  // Milestone health must rise strictly. Two equal values are already an error, and the second, at
  // index 1, is the one named.
  falling[2] = league("Gold", R"([{"bossHealth": 10, "bossDamage": 1}, {"bossHealth": 10, "bossDamage": 1}])");
  // Each path points to where the rule breaks: the list itself when a league is missing, and a
  // single field when its value is wrong.
  struct Case {
    std::string text;
    const char* path;
  } cases[] = {
      {file(boss, std::vector<std::string>(all.begin(), all.end() - 1)), "/bossChallengeDatas"},
      {file(boss, swapped), "/bossChallengeDatas/0/league"},
      {file(boss, falling), "/bossChallengeDatas/2/bossChallengeDatas/1/bossHealth"},
      {file(R"({"bossHealth": 0, "bossDamage": 10})", all), "/challengeBoss/bossHealth"},
  };
  {
    // The unchanged file has to load first, which shows that the failures below come from the one
    // change in each case.
    engine::AssetRegistry assets;
    EXPECT_NO_THROW(LoadDamageChallengeData(assets, engine::DataFile::FromText(kDamageChallengeDataFile, file(boss, all))));
    ASSERT_NE(assets.Find<SODamageChallengeDatabase>(SODamageChallengeDatabase::kAssetId), nullptr);
  }
  for (const Case& c : cases) {
    engine::AssetRegistry assets;
    // Only a DataError is caught, so a different exception type fails the test. Each case has its
    // own registry, so nothing loaded earlier can affect it.
    try {
      LoadDamageChallengeData(assets, engine::DataFile::FromText(kDamageChallengeDataFile, c.text));
      ADD_FAILURE() << c.path << " loaded";
    } catch (const engine::DataError& error) {
      const std::string line = error.what();
      EXPECT_NE(line.find(kDamageChallengeDataFile), std::string::npos) << line;
      // The colon marks the end of the path. Without it, /bossChallengeDatas would also match a
      // message about /bossChallengeDatas/0/league.
      EXPECT_NE(line.find(std::string(c.path) + ":"), std::string::npos) << line;
      EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    }
  }
}

}  // namespace
