#include "cards/CardsModule.h"

#include "cards/CardDataLoader.h"
#include "cards/CardFieldObjects.h"
#include "cards/CardsScreen.h"
#include "cards/UICardsManager.h"
#include "core/GameEvent.h"
#include "engine/data/DataLoaders.h"
#include "home/HomeSections.h"
#include "home/UIMainManager.h"

namespace {

HomeSectionStart PlaceCardsSection(engine::GameObject& screen, UIMainManager& hub) {
  UICardsManager& cards = PlaceCardsScreen(screen);
  hub.cardsManager = &cards;
  return [ref = engine::Ref<UICardsManager>(&cards)] {
    if (UICardsManager* c = ref.Get()) c->InitializeCardUI();
  };
}

}  // namespace

void RegisterCardsModule(engine::Engine& engine) {
  GameEvent::Declare(engine, {"onCardEquipped", "onCardUnequipped", "onMaxCardsChanged", "onCardRewarded",
                              "onCardEquip", "onCardUnequip", "onRandomCardReward", "onCardSlotReward"});
  // A stat buff names its upgrade, so the upgrades come first.
  engine::DataLoaders::Of(engine).Add({.kind = "cards",
                                       .after = {"upgrades"},
                                       .load = [](engine::AssetRegistry& assets, const std::string& dir) {
                                         LoadCardData(assets, dir);
                                       }});
  RegisterCardFieldObjects(engine);
  // Open from the start: the first-run panel after the second run leads here to the gem gift.
  HomeSections::Of(engine).Add({.name = "Cards", .label = "CARDS", .icon = "star_empty",
                                .order = HomeSections::kCardsOrder, .place = PlaceCardsSection});
}
