/*
 * Loads the shipped card data and checks it against everything it refers to: upgrades, sprites and
 * the object templates the game registers. A second test feeds LoadCardData small broken files and
 * checks the error text and that no database is left in the registry. Both load the upgrade data
 * first, because buff actions name upgrades by id and the card loader rejects an id it can't find
 * there.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "cards/CardDataLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/data/DataFile.h"
#include "game/DataFixture.h"
#include "game/GameData.h"
#include "progression/UpgradeDataLoader.h"

namespace {

TEST(CardDataTest, TheShippedCardsAreDrawableAndPlayableToday) {
  engine::AssetRegistry assets;
  LoadUpgradeData(assets, engine::DataDirectory());
  const auto database = LoadCardData(assets, engine::DataDirectory());
  ASSERT_NE(database, nullptr);
  EXPECT_EQ(assets.Find<SOCardDatabase>(SOCardDatabase::kAssetId), database);
  // Every drawable rank has a card, and every profile's first draw exists.
  EXPECT_FALSE(database->commonCards.empty());
  EXPECT_FALSE(database->rareCards.empty());
  EXPECT_FALSE(database->epicCards.empty());
  ASSERT_NE(database->GetCardByID("CARD003"), nullptr);
  // The three drawable lists together must cover allCards, so a card of a rank without such a list
  // makes the sum fall short.
  EXPECT_EQ(database->commonCards.size() + database->rareCards.size() + database->epicCards.size(),
            database->allCards.size());

  const std::set<std::string> sprites = data_fixture::ShippedSpriteIds();
  engine::Engine engine;
  // Fills this engine's template registry; without it the Has checks below would fail for every
  // card that places an object.
  RegisterGameModules(engine);
  const auto& templates = engine::TemplateRegistry::Of(engine);
  for (const auto& card : database->allCards) {
    SCOPED_TRACE(card->cardID);
    EXPECT_EQ(assets.Find<Card>(card->cardID), card);
    EXPECT_FALSE(card->cardName.empty());
    EXPECT_FALSE(card->cardDesc.empty());
    EXPECT_TRUE(sprites.count(card->cardSprite)) << card->cardSprite;
    for (const auto& action : card->cardActions) {
      // A field object the game does not register would place nothing at run start.
      if (const auto* spawn = dynamic_cast<ObjectSpawnCardAction*>(action.get())) {
        EXPECT_TRUE(templates.Has(spawn->prefabToSpawn)) << spawn->prefabToSpawn;
      }
      if (const auto* cannon = dynamic_cast<BeamCannonCardAction*>(action.get())) {
        EXPECT_TRUE(templates.Has(cannon->beamCannonPrefab)) << cannon->beamCannonPrefab;
      }
      // Buff actions show their bare amount and ignore the description text, so only the other
      // kinds need the placeholder.
      const bool usesTemplate = dynamic_cast<BuffStatCardAction*>(action.get()) == nullptr;
      if (usesTemplate) {
        EXPECT_NE(action->actionDesc.find("{VALUE}"), std::string::npos);
      }
      // Each level is worth at least the one before: a level gained never weakens a run, except
      // for the shield, whose amount is a cooldown and must shrink.
      const bool cooldown = dynamic_cast<ReactiveShieldCardAction*>(action.get()) != nullptr;
      for (int level = 2; level <= 6; ++level) {
        if (cooldown)
          EXPECT_LT(action->AmountAt(level), action->AmountAt(level - 1)) << level;
        else
          EXPECT_GE(action->AmountAt(level), action->AmountAt(level - 1)) << level;
      }
      // Together with the comparison above, this keeps an amount that may not shrink above zero at
      // all six levels.
      EXPECT_GT(action->AmountAt(1), 0.0f);
    }
  }
}

// Wraps the given members in a file with one otherwise valid card. The fixed part ends in a comma,
// so `fields` must hold at least one member and no leading or trailing comma. Inside this
// namespace the function also hides the card type of the same name, so code using that type by its
// plain name has to stand above it.
std::string Card(const std::string& fields) {
  return R"({"allCards": [{"cardID": "CARD001", "cardName": "A", "cardRank": "Common", "cardSprite": "card", )" + fields +
         "}]}";
}

// A valid action list, so that in the cases using it the id or the rank is the only thing wrong.
constexpr const char* kBuff =
    R"("cardActions": [{"kind": "BuffStatCardAction", "upgradeToBuff": "OFF001", "buffType": "Multiply", "amtAtLevel": [1, 2, 3, 4, 5, 6]}])";

TEST(CardDataTest, ABrokenCardFileStopsWithOneLineNamingTheField) {
  // Each expected text is a path with zero-based indexes, matched as a substring. A repeated id is
  // reported at the second card, index 1, not at the first.
  const std::pair<std::string, std::string> cases[] = {
      {Card(R"("cardActions": [])"), "/allCards/0/cardActions: expected at least one action"},
      {Card(R"("cardActions": [{"kind": "Teleport", "amtAtLevel": [1, 2, 3, 4, 5, 6]}])"), "/allCards/0/cardActions/0/kind"},
      {Card(R"("cardActions": [{"kind": "ExtraLifeCardAction", "amtAtLevel": [1, 2, 3]}])"),
       "/allCards/0/cardActions/0/amtAtLevel: expected at least 6 amounts"},
      {Card(R"("cardActions": [{"kind": "BuffStatCardAction", "upgradeToBuff": "OFF999", "buffType": "Multiply", "amtAtLevel": [1, 2, 3, 4, 5, 6]}])"),
       "/allCards/0/cardActions/0/upgradeToBuff: expected an upgrade id of the upgrade data"},
      {R"({"allCards": [{"cardID": "", "cardName": "A", "cardRank": "Common", "cardSprite": "card", )" + std::string(kBuff) + "}]}",
       "/allCards/0/cardID: expected a non-empty id"},
      {R"({"allCards": [{"cardID": "C", "cardName": "A", "cardRank": "Rare", "cardSprite": "card", )" + std::string(kBuff) +
           R"(}, {"cardID": "C", "cardName": "B", "cardRank": "Epic", "cardSprite": "card", )" + kBuff + "}]}",
       "/allCards/1/cardID: expected an id not used by another card"},
      {R"({"allCards": [{"cardID": "C", "cardName": "A", "cardRank": "Mythic", "cardSprite": "card", )" + std::string(kBuff) + "}]}",
       "/allCards/0/cardRank"},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(expected);
    // A new registry per case, so the final lookup can't find a database left by an earlier one.
    engine::AssetRegistry assets;
    LoadUpgradeData(assets, engine::DataDirectory());
    const std::string line =
        data_fixture::LoadError([&] { LoadCardData(assets, engine::DataFile::FromText("data/cards.json", text)); });
    EXPECT_NE(line.find("data/cards.json: "), std::string::npos) << line;
    EXPECT_NE(line.find(expected), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    // Nothing of a broken file is registered.
    EXPECT_EQ(assets.Find<SOCardDatabase>(SOCardDatabase::kAssetId), nullptr);
  }
}

}  // namespace
