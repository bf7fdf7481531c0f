/*
 * Tests the card rules without the game's screens: how copies become levels, how an action turns a
 * level into an amount and a text, how cards are looked up, and how draw weights and slot prices
 * are worked out. Records are saved to an in-memory store, and cards are built by hand from
 * actions with known amounts. Levels run from 1 to 6, with 0 for a card not owned, and level 1
 * reads the first amount.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "cards/Card.h"
#include "cards/CardPrefabSpawn.h"
#include "engine/core/TemplateRegistry.h"
#include "cards/PlayerCardData.h"
#include "cards/PlayerCardsManager.h"
#include "cards/SOCardDatabase.h"
#include "cards/UICardsManager.h"
#include "engine/save/SaveStore.h"
#include "progression/SOUpgrades.h"

namespace {

struct CopiesCase {
  int copies;
  int level;
  int exp;
  const char* text;
};

// Copies from nothing: the first owns the card, then 2, 5, 8, 12 and 20 more per level, 48 in all.
TEST(PlayerCardDataTest, LevelsFollowTheCopiesWithoutCarry) {
  // The copies column is a running total: 16 = 1 + 2 + 5 + 8 reaches level 4 with nothing left
  // over, and 47 = 28 + 19 is level 5 with 19 of the 20 it needs. At 60 the 12 copies past 48 are
  // dropped.
  const CopiesCase cases[] = {
      {0, 0, 0, "0/1"},  {1, 1, 0, "0/2"},  {2, 1, 1, "1/2"},   {3, 2, 0, "0/5"},    {8, 3, 0, "0/8"},
      {16, 4, 0, "0/12"}, {28, 5, 0, "0/20"}, {47, 5, 19, "19/20"}, {48, 6, 0, "MAXED"}, {60, 6, 0, "MAXED"},
  };
  for (const CopiesCase& c : cases) {
    SCOPED_TRACE(c.copies);
    auto store = engine::SaveStore::InMemory();
    PlayerCardData card("CARD001", 0, 0);
    for (int i = 0; i < c.copies; ++i) card.AddExp(1, *store);
    EXPECT_EQ(card.level, c.level);
    EXPECT_EQ(card.exp, c.exp);
    EXPECT_EQ(card.GetExpString(), c.text);
    // What the next launch reads back.
    PlayerCardData loaded("CARD001", 0, 0);
    // Nothing in the loop saves explicitly, so these values are there only if AddExp wrote them.
    // With 0 copies nothing was written, and loading has to leave the record at level 0.
    loaded.LoadData(*store);
    EXPECT_EQ(loaded.level, c.level);
    EXPECT_EQ(loaded.exp, c.exp);
  }
  // Many copies at once stop at the top level: nothing past it is kept.
  auto store = engine::SaveStore::InMemory();
  // One call climbs all the levels: 48 of the 100 copies are used and 52 discarded.
  PlayerCardData bulk("CARD001", 0, 0);
  bulk.AddExp(100, *store);
  EXPECT_EQ(bulk.level, 6);
  EXPECT_EQ(bulk.exp, 0);
  // The fallback of -1 tells a missing key from a stored 0, which matters for the exp row below.
  EXPECT_EQ(store->Load<int32_t>("CARD001-card-data-level", -1), 6);
  EXPECT_EQ(store->Load<int32_t>("CARD001-card-data-exp", -1), 0);
}

// Changes the action it is given and returns the same pointer. The list is one longer than the six
// levels, and its 99 would show up in a text if a level above 6 were not capped.
std::shared_ptr<CardAction> Action(std::shared_ptr<CardAction> action, std::string desc, UpgradeDisplayType type) {
  action->amtAtLevel = {0.5f, 1.5f, 2.5f, 3, 4, 6, 99};
  action->actionDesc = std::move(desc);
  action->displayType = type;
  return action;
}

TEST(CardActionTest, DescriptionsFormatTheAmountOfTheLevel) {
  auto buff = std::make_shared<BuffStatCardAction>();
  buff->buffType = BuffType::Multiply;
  auto add = std::make_shared<BuffStatCardAction>();
  add->buffType = BuffType::Addition;
  struct Case {
    std::shared_ptr<CardAction> action;
    int level;
    std::string text;
  } cases[] = {
      {Action(std::make_shared<ReactiveShieldCardAction>(), "Every {VALUE} s, {VALUE}!", UpgradeDisplayType::Decimal), 2,
       "Every 1.5 s, 1.5!"},
      {Action(std::make_shared<ExtraLifeCardAction>(), "{VALUE} more", UpgradeDisplayType::Percentage), 1, "50% more"},
      // Above 6 describes as 6; the seventh amount is never read.
      {Action(std::make_shared<ExtraLifeCardAction>(), "{VALUE}", UpgradeDisplayType::Decimal), 9, "6"},
      // A buff shows the bare amount whatever its template says.
      {Action(buff, "ignored {VALUE}", UpgradeDisplayType::Percentage), 3, "2.5x"},
      {Action(add, "ignored", UpgradeDisplayType::Decimal), 3, "2.5"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.action->GetActionDesc(c.level), c.text);

  Card card;
  card.cardActions = {cases[0].action, cases[3].action};
  // The texts are joined in action order with no separator. Level 2 reads 1.5 for both: the shield
  // fills each placeholder with it, and the multiplying buff appends an x.
  EXPECT_EQ(card.GetActionDescAtLevel(2), "Every 1.5 s, 1.5!1.5x");
}

TEST(CardActionTest, ABuffCardActsAtItsLevelCappedAtSixAndNotBelowOne) {
  auto upgrade = std::make_shared<SOUpgrades>();
  auto buff = std::make_shared<BuffStatCardAction>();
  buff->upgradeToBuff = upgrade;
  buff->buffType = BuffType::Multiply;
  buff->amtAtLevel = {1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f};
  Card card;
  card.cardActions = {buff};
  engine::Engine engine;
  engine::GameObject& object = engine.ActiveScene().CreateObject("Card");
  card.UseAllCardActions(0, object);  // not owned: nothing to apply
  card.UseAllCardActions(-3, object);
  EXPECT_TRUE(upgrade->buffMultipliers.empty());
  card.UseAllCardActions(2, object);
  card.UseAllCardActions(40, object);
  // Each use appends its multiplier instead of replacing the last one, so applying a card twice in
  // a run would count twice. Level 2 gives 1.2, and level 40 is capped to 6 and gives 1.6.
  EXPECT_EQ(upgrade->buffMultipliers, (std::vector<float>{1.2f, 1.6f}));
}

// A field object card places its template's object at the field's centre with the amount its
// description shows; a template nobody registered places nothing.
TEST(CardActionTest, AFieldObjectGetsTheAmountOfTheCardsLevel) {
  engine::Engine engine;
  engine::TemplateRegistry::Of(engine).Register("TestCannon", [](engine::Scene& scene) -> engine::GameObject& {
    engine::GameObject& root = scene.CreateObject("TestCannon");
    root.AddComponent<CardPrefabSpawn>();
    return root;
  });
  auto cannon = std::make_shared<BeamCannonCardAction>();
  cannon->beamCannonPrefab = "TestCannon";
  cannon->amtAtLevel = {0.2f, 0.25f, 0.3f, 0.35f, 0.4f, 0.5f};
  cannon->actionDesc = "Takes {VALUE} of a boss's hit points";
  cannon->displayType = UpgradeDisplayType::Percentage;
  // Sits behind a valid action on the same card, so the single object found below shows that the
  // unknown template added nothing and did not disturb its neighbour.
  auto missing = std::make_shared<ObjectSpawnCardAction>();
  missing->prefabToSpawn = "NotMadeYet";
  missing->amtAtLevel = cannon->amtAtLevel;
  Card card;
  card.cardActions = {cannon, missing};
  engine::GameObject& object = engine.ActiveScene().CreateObject("Card");
  card.UseAllCardActions(1, object);
  const auto spawned = engine.ActiveScene().FindComponents<CardPrefabSpawn>();
  ASSERT_EQ(spawned.size(), 1u);
  EXPECT_FLOAT_EQ(spawned[0]->actionValue, 0.2f);
  EXPECT_EQ(spawned[0]->gameObject().Position().x, 0.0f);
  EXPECT_EQ(cannon->GetActionDesc(1), "Takes 20% of a boss's hit points");
}

TEST(SOCardDatabaseTest, AnIdFindsTheLastCardThatHasIt) {
  SOCardDatabase database;
  auto first = std::make_shared<Card>();
  first->cardID = "CARD001";
  auto second = std::make_shared<Card>();
  second->cardID = "CARD001";
  auto other = std::make_shared<Card>();
  other->cardID = "card001";
  // Only allCards is filled. The id lookup reads it and is case-sensitive, while the draw by rank
  // finds no cards and returns nullptr.
  database.allCards = {first, second, other};
  EXPECT_EQ(database.GetCardByID("CARD001"), second);
  EXPECT_EQ(database.GetCardByID("card001"), other);
  EXPECT_EQ(database.GetCardByID("CARD009"), nullptr);
  EXPECT_EQ(database.GetRandomCardByRank(CardRank::Legendary), nullptr);
  EXPECT_EQ(database.GetRandomCardByRank(CardRank::Epic), nullptr);  // empty list
}

// The weights add up to 100 in every case. Starting from 90, 8 and 2, an empty Common list gives
// its 90 to Rare (98), an empty Rare list gives its 8 to Common (98), and an empty Epic list gives
// its 2 to Rare (10). A rank left alone takes all 100.
TEST(CardRankDrawTest, AnEmptyRanksShareMovesToRanksThatStillHaveCards) {
  struct Case {
    bool common, rare, epic;
    std::array<int, 3> weights;
  } cases[] = {
      {true, true, true, {90, 8, 2}},   {false, true, true, {0, 98, 2}},  {false, false, true, {0, 0, 100}},
      {true, false, true, {98, 0, 2}},  {true, true, false, {90, 10, 0}}, {false, true, false, {0, 100, 0}},
      {true, false, false, {100, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.common << c.rare << c.epic);
    EXPECT_EQ(PlayerCardsManager::RankWeights(c.common, c.rare, c.epic), c.weights);
  }
}

TEST(CardSlotCostTest, EachSlotDoublesThePriceAndItStopsAtTheLimit) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  // The price is 50 * 2^(slots - 1), with counts below 1 priced as 1. At 26 that is 1677721600; at
  // 27 it would be 3355443200, past the 32-bit limit, so it is held at kMax. The far larger counts
  // check that the doubling itself never overflows.
  const std::pair<int32_t, int32_t> cases[] = {{1, 50},          {2, 100},   {3, 200},  {4, 400},        {0, 50},
                                               {25, 838860800}, {26, 1677721600}, {27, kMax}, {32, kMax}, {kMax, kMax},
                                               {std::numeric_limits<int32_t>::min(), 50}};
  for (const auto& [slots, price] : cases) EXPECT_EQ(UICardsManager::SlotCostFor(slots), price) << slots;
  // The most slots a profile holds: the next one would cost the limit.
  EXPECT_LT(UICardsManager::SlotCostFor(PlayerCardsManager::kMostCardSlots - 1), kMax);
  // With the line above, this ties kMostCardSlots to the first count whose price hits the limit,
  // 27 by the cases. Changing the base price or the growth means changing the constant too.
  EXPECT_EQ(UICardsManager::SlotCostFor(PlayerCardsManager::kMostCardSlots), kMax);
}

}  // namespace
