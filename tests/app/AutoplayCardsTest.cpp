#include <gtest/gtest.h>

#include <vector>

#include "AutoplayCards.h"
#include "cards/PlayerCardsManager.h"
#include "engine/core/Engine.h"
#include "engine/ui/UIDriver.h"
#include "game/GameData.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"

namespace {

// A card that sits out for want of a slot is worth a slot: autoplay buys one through the screen's
// button when its gems reach the price, before drawing cards, and equips both cards. With as many
// slots as cards it buys none and draws cards instead.
TEST(AutoplayCardsTest, BuysASlotForACardLeftOutWhenTheGemsReach) {
  struct Case {
    const char* what;
    int ownedCards;
    int slotsBought;
  };
  for (const Case& c : {Case{"a card left out", 2, 1}, Case{"every card equipped", 1, 0}}) {
    SCOPED_TRACE(c.what);
    engine::Engine engine(engine::EngineDef{1.0f / 60.0f, 77u, 4});
    engine.save().Save("total-runs", 3);
    engine.save().Save("highest-stage-reached", std::vector<int>{40, 0, 0, 0, 0});
    engine.save().Save("has-claimed-free-gems", true);
    engine.save().Save("player-gems", 50);  // the second slot's price
    for (int card = 1; card <= c.ownedCards; ++card)
      engine.save().Save("CARD00" + std::to_string(card) + "-card-data-level", 1);
    RegisterGameModules(engine);
    LoadGameData(engine);
    engine.LoadSceneNow("LoadScene");
    engine::ui::UIDriver ui(engine);
    ASSERT_TRUE(ui.WaitUntilShown("HomeCanvas/TabBar/CardsTab", 5));
    PlayerCardsManager& collection = *PlayerManager::instance->playerCardsManager;
    ASSERT_EQ(collection.maxCardSlots, 1);
    const PlayerCurrencyManager& wallet = *PlayerManager::instance->playerCurrencyManager;
    ASSERT_EQ(wallet.gems, 50);

    AutoplayCards autoplay(engine);
    const AutoplayCardsVisit visit = autoplay.Visit();
    EXPECT_EQ(autoplay.TakeError(), "");
    EXPECT_EQ(visit.slots, c.slotsBought);
    EXPECT_EQ(collection.maxCardSlots, 1 + c.slotsBought);
    EXPECT_EQ(visit.equipped, c.ownedCards);
    // What the slot leaves goes on cards (20 gems each).
    EXPECT_EQ(wallet.gems, c.slotsBought ? 0 : 10);
    EXPECT_EQ(visit.bought, c.slotsBought ? 0 : 2);
  }
}

}  // namespace
