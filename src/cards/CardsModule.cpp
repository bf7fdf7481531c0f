#include "cards/CardsModule.h"

#include "cards/CardDataLoader.h"
#include "core/GameEvent.h"
#include "engine/data/DataLoaders.h"

void RegisterCardsModule(engine::Engine& engine) {
  GameEvent::Declare(engine, {"onCardEquipped", "onCardUnequipped", "onMaxCardsChanged", "onCardRewarded",
                              "onCardEquip", "onCardUnequip", "onRandomCardReward", "onCardSlotReward"});
  // A stat buff names its upgrade, so the upgrades come first.
  engine::DataLoaders::Of(engine).Add({.kind = "cards",
                                       .after = {"upgrades"},
                                       .load = [](engine::AssetRegistry& assets, const std::string& dir) {
                                         LoadCardData(assets, dir);
                                       }});
}
