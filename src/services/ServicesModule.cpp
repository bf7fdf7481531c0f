#include "services/ServicesModule.h"

#include "core/GameEvent.h"
#include "home/HomeSections.h"
#include "home/UIMainManager.h"
#include "services/ShopScreen.h"

namespace {

// Last of the tabs: the rightmost.
constexpr int kShopOrder = 90;

HomeSectionStart PlaceShopSection(engine::GameObject& screen, UIMainManager& hub) {
  hub.shopManager = &PlaceShopScreen(screen);
  return {};
}

}  // namespace

void RegisterServicesModule(engine::Engine& engine) {
  GameEvent::Declare(engine, {"onAdWatched", "onShopGemsRewarded", "onOfferwallGemReward", "onAdGemReward"});
  // Open from the start: the free gems are there from the first day.
  HomeSections::Of(engine).Add({.name = "Shop", .label = "SHOP", .icon = "gem", .order = kShopOrder,
                                .place = PlaceShopSection});
}
