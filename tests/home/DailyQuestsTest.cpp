/*
 * Launches the game with chosen daily quest rows and checks the day's draw, the counting of
 * events, the panel text and the claim. Drawn writes the run count, the draw date, the selection
 * and the position in it; QuestLaunch sets the clock and opens home, where the manager keeps that
 * draw or makes a new one. Events, fired directly or raised by real purchases and battles, then
 * move the progress of the current quest alone. A claim pays gems, saves the next position and
 * moves the listener to the next quest, until the selection runs out and the panel hides.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/GameplayManager.h"
#include "engine/platform/Clock.h"
#include "home/DailyQuestInfo.h"
#include "home/HomeFixture.h"
#include "home/PlayerQuestsManager.h"
#include "profile/CommitLog.h"
#include "profile/PlayerCurrencyManager.h"

namespace {

constexpr const char* kPanel = "HomeCanvas/Sections/HomeScreen/DailyQuests";

engine::SaveBackend::Row Int(int v) { return {"int", std::to_string(v)}; }
engine::SaveBackend::Row Date(const engine::DateTime& d) { return {"datetime", "\"" + d.ToIso() + "\""}; }
// Puts a comma before each number but the first: {0, 1} becomes [0,1] and an empty list [].
engine::SaveBackend::Row IntList(const std::vector<int>& list) {
  std::string text = "[";
  for (size_t i = 0; i < list.size(); ++i) text += (i ? "," : "") + std::to_string(list[i]);
  return {"list<int>", text + "]"};
}

// The game launched on a fake clock at `now`, the profile loaded and home open.
struct QuestLaunch : HomeFixture {
  QuestLaunch(GameTestStart::SaveRows rows, engine::DateTime now) : HomeFixture(std::move(rows)) {
    // The clock must be in place before home opens, because the draw compares the saved date with
    // it.
    start.engine.SetClock(std::make_shared<engine::FakeClock>(now));
    OpenHome();
  }
  PlayerQuestsManager& Quests() { return *PlayerManager::instance->playerQuestManager.Get(); }
  // Fires the event the current quest counts.
  void FireCurrent(const engine::Box& data = {}) { Quests().CurrentQuest()->connectedGameEvent->Fire(data); }
};

// Same date as the 08:00 default of Drawn below, so a test that uses both keeps its saved
// selection.
const engine::DateTime kNoon = engine::DateTime::FromCivil(2026, 5, 2, 12, 0, 0);

// Quests 0 ("Buy 3 workshop upgrades") first: the shipped list is fixed in these tests by index.
GameTestStart::SaveRows Drawn(std::vector<int> selection, int index, int runs = 5,
                              engine::DateTime drawnAt = engine::DateTime::FromCivil(2026, 5, 2, 8, 0, 0)) {
  // The five default runs are enough for events to count; with one finished run they are ignored,
  // as CountingRules shows. The index is a position in the selection, not a quest number.
  return Rows({{"total-runs", Int(runs)},
               {PlayerQuestsManager::kLastResetKey, Date(drawnAt)},
               {PlayerQuestsManager::kSelectedKey, IntList(selection)},
               {PlayerQuestsManager::kIndexKey, Int(index)}});
}

}  // namespace

TEST(DailyQuests, FirstLaunchDrawsFiveDistinctAndSavesTheDraw) {
  QuestLaunch game(ReturningPlayer(5), kNoon);
  const PlayerQuestsManager& quests = game.Quests();
  ASSERT_EQ(quests.selectedQuestsIndex.size(), 5u);
  EXPECT_EQ(std::set<int>(quests.selectedQuestsIndex.begin(), quests.selectedQuestsIndex.end()).size(), 5u);
  EXPECT_EQ(quests.currentDailyQuestIndex, 0);
  engine::SaveStore& save = game.Save();
  EXPECT_EQ(save.Load(PlayerQuestsManager::kLastResetKey, engine::DateTime{}), kNoon);
  EXPECT_EQ(save.Load(PlayerQuestsManager::kSelectedKey, std::vector<int>{}), quests.selectedQuestsIndex);
  // The default of -1 keeps a missing row from passing as the expected 0.
  EXPECT_EQ(save.Load(PlayerQuestsManager::kIndexKey, -1), 0);
  // The panel shows the first quest from the third run on.
  EXPECT_TRUE(game.ui.IsShown(kPanel));
  EXPECT_EQ(game.Text(std::string(kPanel) + "/Num"), "Daily 1/5");
}

// What counts is the calendar date, not the hours gone by: 00:05 to 23:59 keeps the draw, while
// the two minutes across midnight replace it. A saved date ahead of the clock is kept too, so
// setting the clock back a day gives no new quests.
TEST(DailyQuests, TheDayDecidesBetweenKeepingAndDrawing) {
  struct Case {
    const char* name;
    engine::DateTime drawnAt, now;
    bool redrawn;
  } cases[] = {
      {"same date, earlier that day", engine::DateTime::FromCivil(2026, 5, 2, 0, 5), engine::DateTime::FromCivil(2026, 5, 2, 23, 59), false},
      {"one minute past midnight", engine::DateTime::FromCivil(2026, 5, 1, 23, 59), engine::DateTime::FromCivil(2026, 5, 2, 0, 1), true},
      {"a week later", engine::DateTime::FromCivil(2026, 4, 25, 12, 0), engine::DateTime::FromCivil(2026, 5, 2, 12, 0), true},
      {"clock set back a day", engine::DateTime::FromCivil(2026, 5, 3, 12, 0), engine::DateTime::FromCivil(2026, 5, 2, 12, 0), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QuestLaunch game(Drawn({5, 4, 3, 2, 1}, 3, 5, c.drawnAt), c.now);
    const PlayerQuestsManager& quests = game.Quests();
    if (c.redrawn) {
      EXPECT_EQ(quests.currentDailyQuestIndex, 0);
      EXPECT_EQ(game.Save().Load(PlayerQuestsManager::kLastResetKey, engine::DateTime{}), c.now);
    } else {
      EXPECT_EQ(quests.selectedQuestsIndex, (std::vector<int>{5, 4, 3, 2, 1}));
      EXPECT_EQ(quests.currentDailyQuestIndex, 3);
      EXPECT_EQ(quests.CurrentQuest()->id, "enemies");
    }
    EXPECT_EQ(quests.currentDailyQuestProgress, 0);
  }
}

TEST(DailyQuests, GoalDescriptionAndRewardGrowWithTheTier) {
  // Highest stage on the third tier: tier index 2.
  GameTestStart::SaveRows rows = Drawn({0, 1, 2, 3, 4}, 0);
  // The third entry is the last above 0, which puts the player on tier index 2.
  rows["highest-stage-reached"] = IntList({80, 40, 3, 0, 0});
  QuestLaunch game(rows, kNoon);
  const SOQuest& quest = *game.Quests().CurrentQuest();
  EXPECT_EQ(quest.GetFinalReq(2), quest.numReq + 2 * quest.additionPerTier);
  SOQuest tenByFive;
  tenByFive.numReq = 10;
  tenByFive.additionPerTier = 5;
  tenByFive.questDesc = "Win (VALUE) times, (VALUE)!";
  // Without an argument the goal is that of the player's tier: 10 + 2 x 5 = 20.
  EXPECT_EQ(tenByFive.GetFinalReq(), 20);
  // The text names the goal the counter counts to, never the base goal.
  EXPECT_EQ(tenByFive.GetQuestDesc(), "Win 20 times, 20!");
  EXPECT_EQ(tenByFive.GetQuestDesc(10), "Win 10 times, 10!");
  // Three times the 5 gems the claim test below gets on the first tier.
  EXPECT_EQ(PlayerQuestsManager::GemReward(), 15);
  // Workshop upgrades: 3 + 1 per tier.
  EXPECT_EQ(game.Text(std::string(kPanel) + "/Quest"), "Buy 5 workshop upgrades 0/5");
  EXPECT_EQ(game.Text(std::string(kPanel) + "/Reward"), "<sprite name=gem>15");
}

// A goal of one reads in the singular, any other in the plural; text without the ending is kept.
TEST(DailyQuests, PluralEndingsFollowTheGoalShown) {
  const struct {
    const char* desc;
    int numReq;
    const char* shown;
  } cases[] = {{"Get (VALUE) card(s)", 1, "Get 1 card"},
               {"Get (VALUE) card(s)", 2, "Get 2 cards"},
               {"Buy (VALUE) upgrade(s) in run(s)", 1, "Buy 1 upgrade in run"},
               {"Defeat (VALUE) enemies", 1, "Defeat 1 enemies"}};
  for (const auto& c : cases) {
    SOQuest quest;
    quest.questDesc = c.desc;
    quest.numReq = c.numReq;
    EXPECT_EQ(quest.GetQuestDesc(), c.shown) << c.desc << " " << c.numReq;
  }
  // The shipped card quest (index 5) on the home panel.
  QuestLaunch game(Drawn({5, 0, 1, 2, 3}, 0), kNoon);
  EXPECT_EQ(game.Text(std::string(kPanel) + "/Quest"), "Get 1 card 0/1");
}

// Only a double carries an amount, cut to its whole part, so 2.9 adds 2. The other payloads add
// one whatever they hold: the int 7, the float 2.9f and an empty box.
TEST(DailyQuests, CountingRules) {
  struct Case {
    const char* name;
    int runs;
    std::vector<engine::Box> firings;
    int progress;
  } cases[] = {
      {"a double adds its whole part", 5, {engine::Box(2.9)}, 2},
      {"an int adds one", 5, {engine::Box(7)}, 1},
      {"an empty payload adds one", 5, {engine::Box()}, 1},
      {"a float is not a double", 5, {engine::Box(2.9f)}, 1},
      {"ignored with one finished run", 1, {engine::Box(), engine::Box(4.0)}, 0},
      {"counting stops at the goal", 5, {engine::Box(2.0), engine::Box(2.0), engine::Box(9.0)}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // "Clear 30 stages", goal 30 on the first tier; the last case reaches a goal of 3 (workshop).
    const int quest = c.progress == 4 ? 0 : 3;
    QuestLaunch game(Drawn({quest, 1, 2, 4, 5}, 0, c.runs), kNoon);
    for (const engine::Box& data : c.firings) game.FireCurrent(data);
    // In the last case 2 + 2 passes the goal of 3 and stays at 4, since the sum is not cut back;
    // the 9 comes after the goal is reached and adds nothing.
    EXPECT_EQ(game.Quests().currentDailyQuestProgress, c.progress);
  }
}

TEST(DailyQuests, ReachedQuestIsShownCappedAndClaimedInOneBatchThenTheListenerMoves) {
  QuestLaunch game(Drawn({0, 3, 1, 2, 4}, 0), kNoon);
  auto& backend = dynamic_cast<engine::MemorySaveBackend&>(game.Save().Backend());
  engine::MemorySaveBackend rows;
  // The saved rows are copied to a new backend and the store replaced, so that CommitLog sits
  // between the two and notes the keys of each commit. The copy comes first so the new store
  // starts with the same save.
  rows.Rows() = backend.Rows();
  auto log = std::make_unique<CommitLog>(rows);
  // Taken before the move: the log goes to the store, but the object stays where it is and can
  // still be read through this reference.
  CommitLog& commits = *log;
  game.start.engine.SetSaveStore(std::make_unique<engine::SaveStore>(std::move(log)));

  const std::string claim = std::string(kPanel) + "/ClaimBtn";
  EXPECT_FALSE(game.ui.IsInteractable(claim));
  const auto workshop = GameEvent::Get(game.start.engine, "onFactoryUpgrade");
  const auto stages = GameEvent::Get(game.start.engine, "onStageNumIncrease");
  // Goes past the goal of 3: the counter holds 5 while the panel shows 3/3.
  workshop->Fire(engine::Box(5.0));
  stages->Fire();  // not this quest's event
  game.start.engine.StepFrames(1);
  EXPECT_EQ(game.Text(std::string(kPanel) + "/Quest"), "Buy 3 workshop upgrades 3/3");
  ASSERT_TRUE(game.ui.IsInteractable(claim));

  const int gems = PlayerManager::instance->playerCurrencyManager->gems;
  commits.commits.clear();
  game.ui.Click(claim);
  EXPECT_EQ(PlayerManager::instance->playerCurrencyManager->gems, gems + 5);
  // The gems and the next position land in one commit.
  auto has = [](const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
  };
  int paid = 0;
  for (const std::vector<std::string>& keys : commits.commits) {
    if (!has(keys, "player-gems")) continue;
    ++paid;
    // If the gems were saved apart from the position, a game closed between the two commits could
    // pay the same quest again on the next launch.
    EXPECT_TRUE(has(keys, PlayerQuestsManager::kIndexKey));
  }
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(rows.Rows().at(PlayerQuestsManager::kIndexKey).value, "1");

  // The second quest counts stages only: the workshop no longer moves it.
  game.start.engine.StepFrames(1);
  EXPECT_EQ(game.Text(std::string(kPanel) + "/Num"), "Daily 2/5");
  workshop->Fire();
  stages->Fire();
  stages->Fire();
  EXPECT_EQ(game.Quests().currentDailyQuestProgress, 2);
  EXPECT_FALSE(game.ui.IsInteractable(claim));
}

TEST(DailyQuests, PanelHidesAfterTheFifthClaimUntilTheNextDraw) {
  QuestLaunch game(Drawn({1, 2, 3, 4, 0}, 4), kNoon);
  // Position 4 holds quest 0, with a goal of 3, so one payload of 3.0 completes the last quest of
  // the day.
  game.FireCurrent(engine::Box(3.0));  // "Buy 3 workshop upgrades"
  game.start.engine.StepFrames(1);
  game.ui.Click(std::string(kPanel) + "/ClaimBtn");
  game.start.engine.StepFrames(1);
  EXPECT_FALSE(game.ui.IsShown(kPanel));
  // 5 is one past the last position and is saved as it is, which marks the day as finished.
  EXPECT_EQ(game.Save().Load(PlayerQuestsManager::kIndexKey, 0), 5);
  // Back home the same day: still hidden.
  game.OpenHome();
  EXPECT_FALSE(game.ui.IsShown(kPanel));
}

// The saved date is today's, so the selection alone forces the draw, and the saved position 2 has
// to go back to 0 with it.
TEST(DailyQuests, StaleOrEmptySelectionDrawsAnew) {
  struct Case {
    const char* name;
    std::vector<int> saved;
  } cases[] = {{"empty", {}}, {"index past the list", {0, 1, 2, 3, 99}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QuestLaunch game(Drawn(c.saved, 2), kNoon);
    const PlayerQuestsManager& quests = game.Quests();
    EXPECT_EQ(quests.selectedQuestsIndex.size(), 5u);
    EXPECT_EQ(quests.currentDailyQuestIndex, 0);
    // The listener of the first quest is bound all the same.
    game.FireCurrent();
    EXPECT_EQ(game.Quests().currentDailyQuestProgress, 1);
  }
}

TEST(DailyQuests, WorkshopPurchasesCountThroughTheScreens) {
  GameTestStart::SaveRows rows = Drawn({0, 3, 1, 2, 4}, 0);
  rows["player-rubies"] = Int(3000);
  QuestLaunch game(rows, kNoon);
  ASSERT_TRUE(game.ui.Click("HomeCanvas/TabBar/WorkshopTab"));
  game.start.engine.StepFrames(2);
  // The same row is bought three times, and each purchase adds one through the real screen instead
  // of a fired event.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(game.ui.Click("HomeCanvas/Sections/WorkshopScreen/Workshop/Columns/Offense/List/Content/Minion Basics/Row0/Row/BuyBtn"));
    game.start.engine.StepFrames(2);
  }
  EXPECT_EQ(game.Quests().currentDailyQuestProgress, 3);
  // Progress made on another tab shows on the way back.
  ASSERT_TRUE(game.ui.Click("HomeCanvas/TabBar/HomeTab"));
  game.start.engine.StepFrames(2);
  EXPECT_EQ(game.Text(std::string(kPanel) + "/Quest"), "Buy 3 workshop upgrades 3/3");
  EXPECT_TRUE(game.ui.IsInteractable(std::string(kPanel) + "/ClaimBtn"));
}

// "Clear 30 stages" in a real run: the stage announcement of a run's start or of a resume clears
// nothing; each stage cleared counts once.
TEST(DailyQuests, ClearStagesCountsClearedStagesOnlyNotRunStartsOrResumes) {
  struct Case {
    const char* name;
    int savedStage;  // 0: a fresh start from the START button
  };
  for (const Case c : {Case{"fresh start", 0}, Case{"resume", 3}}) {
    SCOPED_TRACE(c.name);
    GameTestStart::SaveRows rows = Drawn({3, 0, 1, 2, 4}, 0);
    if (c.savedStage > 0) {
      rows["is-mid-run"] = {"bool", "true"};
      rows["mid-run-stage-num"] = Int(c.savedStage);
    }
    QuestLaunch game(rows, kNoon);
    ASSERT_EQ(game.Quests().CurrentQuest()->id, "stages");
    const char* button = c.savedStage > 0 ? "HomeCanvas/MidRunPopup/Panel/LoadsBtns/ContinueBtn" : kHomeStart;
    ASSERT_TRUE(game.ui.Click(button));
    ASSERT_TRUE(game.start.StepUntilScene("GameplayScene"));
    // Gives the first stage announcement time to go out, or the check for 0 progress would prove
    // nothing.
    game.start.engine.StepFrames(5);
    const int first = std::max(c.savedStage, 1);
    ASSERT_TRUE(GameplayManager::instance);
    ASSERT_EQ(GameplayManager::instance->stageNum(), first);
    EXPECT_EQ(game.Quests().currentDailyQuestProgress, 0) << "the run's first announcement cleared nothing";
    // Runs the battle until two stages are cleared, for at most 36000 frames. The instance is
    // tested first, so a battle that ends early leads to a failed wait and not a null access.
    ASSERT_TRUE(game.start.engine.StepUntil(
        [&] { return GameplayManager::instance && GameplayManager::instance->stageNum() >= first + 2; }, 60 * 600));
    // Measured against the stage actually reached, so a resume from 3 that stands at 5 must have
    // counted 2.
    EXPECT_EQ(game.Quests().currentDailyQuestProgress, GameplayManager::instance->stageNum() - first);
  }
}

// The data loader asks for five quests; a shorter list (edited in memory here) still never reads
// past today's selection: the day simply ends after its last quest.
TEST(DailyQuests, ShortQuestListEndsTheDayEarly) {
  // Not QuestLaunch, whose constructor opens home at once: the list has to be cut before the
  // profile makes its draw.
  HomeFixture game(ReturningPlayer(5));
  auto database = game.start.engine.assets().Find<SOQuestDatabase>(SOQuestDatabase::kAssetId);
  database->quests.resize(2);
  game.OpenHome();
  PlayerQuestsManager& quests = *PlayerManager::instance->playerQuestManager.Get();
  ASSERT_EQ(quests.selectedQuestsIndex.size(), 2u);
  for (int claim = 0; claim < 2; ++claim) {
    SCOPED_TRACE(claim);
    // 1000 is past either quest's goal, and CurrentQuest is asked again in each round because a
    // claim moves to the next quest.
    quests.CurrentQuest()->connectedGameEvent->Fire(engine::Box(1000.0));
    game.start.engine.StepFrames(1);
    ASSERT_TRUE(game.ui.Click(std::string(kPanel) + "/ClaimBtn"));
    game.start.engine.StepFrames(1);
  }
  EXPECT_FALSE(game.ui.IsShown(kPanel));
  // Equals the size of the selection, so here 2 ends the day as 5 does with the full list.
  EXPECT_EQ(quests.currentDailyQuestIndex, 2);
}
