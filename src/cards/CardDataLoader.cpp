/*
 * Turns the card data file into Card objects with their actions, and gathers them in one database
 * that also sorts them by rank. The overload taking a folder loads the file and hands it to the
 * main one, which builds the cards in file order and has ReadAction build each action. A failed
 * check throws, so a half-read card never gets into the database that is returned.
 */
#include "cards/CardDataLoader.h"

#include <cmath>
#include <set>

#include "engine/render/SpriteSheet.h"
#include "progression/SOUpgradeDatabase.h"

namespace {

// The kind picks the class and the fields read inside the switch; amounts, description and display
// type are common to all kinds and are read after it. With upgrades null a stat buff fails, while
// the other kinds still load.
std::shared_ptr<CardAction> ReadAction(const engine::DataNode& a, const SOUpgradeDatabase* upgrades) {
  std::shared_ptr<CardAction> action;
  // The position of the name in this list is the case number, so the two must keep the same order.
  // A new kind needs its own case as well, or it would fall into default and become a reactive
  // shield.
  switch (a["kind"].Enum({"BuffStatCardAction", "ExtraLifeCardAction", "ObjectSpawnCardAction",
                          "BeamCannonCardAction", "ReactiveShieldCardAction"})) {
    case 0: {
      auto buff = std::make_shared<BuffStatCardAction>();
      const std::string id = a["upgradeToBuff"].String();
      buff->upgradeToBuff = upgrades ? upgrades->GetUpgradeByID(id) : nullptr;
      // Missing upgrade data and an unknown id both end here, so a loaded buff has a real upgrade
      // to point at.
      if (!buff->upgradeToBuff) a["upgradeToBuff"].Fail("an upgrade id of the upgrade data");
      buff->buffType = static_cast<BuffType>(a["buffType"].Enum({"Multiply", "Addition"}));
      action = buff;
      break;
    }
    case 1: action = std::make_shared<ExtraLifeCardAction>(); break;
    case 2: {
      auto spawn = std::make_shared<ObjectSpawnCardAction>();
      spawn->prefabToSpawn = a["prefabToSpawn"].String();
      action = spawn;
      break;
    }
    case 3: {
      auto cannon = std::make_shared<BeamCannonCardAction>();
      cannon->beamCannonPrefab = a["beamCannonPrefab"].String();
      action = cannon;
      break;
    }
    default: action = std::make_shared<ReactiveShieldCardAction>(); break;
  }
  // More than six amounts are accepted, but the extra ones must pass the same check as the rest.
  action->amtAtLevel = a["amtAtLevel"].FloatList();
  // Levels 1 to 6 read positions 0 to 5.
  if (action->amtAtLevel.size() < static_cast<size_t>(CardAction::kMaxLevel))
    a["amtAtLevel"].Fail("at least 6 amounts, one per card level");
  // Every action's amount is a factor, a count, a share or a strength: 0 or less breaks it.
  for (size_t i = 0; i < action->amtAtLevel.size(); ++i)
    if (!std::isfinite(action->amtAtLevel[i]) || !(action->amtAtLevel[i] > 0.0f))
      a["amtAtLevel"][i].Fail("a finite number above 0");
  action->actionDesc = a.Get("actionDesc", "");
  // Leaving the field out means Decimal; a field that is present must hold one of the two names.
  action->displayType = a.Has("displayType")
                            ? static_cast<UpgradeDisplayType>(a["displayType"].Enum({"Decimal", "Percentage"}))
                            : UpgradeDisplayType::Decimal;
  return action;
}

}  // namespace

std::shared_ptr<SOCardDatabase> LoadCardData(engine::AssetRegistry& assets, const engine::DataFile& file) {
  const engine::DataNode root = file.Root();
  const auto upgrades = assets.Find<SOUpgradeDatabase>(SOUpgradeDatabase::kAssetId);
  auto database = std::make_shared<SOCardDatabase>();
  database->id = SOCardDatabase::kAssetId;
  std::set<std::string> ids;
  for (const engine::DataNode& c : root["allCards"].Items()) {
    auto card = std::make_shared<Card>();
    card->cardID = c["cardID"].String();
    if (card->cardID.empty()) c["cardID"].Fail("a non-empty id");
    // The id keys the card's saved records, so it can stand only once.
    if (!ids.insert(card->cardID).second) c["cardID"].Fail("an id not used by another card");
    card->id = card->cardID;
    card->cardName = c["cardName"].String();
    // The position becomes the enum value: "Epic" is at position 2 and CardRank::Epic is 2.
    // Reordering one without the other would shift the ranks.
    card->cardRank = static_cast<CardRank>(c["cardRank"].Enum({"Common", "Rare", "Epic", "Legendary"}));
    card->cardDesc = c.Get("cardDesc", "");
    card->cardSprite = c["cardSprite"].String();
    engine::CheckSpriteId(assets, c["cardSprite"]);
    // Without actions a card could be bought and equipped but would do nothing in a run.
    if (c["cardActions"].Size() == 0) c["cardActions"].Fail("at least one action");
    for (const engine::DataNode& a : c["cardActions"].Items())
      card->cardActions.push_back(ReadAction(a, upgrades.get()));
    database->allCards.push_back(std::move(card));
  }
  // The rank lists share their pointers with allCards, so a card exists once however it is
  // reached. A Legendary card stays in allCards alone.
  for (const auto& card : database->allCards) {
    switch (card->cardRank) {
      case CardRank::Common: database->commonCards.push_back(card); break;
      case CardRank::Rare: database->rareCards.push_back(card); break;
      case CardRank::Epic: database->epicCards.push_back(card); break;
      case CardRank::Legendary: break;  // never drawn
    }
  }
  // Register only once the whole file has read cleanly.
  for (const auto& card : database->allCards) assets.Add(card);
  assets.Add(database);
  return database;
}

std::shared_ptr<SOCardDatabase> LoadCardData(engine::AssetRegistry& assets, const std::string& dataDir) {
  return LoadCardData(assets, engine::DataFile::Load(dataDir, kCardDataFile));
}
