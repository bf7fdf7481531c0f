#include "workshop/WorkshopModule.h"

#include "core/GameEvent.h"
#include "home/HomeSections.h"
#include "home/UIMainManager.h"
#include "workshop/UIMainUpgradeManager.h"
#include "workshop/WorkshopScene.h"

namespace {

HomeSectionStart PlaceWorkshopSection(engine::GameObject& screen, UIMainManager& hub) {
  UIMainUpgradeManager& workshop = PlaceWorkshop(screen);
  hub.upgradeManager = &workshop;
  return [ref = engine::Ref<UIMainUpgradeManager>(&workshop)] {
    if (UIMainUpgradeManager* w = ref.Get()) w->InitUpgrades();
  };
}

}  // namespace

void RegisterWorkshopModule(engine::Engine& engine) {
  GameEvent::Declare(engine, {"onFactoryUpgrade"});
  // Open from the first run on: the first-run panel leads here to the ruby gift.
  HomeSections::Of(engine).Add({.name = "Workshop", .label = "WORKSHOP", .icon = "settings",
                                .order = HomeSections::kWorkshopOrder, .place = PlaceWorkshopSection});
}
