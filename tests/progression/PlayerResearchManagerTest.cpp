/*
 * Drives the research manager on an in-memory save and a fake clock, and checks starts,
 * completions, rushes, slot purchases and daily reward rushes. Two kinds of time are at work: the
 * clock decides whether a research is due, while the engine's scaled frames decide when the
 * manager looks. The fixture prepares the store, the research data and a recorder for both events,
 * and a test calls Create() once its own rows are in place. Most checks then compare three views
 * that must agree: the manager's slots, the stored rows and the order of the recorded events.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "game/GameData.h"
#include "core/GameEventListener.h"
#include "engine/core/Engine.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/save/MemorySaveBackend.h"
#include "engine/save/SaveStore.h"
#include "profile/PlayerCurrencyManager.h"
#include "progression/PlayerResearchManager.h"
#include "progression/ResearchRushOffers.h"
#include "progression/ResearchTestData.h"

using research_test::Lab;

namespace {

using Slots = PlayerResearchManager::Slots;

// Writes down the lab's events in the order they come.
struct EventLog : engine::Component {
  std::vector<std::string> lines;
  void OnAssigned(const engine::Box& data) {
    // As<int>() gives null when the box holds something else, and the log then shows "assigned ?"
    // instead of crashing.
    const int* slot = data.As<int>();
    lines.push_back(slot ? "assigned " + std::to_string(*slot) : "assigned ?");
  }
  void OnMessage(const engine::Box& data) {
    const std::string* text = data.As<std::string>();
    lines.push_back(text ? *text : "?");
  }
};
using Purchase = PlayerResearchManager::Purchase;

// An engine on a fake clock and an in-memory store, a research database and the manager created on
// a profile object, with every event it fires written down in order.
class ResearchLabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto backend = std::make_unique<engine::MemorySaveBackend>();
    // Taken before the move below hands ownership to the save store; the tests use it to look at
    // raw rows and to make writes fail.
    memory = backend.get();
    engine.SetSaveStore(std::make_unique<engine::SaveStore>(std::move(backend)));
    engine.SetClock(clock);
    RegisterGameModules(engine);
    damage = lab.Make("RES-OFF-DAMAGE");  // 60 s at level 0, 90 s at level 1
    health = lab.Make("RES-DEF-HEALTH");
    database = research_test::MakeDatabase(lab, {damage, health});
    assigned = GameEvent::Get(engine, "onResearchAssigned");
    message = GameEvent::Get(engine, "MessageShow");
    // The recorder has its own object, apart from the manager's, so the log survives when Relaunch
    // destroys the manager.
    auto& recorder = engine.ActiveScene().CreateObject("events");
    log = &recorder.AddComponent<EventLog>();
    auto& onAssigned = recorder.AddComponent<GameEventListener>();
    onAssigned.response.Add(log, &EventLog::OnAssigned);
    onAssigned.SetGameEvent(assigned);
    auto& onMessage = recorder.AddComponent<GameEventListener>();
    onMessage.response.Add(log, &EventLog::OnMessage);
    onMessage.SetGameEvent(message);
  }
  // The instance is static and would otherwise be carried into the next test, while the engine it
  // belongs to goes away with this fixture.
  void TearDown() override { PlayerResearchManager::instance.Reset(); }

  // Not part of SetUp, so that a test can first store the levels, slots and slot count that
  // creation loads.
  PlayerResearchManager& Create() {
    auto& root = engine.ActiveScene().CreateObject("PlayerManager");
    manager = &root.AddComponent<PlayerResearchManager>(PlayerResearchManager::Def{database, assigned, message});
    return *manager;
  }
  PlayerCurrencyManager& Wallet(int rubies, int gems) {
    auto& wallet = engine.ActiveScene().CreateObject("wallet").AddComponent<PlayerCurrencyManager>();
    // Set after the component exists, so these numbers replace whatever it loaded. They are in
    // memory only until a purchase saves them.
    wallet.rubies = rubies;
    wallet.gems = gems;
    return wallet;
  }
  // Reads what is on record rather than what the manager holds; with no row stored, all slots come
  // back empty.
  Slots StoredSlots() { return engine.save().Load(kResearchInProgressKey, Slots{}); }
  int StoredLevel(const SOResearch& research) { return engine.save().Load<int32_t>(research.LevelKey(), 0); }
  // A fresh launch on the same save: research levels back to what a new application would load.
  PlayerResearchManager& Relaunch() {
    engine.Destroy(manager->gameObject());
    // The step lets the destruction finish before Create() adds the next manager; otherwise the
    // new one could be taken for a second copy.
    engine.Step();
    // The research objects belong to the fixture and outlive the manager, so their levels must be
    // cleared by hand. Without this, a level that was never saved would look as if it had been
    // loaded.
    for (const auto* list : database->Lists())
      for (const auto& research : *list) research->level = 0;
    return Create();
  }
  // Just over one scaled second of frames: exactly one check (sixty 1/60 s frames add up to a hair
  // under 1.0 in float, so the check comes on the 61st).
  void StepOneSecond() { engine.StepFrames(61); }

  engine::Engine engine;
  // Shared with the engine, so advancing it here moves the time that the manager sees.
  std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>();
  // Not owned: it points into the engine's save store.
  engine::MemorySaveBackend* memory = nullptr;
  Lab lab;
  std::shared_ptr<SOResearch> damage, health;
  std::shared_ptr<SOResearchDatabase> database;
  std::shared_ptr<GameEvent> assigned, message;
  PlayerResearchManager* manager = nullptr;
  EventLog* log = nullptr;
  std::vector<std::string>& Events() { return log->lines; }
};

TEST_F(ResearchLabTest, FirstStartHasOneUsableSlotAndStoresNothing) {
  auto& m = Create();
  EXPECT_EQ(PlayerResearchManager::instance.Get(), &m);
  EXPECT_EQ(m.maxResearchSlots, 1);
  // Every entry of the array is empty, whether or not its slot can be used yet.
  for (const auto& entry : m.researchInProgress) EXPECT_FALSE(entry.has_value());
  EXPECT_TRUE(memory->Rows().empty());
  EXPECT_EQ(m.SlotState(0), ResearchSlotState::Free);
  // Just the next slot for sale is Locked; those after it are Beyond until it has been bought.
  EXPECT_EQ(m.SlotState(1), ResearchSlotState::Locked);
  EXPECT_EQ(m.SlotState(2), ResearchSlotState::Beyond);
  EXPECT_EQ(m.NextSlotGemCost(), 100);
}

TEST_F(ResearchLabTest, CreationLoadsEveryResearchLevelAndTheSlots) {
  engine.save().Save<int32_t>("RES-OFF-DAMAGE-level", 3);
  engine.save().Save<int32_t>("RES-MAIN-TIME-OFF-level", 1);
  engine.save().Save<int32_t>(kMaxResearchSlotsKey, 2);
  Slots stored;
  // Slot 1 is usable because the stored slot count is 2. The first slot stays empty, which shows
  // that records keep their index.
  stored[1] = ResearchData(clock->Now(), clock->Now().AddSeconds(health->GetSecondsReq()), "RES-DEF-HEALTH");
  engine.save().Save(kResearchInProgressKey, stored);

  auto& m = Create();
  EXPECT_EQ(damage->level, 3);
  EXPECT_EQ(lab.timeDiscount->level, 1);
  EXPECT_EQ(m.maxResearchSlots, 2);
  ASSERT_NE(m.BusyRecord(1), nullptr);
  EXPECT_EQ(m.BusyRecord(1)->research, health);  // found again by id, not taken from the store
  EXPECT_EQ(m.SlotState(1), ResearchSlotState::Busy);
  EXPECT_EQ(m.SlotState(2), ResearchSlotState::Locked);
  // Going from two slots to three is the second purchase, hence the second price.
  EXPECT_EQ(m.NextSlotGemCost(), 250);
}

TEST_F(ResearchLabTest, AssignmentRecordsTheTimesFiresAndSaves) {
  auto& m = Create();
  // The duration follows the level at the moment of the start, so completion must lie 90 s ahead
  // and not 60.
  damage->level = 1;  // 90 s
  const engine::DateTime now = clock->Now();
  ASSERT_TRUE(m.AssignResearch(damage, 0));
  const ResearchData* record = m.BusyRecord(0);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->startedTime, now);
  EXPECT_EQ(record->completionTime, now.AddSeconds(90));
  EXPECT_EQ(record->researchID, "RES-OFF-DAMAGE");
  EXPECT_EQ(Events(), std::vector<std::string>{"assigned 0"});
  const Slots stored = StoredSlots();
  ASSERT_TRUE(stored[0].has_value());
  // The same time is checked in the store, since a relaunch has nothing else to resume from.
  EXPECT_EQ(stored[0]->completionTime, now.AddSeconds(90));
  EXPECT_EQ(stored[0]->researchID, "RES-OFF-DAMAGE");
  for (size_t i = 1; i < stored.size(); ++i) EXPECT_FALSE(stored[i].has_value());
  EXPECT_TRUE(engine.log().Contains("Entered Assign Research"));
  EXPECT_TRUE(engine.log().Contains("Entered Assigning Research"));
}

TEST_F(ResearchLabTest, StartsGoOnlyIntoAUsableFreeSlot) {
  auto& m = Create();
  ASSERT_TRUE(m.AssignResearch(damage, 0));
  // The stored state before the refused calls; a refusal must not change the store, the slot in
  // memory or the event log.
  const Slots before = StoredSlots();
  Events().clear();

  struct Case {
    const char* what;
    std::shared_ptr<SOResearch> research;
    int slot;
  } refused[] = {
      {"a busy slot keeps its research", health, 0},
      {"a slot not bought yet", health, 1},
      {"no such slot", health, 5},
      {"a negative slot", health, -1},
      {"a research the database does not hold", lab.Make("RES-UTIL-STRAY"), 0},
  };
  for (const Case& c : refused) {
    EXPECT_FALSE(m.AssignResearch(c.research, c.slot)) << c.what;
    EXPECT_EQ(m.BusyRecord(0)->research, damage) << c.what;
  }
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(StoredSlots()[0]->researchID, before[0]->researchID);
  EXPECT_FALSE(m.researchInProgress[1].has_value());
}

TEST_F(ResearchLabTest, ARecordOfAnUnknownResearchCountsAsFreeAndIsReplaced) {
  Slots stored;
  stored[0] = ResearchData(clock->Now(), clock->Now().AddHours(1), "RES-OFF-REMOVED");
  engine.save().Save(kResearchInProgressKey, stored);
  auto& m = Create();
  // The record is still there, but its id matches no research in the database, so the slot is
  // reported as not busy.
  EXPECT_EQ(m.BusyRecord(0), nullptr);
  EXPECT_EQ(m.SlotState(0), ResearchSlotState::Free);
  // Two hours is past the record's due time of one hour, so only the missing research keeps it
  // from completing.
  clock->Advance(engine::TimeSpan::FromHours(2));
  StepOneSecond();  // never completes
  // The record is left alone until a new research takes the slot; neither the check nor the rush
  // removes it.
  EXPECT_EQ(m.researchInProgress[0]->researchID, "RES-OFF-REMOVED");
  EXPECT_FALSE(m.RushResearch(0));

  ASSERT_TRUE(m.AssignResearch(health, 0));
  EXPECT_EQ(m.BusyRecord(0)->research, health);
  EXPECT_EQ(StoredSlots()[0]->researchID, "RES-DEF-HEALTH");
}

TEST_F(ResearchLabTest, ClearingASlotFiresAndSaves) {
  auto& m = Create();
  m.AssignResearch(damage, 0);
  // A null research empties the slot. It returns true and fires the same event as a start, which
  // is why "assigned 0" is logged twice.
  EXPECT_TRUE(m.AssignResearch(nullptr, 0));
  EXPECT_FALSE(m.researchInProgress[0].has_value());
  EXPECT_FALSE(StoredSlots()[0].has_value());
  EXPECT_EQ(Events(), (std::vector<std::string>{"assigned 0", "assigned 0"}));
  EXPECT_TRUE(engine.log().Contains("Setting slot as null"));
  EXPECT_EQ(damage->level, 0);  // cleared, not completed
}

TEST_F(ResearchLabTest, CompletionMessageThenClearedSlotThenLevel) {
  auto& m = Create();
  m.AssignResearch(damage, 0);
  Events().clear();
  std::vector<std::string> seenAtLevel;
  // Notes what the store holds at the moment the level callback runs: the level, and whether slot
  // 0 is taken.
  damage->onResearchLevel.AddFn(nullptr, [&] {
    seenAtLevel.push_back(std::to_string(StoredLevel(*damage)) + (StoredSlots()[0] ? " busy" : " free"));
  });
  // The research takes 60 s at level 0, and a completion time equal to now already counts as due.
  clock->Advance(engine::TimeSpan::FromSeconds(60));  // exactly due
  StepOneSecond();
  // The message comes first, while the event for the emptied slot follows it.
  EXPECT_EQ(Events(), (std::vector<std::string>{"Research RES-OFF-DAMAGE Research Completed!", "assigned 0"}));
  EXPECT_EQ(damage->level, 1);
  EXPECT_EQ(StoredLevel(*damage), 1);
  EXPECT_FALSE(StoredSlots()[0].has_value());
  EXPECT_EQ(seenAtLevel, std::vector<std::string>{"1 free"});  // callbacks run after the save
}

TEST_F(ResearchLabTest, CompletionIsOneSaveOfSlotAndLevel) {
  auto& m = Create();
  m.AssignResearch(damage, 0);
  clock->Advance(engine::TimeSpan::FromMinutes(5));
  // The level's write fails: the slot's write is rolled back with it, so the research is still
  // running in the store and completes at the next start instead of being lost.
  memory->failWrite = [](std::string_view key) { return key == "RES-OFF-DAMAGE-level"; };
  // The error leaves the check and reaches the caller; it is not swallowed.
  EXPECT_THROW(m.CheckAllCurrentResearch(), engine::SaveError);
  memory->failWrite = nullptr;
  ASSERT_TRUE(StoredSlots()[0].has_value());
  EXPECT_EQ(StoredLevel(*damage), 0);
  // If memory had freed the slot while the store kept it, the next save of the slots could have
  // lost the research.
  EXPECT_NE(m.BusyRecord(0), nullptr);  // memory agrees with the store
  EXPECT_EQ(damage->level, 0);

  // With writes working again, the new manager loads the unfinished record and its first check
  // completes it, long past its due time.
  auto& again = Relaunch();
  StepOneSecond();
  EXPECT_EQ(again.BusyRecord(0), nullptr);
  EXPECT_EQ(StoredLevel(*damage), 1);
}

TEST_F(ResearchLabTest, DueTimesAroundNowAndFarAhead) {
  struct Case {
    const char* what;
    // A zero or negative span is due. A span that is too long also completes: 999 days still waits
    // and 1001 days does not, so a clock moved backwards cannot block a slot for years.
    engine::TimeSpan ahead;  // completion time minus now at the check
    bool completes;
  } cases[] = {
      {"exactly now", {}, true},
      {"a second ago", engine::TimeSpan::FromSeconds(-1), true},
      {"a second ahead", engine::TimeSpan::FromSeconds(1), false},
      {"999 days ahead", engine::TimeSpan::FromDays(999), false},
      {"1001 days ahead (a clock set back)", engine::TimeSpan::FromDays(1001), true},
  };
  auto& m = Create();
  for (const Case& c : cases) {
    // Built by hand, because AssignResearch would take the completion time from the research's own
    // duration.
    m.researchInProgress[0] = ResearchData(clock->Now(), clock->Now() + c.ahead, damage->researchID);
    // The constructor receives only the id, so the link to the research has to be set as well;
    // without it the slot would not count as busy.
    m.researchInProgress[0]->research = damage;
    // Back to 0 for each case, so the level shows this check's result alone.
    damage->level = 0;
    m.CheckAllCurrentResearch();
    EXPECT_EQ(damage->level, c.completes ? 1 : 0) << c.what;
    EXPECT_EQ(m.BusyRecord(0) == nullptr, c.completes) << c.what;
  }
}

TEST_F(ResearchLabTest, ChecksComeOncePerScaledSecond) {
  auto& m = Create();
  // A duration of 0 makes the research due at once, which leaves the check interval as the only
  // delay.
  damage->baseSecondsReq = 0.0f;  // done at the first check
  m.AssignResearch(damage, 0);
  engine.StepFrames(60);
  EXPECT_EQ(damage->level, 0);
  engine.Step();
  EXPECT_EQ(damage->level, 1);

  health->baseSecondsReq = 0.0f;
  m.AssignResearch(health, 0);
  engine.time().SetTimeScale(0.0f);  // paused: no checks, whatever the clock says
  // Ten seconds' worth of frames at scale 0 add no scaled time, so the research stays although it
  // is due.
  engine.StepFrames(600);
  EXPECT_EQ(health->level, 0);
  engine.time().SetTimeScale(2.0f);  // sped up: a check every half real second
  // At double speed each frame counts 2/60 s, so 30 frames make up one scaled second.
  engine.StepFrames(30);
  EXPECT_EQ(health->level, 1);
}

TEST_F(ResearchLabTest, SlotsDueAtOneCheckCompleteInSlotOrder) {
  engine.save().Save<int32_t>(kMaxResearchSlotsKey, 2);
  auto& m = Create();
  // The database was given damage first, so putting health in slot 0 shows that completions follow
  // the slots and not the database.
  m.AssignResearch(health, 0);
  m.AssignResearch(damage, 1);
  Events().clear();
  clock->Advance(engine::TimeSpan::FromHours(1));
  m.CheckAllCurrentResearch();
  EXPECT_EQ(Events(), (std::vector<std::string>{"Research RES-DEF-HEALTH Research Completed!", "assigned 0",
                                                "Research RES-OFF-DAMAGE Research Completed!", "assigned 1"}));
}

TEST_F(ResearchLabTest, RushCompletesABusySlotAndLeavesAFreeOneAlone) {
  auto& m = Create();
  // An empty slot and an index past the array both return false before any event is fired.
  EXPECT_FALSE(m.RushResearch(0));  // empty: nothing, no message
  EXPECT_FALSE(m.RushResearch(7));
  EXPECT_TRUE(Events().empty());
  m.AssignResearch(damage, 0);
  // The clock has not moved, so the rush alone completes the research, ending like a normal
  // completion with the level raised and the slot empty.
  EXPECT_TRUE(m.RushResearch(0));
  EXPECT_EQ(damage->level, 1);
  EXPECT_EQ(m.BusyRecord(0), nullptr);
  EXPECT_EQ(Events().back(), "assigned 0");
}

TEST_F(ResearchLabTest, BuyingAResearchChargesOnlyWhenItStarts) {
  auto& m = Create();
  // 120 rubies pay for the first start at 50 and leave 70, which is the balance the next cases are
  // built around.
  auto& wallet = Wallet(120, 0);
  EXPECT_EQ(m.BuyResearch(damage, 0, wallet), Purchase::Done);  // 50 rubies
  EXPECT_EQ(wallet.rubies, 70);
  EXPECT_EQ(engine.save().Load<int32_t>(kPlayerRubiesKey, -1), 70);
  // Refused means that the slot cannot take the research, whatever the balance; CannotAfford below
  // means that only the price stands in the way.
  EXPECT_EQ(m.BuyResearch(health, 0, wallet), Purchase::Refused);  // busy: not charged
  EXPECT_EQ(m.BuyResearch(health, 1, wallet), Purchase::Refused);  // locked
  EXPECT_EQ(wallet.rubies, 70);

  m.AssignResearch(nullptr, 0);
  // One ruby more than the balance of 70. The slot must then stay empty, as the check after the
  // purchase shows.
  health->baseRubyCost = 71;
  EXPECT_EQ(m.BuyResearch(health, 0, wallet), Purchase::CannotAfford);
  EXPECT_EQ(m.BusyRecord(0), nullptr);
  health->baseRubyCost = 70;  // exactly the balance
  EXPECT_EQ(m.BuyResearch(health, 0, wallet), Purchase::Done);
  EXPECT_EQ(wallet.rubies, 0);

  // The start and the payment are one save: if the payment cannot be written, the start is not kept.
  m.AssignResearch(nullptr, 0);
  wallet.rubies = 100;
  // Only the payment's row fails, so the slot's row could have been written; the check on the
  // store shows that it was not kept.
  memory->failWrite = [](std::string_view key) { return key == kPlayerRubiesKey; };
  EXPECT_THROW(m.BuyResearch(damage, 0, wallet), engine::SaveError);
  memory->failWrite = nullptr;
  EXPECT_FALSE(StoredSlots()[0].has_value());
}

TEST_F(ResearchLabTest, RushWithGemsPaysThePriceOfTheTimeLeft) {
  auto& m = Create();
  auto& wallet = Wallet(0, 10);
  // Set before the start, because the completion time is fixed when the research is assigned.
  damage->baseSecondsReq = 3600.0f;
  m.AssignResearch(damage, 0);
  EXPECT_EQ(m.RushCost(0), 7);
  // 3540 of the 3600 s have passed. The price follows the 60 s that remain, so it falls from 7
  // gems to 1.
  clock->Advance(engine::TimeSpan::FromSeconds(3540));  // 60 s left
  EXPECT_EQ(m.RushCost(0), 1);
  wallet.gems = 0;
  EXPECT_EQ(m.RushWithGems(0, wallet), Purchase::CannotAfford);
  EXPECT_EQ(damage->level, 0);
  // The price is 1 gem, so 5 - 1 = 4 are left, in the wallet and in the store.
  wallet.gems = 5;
  EXPECT_EQ(m.RushWithGems(0, wallet), Purchase::Done);
  EXPECT_EQ(wallet.gems, 4);
  EXPECT_EQ(damage->level, 1);
  EXPECT_EQ(engine.save().Load<int32_t>(kPlayerGemsKey, -1), 4);
  // The rush has emptied the slot, so a second one finds nothing to finish and takes no gems.
  EXPECT_EQ(m.RushWithGems(0, wallet), Purchase::Refused);  // now free
  EXPECT_EQ(wallet.gems, 4);
}

TEST_F(ResearchLabTest, SlotPurchasesFollowThePriceListUpToFiveSlots) {
  auto& m = Create();
  // One gem short of the first price.
  auto& wallet = Wallet(0, 99);
  EXPECT_EQ(m.BuyResearchSlot(wallet), Purchase::CannotAfford);
  // Exactly the four prices plus 7, so the 7 left at the end show that nothing else was charged.
  wallet.gems = 100 + 250 + 500 + 1000 + 7;
  for (int expected : {100, 250, 500, 1000}) {
    const int before = wallet.gems;
    EXPECT_EQ(m.NextSlotGemCost(), expected);
    EXPECT_EQ(m.BuyResearchSlot(wallet), Purchase::Done);
    EXPECT_EQ(before - wallet.gems, expected);
  }
  EXPECT_EQ(m.maxResearchSlots, 5);
  EXPECT_EQ(engine.save().Load<int32_t>(kMaxResearchSlotsKey, 0), 5);
  // -1 stands for no further slot on sale; the purchase is then refused before the wallet is
  // touched.
  EXPECT_EQ(m.NextSlotGemCost(), -1);
  EXPECT_EQ(m.BuyResearchSlot(wallet), Purchase::Refused);
  EXPECT_EQ(wallet.gems, 7);
  m.AddResearchSlot();  // at the cap: no sixth slot
  EXPECT_EQ(m.maxResearchSlots, 5);
  for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(m.SlotState(slot), ResearchSlotState::Free);
}

TEST_F(ResearchLabTest, SlotLayoutAfterPurchases) {
  auto& m = Create();
  m.AssignResearch(damage, 0);
  // Adds a slot without a wallet, so the count goes from one to two and each later state moves
  // along by one.
  m.AddResearchSlot();
  const std::vector<ResearchSlotState> layout = {m.SlotState(0), m.SlotState(1), m.SlotState(2), m.SlotState(3)};
  EXPECT_EQ(layout, (std::vector<ResearchSlotState>{ResearchSlotState::Busy, ResearchSlotState::Free,
                                                    ResearchSlotState::Locked, ResearchSlotState::Beyond}));
  EXPECT_EQ(m.NextSlotGemCost(), 250);
}

TEST_F(ResearchLabTest, StoredSlotCountOutsideTheArrayIsKeptInRange) {
  // Two values below the smallest count and one above the array's five entries; each must end up
  // between 1 and 5.
  for (int stored : {0, -3, 9}) {
    engine.save().Save<int32_t>(kMaxResearchSlotsKey, stored);
    auto& m = Create();
    EXPECT_GE(m.maxResearchSlots, 1) << stored;
    EXPECT_LE(m.maxResearchSlots, 5) << stored;
    // The manager has to be gone before the next round, or the next Create() would make a second
    // copy that loads nothing.
    engine.Destroy(m.gameObject());
    engine.Step();
  }
}

TEST_F(ResearchLabTest, ASecondCopyNeitherLoadsNorChecks) {
  auto& first = Create();
  first.AssignResearch(damage, 0);
  // Written after the first manager has loaded. If the copy loaded as well, the health research
  // would jump to level 4.
  engine.save().Save<int32_t>("RES-DEF-HEALTH-level", 4);
  auto& second = engine.ActiveScene().CreateObject("copy").AddComponent<PlayerResearchManager>(
      PlayerResearchManager::Def{database, assigned, message});
  EXPECT_EQ(PlayerResearchManager::instance.Get(), &first);
  EXPECT_EQ(health->level, 0);
  EXPECT_FALSE(second.researchInProgress[0].has_value());
  clock->Advance(engine::TimeSpan::FromHours(1));
  StepOneSecond();
  // A second manager completing the same slot would have raised this to 2.
  EXPECT_EQ(damage->level, 1);  // completed once, by the first copy
}

TEST_F(ResearchLabTest, StoredRecordsKeepTheirTimesToTheTick) {
  Slots slots;
  // An uneven number of ticks, so times rounded to a coarser unit on the way through the store
  // would no longer match.
  const engine::DateTime started{clock->Now().ticks + 1234567};
  // An entry in the middle of the array, so its position and the empty entries around it must
  // survive too.
  slots[3] = ResearchData(started, started.AddSeconds(0.5), "RES-OFF-DAMAGE");
  engine.save().Save(kResearchInProgressKey, slots);
  const Slots back = engine.save().Load(kResearchInProgressKey, Slots{});
  ASSERT_TRUE(back[3].has_value());
  EXPECT_EQ(back[3]->startedTime, started);
  EXPECT_EQ(back[3]->completionTime, started.AddSeconds(0.5));
  EXPECT_FALSE(back[0].has_value());

  // A record without one of its three fields is not a record: the whole array reads as the default.
  memory->Rows()[kResearchInProgressKey].value =
      R"([null,null,null,{"startedTime":"2026-01-05T12:00:00","researchID":"RES-OFF-DAMAGE"},null])";
  const Slots broken = engine.save().Load(kResearchInProgressKey, Slots{});
  for (const auto& entry : broken) EXPECT_FALSE(entry.has_value());
}

TEST(ResearchRushCostTest, PriceTable) {
  // The price does not rise steadily: one second more can make it cheaper where a new band begins.
  // At 86399 s it is 179 gems and at 86400 s 163, so exactly one day belongs to the longer band.
  // Exactly 604800 s and 2592000 s still belong to the shorter one, and the drop comes a second
  // later. A time of zero or less costs the minimum of 1.
  struct Case {
    double secondsLeft;
    int gems;
  } cases[] = {
      {60, 1},        {3600, 7},       {86399, 179},    {86400, 163}, {604800, 1146},
      {604801, 995},  {2592000, 4265}, {2592001, 3563}, {0, 1},       {-30, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ResearchRushCost(engine::TimeSpan::FromSeconds(c.secondsLeft)), c.gems) << c.secondsLeft << " s left";
}

// The three rushes through a reward offer per calendar day.
TEST_F(ResearchLabTest, RushOffersAreCappedAtThreeADay) {
  // Five usable slots, so four can be busy for the cap of three while the last stays free.
  engine.save().Save<int32_t>(kMaxResearchSlotsKey, 5);
  auto& m = Create();
  ResearchRushOffers offers;
  offers.DailyCheck();
  EXPECT_EQ(offers.rushAdsWatched, 0);
  // The first check of a day also stores its date, which later checks compare with the clock.
  EXPECT_EQ(engine.save().Load(kLastRushResearchDailyCheckKey, engine::DateTime{}), clock->Now());

  // Two researches alternate over four slots, so the same research may run in two slots at once.
  for (int slot = 0; slot < 4; ++slot) m.AssignResearch(lab.Make(slot % 2 ? "RES-OFF-DAMAGE" : "RES-DEF-HEALTH"), slot);
  EXPECT_FALSE(offers.RushWithAd(m, 4));  // a free slot: not counted
  EXPECT_EQ(offers.rushAdsWatched, 0);
  for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(offers.RushWithAd(m, slot));
  EXPECT_EQ(offers.rushAdsWatched, 3);
  EXPECT_FALSE(offers.CanRushWithAd());
  // Slot 3 is busy and could be rushed, so only the used-up count refuses it, and the research
  // keeps running.
  EXPECT_FALSE(offers.RushWithAd(m, 3));
  EXPECT_NE(m.BusyRecord(3), nullptr);
  EXPECT_EQ(engine.save().Load<int32_t>(kRushAdsWatchedKey, 0), 3);

  // Later the same day the count stands; on the next day's first check it is back to 0.
  clock->Advance(engine::TimeSpan::FromHours(11));  // 23:00
  // A new object holds no count of its own and has to get the 3 from the store.
  ResearchRushOffers sameDay;
  sameDay.DailyCheck();
  EXPECT_EQ(sameDay.rushAdsWatched, 3);
  // Only 13 hours after the first check, but past midnight: the calendar day counts, not a span of
  // 24 hours.
  clock->Advance(engine::TimeSpan::FromHours(2));  // 01:00 the next day
  ResearchRushOffers nextDay;
  nextDay.DailyCheck();
  EXPECT_EQ(nextDay.rushAdsWatched, 0);
  EXPECT_EQ(engine.save().Load<int32_t>(kRushAdsWatchedKey, -1), 0);
  // The research in slot 3 is long due, yet it is still busy because no frames have run and so no
  // check has completed it.
  EXPECT_TRUE(nextDay.RushWithAd(m, 3));
}

}  // namespace
