/*
 * Checks how SOResearch turns its level into a value, a ruby price, a duration and display text,
 * how the level travels through the save store, and how SOResearchDatabase finds a research by id.
 * The fixture tests work on one research from Lab, which holds shared pointers to the lab's two
 * discount researches, so setting a level on a discount changes the next price or duration asked
 * for. Most expected numbers follow from the curves set in Lab::Make. The database test at the end
 * uses no engine and builds its own lab.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/save/SaveStore.h"
#include "progression/ResearchTestData.h"
#include "progression/SOResearch.h"
#include "progression/SOResearchDatabase.h"
#include "progression/SOUpgradeTier.h"

using research_test::Lab;

namespace {

// The engine is declared first, so it is built before the lab and the research and destroyed after
// them. LoadResearch and IncreaseResearchLevel take no engine argument, yet their results show up
// in this engine's save store.
class SOResearchTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  Lab lab;
  std::shared_ptr<SOResearch> research = lab.Make("RES-OFF-DAMAGE");
};

// The value is baseValue + level x additionPerLevel: 1 + 3 x 0.25 = 1.75. An explicit argument
// replaces the stored level for that call, so GetFinalValue(2) gives 1.5 while level is still 3.
TEST_F(SOResearchTest, ValueIsLinearInTheLevelAndStartsAtTheBase) {
  research->baseValue = 1.0f;
  research->additionPerLevel = 0.25f;
  EXPECT_FLOAT_EQ(research->GetFinalValue(), 1.0f);
  research->level = 3;
  EXPECT_FLOAT_EQ(research->GetFinalValue(), 1.75f);
  EXPECT_FLOAT_EQ(research->GetFinalValue(2), 1.5f);
}

// At level 0 the growth term is multiplied by 0, which leaves the base 50. The discount is a share
// of the full price, cut to a whole number before it is subtracted: discount level 2 is worth 0 +
// 2 x 0.1 = 0.2, and 0.2 x 185 = 37.
TEST_F(SOResearchTest, RubyPriceCurveAndDiscount) {
  struct Case {
    int level;
    int discountLevel;
    int price;
  } cases[] = {
      {0, 0, 50},   // the base price
      {1, 0, 70},   // base + increase
      {3, 0, 185},  // 2.25 x 20 x 3 + 50
      {3, 2, 148},  // 20 % off 185: 185 - trunc(37.0)
      {1, 3, 49},   // 30 % off 70: 70 - trunc(21.0000..) = 49
  };
  for (const Case& c : cases) {
    research->level = c.level;
    lab.rubyDiscount->level = c.discountLevel;
    EXPECT_EQ(research->GetRubyCost(), c.price) << "level " << c.level << ", discount level " << c.discountLevel;
  }
}

// At level 2 the full price is 50 + 20 x 2 x 1.5 = 110, so a discount value of 1.5 would give -55
// without the floor at 0. The duration is 60 + 30 x 2 x 2 = 180 seconds, and a time value of 3
// would take off 360.
TEST_F(SOResearchTest, DiscountsNeverMakePricesOrDurationsNegative) {
  research->level = 2;
  lab.rubyDiscount->level = 15;  // 150 % off
  EXPECT_EQ(research->GetRubyCost(), 0);
  lab.timeDiscount->level = 8;  // value 3: s - s x 2
  EXPECT_FLOAT_EQ(research->GetSecondsReq(), 0.0f);
}

// Levels at the 32-bit ends: prices and durations stay defined (no signed overflow) and never negative.
TEST_F(SOResearchTest, LevelsAtTheIntEndsGiveAPriceAndADurationWithoutOverflow) {
  for (int32_t level : {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}) {
    research->level = level;
    EXPECT_GE(research->GetRubyCost(), 0) << level;
    EXPECT_GE(research->GetSecondsReq(), 0.0f) << level;
    // The longest duration bounds the current one from above, even at the extreme levels.
    EXPECT_GE(research->GetLongestSecondsReq(), research->GetSecondsReq()) << level;
  }
  research->level = 0;
  // A maximum of at least 1 also keeps the level GetMaxLevel() - 1 asked for below from going
  // negative.
  EXPECT_GE(research->GetMaxLevel(), 1);
  // The maximum level is the first one whose undiscounted price reaches the int32 limit. Checking
  // both that level and the one before it catches a result that is off by one in either direction.
  EXPECT_EQ(research->GetRubyCostBeforeDiscount(research->GetMaxLevel()), std::numeric_limits<int32_t>::max());
  EXPECT_LT(research->GetRubyCostBeforeDiscount(research->GetMaxLevel() - 1), std::numeric_limits<int32_t>::max())
      << "the first level priced at the limit";
}

// The time discount counts from 1, not from 0: what is taken off is the value minus 1. At level 2
// the curve gives 180 seconds, and a value of 1.25 removes 45 of them.
TEST_F(SOResearchTest, DurationCurveAndTimeDiscount) {
  struct Case {
    int level;
    int discountLevel;
    float seconds;
  } cases[] = {
      {0, 0, 60.0f}, {1, 0, 90.0f}, {2, 0, 180.0f},
      {2, 1, 135.0f},  // discount value 1.25 takes 25 % off
  };
  for (const Case& c : cases) {
    research->level = c.level;
    lab.timeDiscount->level = c.discountLevel;
    EXPECT_FLOAT_EQ(research->GetSecondsReq(), c.seconds) << "level " << c.level;
  }
  // A discount value below 1 lengthens it.
  lab.timeDiscount->baseValue = 0.5f;
  // The loop leaves both levels raised, so they go back to 0 here. The discount value is then 0.5,
  // and 60 - 60 x (0.5 - 1) = 90 seconds.
  lab.timeDiscount->level = 0;
  research->level = 0;
  EXPECT_FLOAT_EQ(research->GetSecondsReq(), 90.0f);
}

TEST_F(SOResearchTest, DurationTableReplacesTheCurveWithoutDiscount) {
  auto table = std::make_shared<SOResearchRequirements>();
  // A row reads seconds, minutes, hours: 30 + 2 x 60 + 1 x 3600 = 3750, and the second row is 2 x
  // 3600 = 7200. The research level is the row index.
  table->timeReq = {{30.0f, 2.0f, 1.0f}, {0.0f, 0.0f, 2.0f}};
  research->researchReqs = table;
  lab.timeDiscount->level = 3;  // ignored with a table
  EXPECT_FLOAT_EQ(research->GetSecondsReq(), 3750.0f);
  research->level = 1;
  EXPECT_FLOAT_EQ(research->GetSecondsReq(), 7200.0f);
  research->level = 5;  // past the table: its last row goes on
  EXPECT_FLOAT_EQ(research->GetSecondsReq(), 7200.0f);
  EXPECT_EQ(research->GetTimeReq(), "2H 00M");
}

// A null link counts as no discount, so the plain curves show: 50 + 20 = 70 rubies and 60 + 30 =
// 90 seconds.
TEST_F(SOResearchTest, MissingDiscountLinksTakeNothingOff) {
  research->researchRubyDiscount.reset();
  research->researchTimeDiscount.reset();
  research->level = 1;
  EXPECT_EQ(research->GetRubyCost(), 70);
  EXPECT_FLOAT_EQ(research->GetSecondsReq(), 90.0f);
}

TEST_F(SOResearchTest, DisplayTextByBuffAndDisplayType) {
  research->baseValue = 1.0f;
  research->additionPerLevel = 0.25f;
  struct Case {
    BuffType buff;
    UpgradeDisplayType display;
    const char* text;
  } cases[] = {
      {BuffType::Multiply, UpgradeDisplayType::Decimal, "x1.5"},
      {BuffType::Multiply, UpgradeDisplayType::Percentage, "150%"},
      {BuffType::Addition, UpgradeDisplayType::Decimal, "1.5"},
      {BuffType::Addition, UpgradeDisplayType::Percentage, "1.5"},  // Addition ignores the display type
  };
  // The text is made for the level passed in, 1 + 2 x 0.25 = 1.5, while the research itself stays
  // at level 0.
  for (const Case& c : cases) {
    research->buffType = c.buff;
    research->displayType = c.display;
    EXPECT_EQ(research->GetDisplayText(2), c.text);
  }
}

TEST_F(SOResearchTest, LevelIsLoadedSavedAndAnnouncedAfterTheSave) {
  engine.save().Save<int32_t>("RES-OFF-DAMAGE-level", 4);
  research->LoadResearch();
  EXPECT_EQ(research->level, 4);

  struct Listener : engine::Component {
    SOResearch* research = nullptr;
    std::vector<int> storedAtCall;
    // Reads the store during the callback. If the announcement came before the save, this would
    // record the old 4 instead of 5.
    void OnLevel() { storedAtCall.push_back(GetEngine().save().Load<int32_t>(research->LevelKey(), -1)); }
  };
  auto& listener = engine.ActiveScene().CreateObject("entry").AddComponent<Listener>();
  listener.research = research.get();
  research->onResearchLevel.Add(&listener, &Listener::OnLevel);
  research->IncreaseResearchLevel();
  EXPECT_EQ(research->level, 5);
  EXPECT_EQ(listener.storedAtCall, std::vector<int>{5});

  // The lab entry that subscribed is gone: the next level still lands.
  engine.Destroy(listener.gameObject());
  engine.Step();
  research->IncreaseResearchLevel();
  EXPECT_EQ(engine.save().Load<int32_t>("RES-OFF-DAMAGE-level", 0), 6);

  research->LoadResearch();
  EXPECT_EQ(research->level, 6);
  // With the key gone, a load sets the level to 0 and does not keep the 6 in memory.
  engine.save().DeleteKey("RES-OFF-DAMAGE-level");
  research->LoadResearch();
  EXPECT_EQ(research->level, 0);
}

TEST_F(SOResearchTest, ClearDelegatesEmptiesBothLists) {
  int calls = 0;
  research->onResearchLevel.AddFn(nullptr, [&] { ++calls; });
  research->onResearchInProgress.AddFn(nullptr, [&] { ++calls; });
  research->SetResearchInProgress();
  // Both callbacks raise the same counter, so 1 shows that SetResearchInProgress runs its own list
  // and leaves the level list alone.
  EXPECT_EQ(calls, 1);
  research->ClearDelegates();
  research->SetResearchInProgress();
  research->NotifyLevelRaised();
  EXPECT_EQ(calls, 1);
}

TEST_F(SOResearchTest, UnlockedFollowsTheTierFlagOnly) {
  EXPECT_TRUE(research->IsUnlocked());  // no tier
  auto tier = std::make_shared<SOUpgradeTier>();
  tier->tierName = "Critical Hits";
  tier->rubyCost = 150;
  research->connectedUpgradeTier = tier;
  EXPECT_FALSE(research->IsUnlocked());
  tier->rubyCost = 0;  // shown open in the workshop, but never unlocked
  EXPECT_FALSE(research->IsUnlocked());
  tier->isUnlocked = true;
  EXPECT_TRUE(research->IsUnlocked());
}

// The id alone decides which list is searched, and MAIN is tested before OFF, so RES-MAIN-OFF-B
// belongs to the main list. A research filed in any other list than the one its id picks cannot be
// found.
TEST(SOResearchDatabaseTest, LookupPicksOneListByTheFirstTokenInOrder) {
  Lab lab;
  auto offense = lab.Make("RES-OFF-A");
  auto mainAndOff = lab.Make("RES-MAIN-OFF-B");
  auto misfiled = lab.Make("RES-DEF-C");
  auto database = research_test::MakeDatabase(lab, {offense, mainAndOff});
  database->utilityResearch.push_back(misfiled);  // in the wrong list: never found

  EXPECT_EQ(database->GetResearchByID("RES-OFF-A"), offense);
  EXPECT_EQ(database->GetResearchByID("RES-MAIN-OFF-B"), mainAndOff);
  EXPECT_EQ(database->ListForID("RES-MAIN-OFF-B"), &database->mainResearch);
  EXPECT_EQ(database->GetResearchByID("RES-DEF-C"), nullptr);
  EXPECT_EQ(database->GetResearchByID("RES-NONE"), nullptr);
  EXPECT_EQ(database->GetResearchByID("RES-off-A"), nullptr);  // case-sensitive

  // Same id twice in a list: the first answers.
  auto second = lab.Make("RES-OFF-A");
  database->offenseResearch.push_back(second);
  EXPECT_EQ(database->GetResearchByID("RES-OFF-A"), offense);
}

}  // namespace
