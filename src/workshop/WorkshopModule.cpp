#include "workshop/WorkshopModule.h"

#include "core/GameEvent.h"
#include "home/HomeSections.h"
#include "home/UIMainManager.h"
#include "workshop/LabScene.h"
#include "workshop/UIMainUpgradeManager.h"
#include "workshop/UIResearchManager.h"
#include "workshop/WorkshopScene.h"

namespace {

HomeSectionStart PlaceWorkshopSection(engine::GameObject& screen, UIMainManager& hub) {
  UIMainUpgradeManager& workshop = PlaceWorkshop(screen);
  hub.upgradeManager = &workshop;
  return [ref = engine::Ref<UIMainUpgradeManager>(&workshop)] {
    if (UIMainUpgradeManager* w = ref.Get()) w->InitUpgrades();
  };
}

HomeSectionStart PlaceLabSection(engine::GameObject& screen, UIMainManager&) {
  UIResearchManager& screenManager = PlaceLab(screen);
  return [ref = engine::Ref<UIResearchManager>(&screenManager)] {
    if (UIResearchManager* m = ref.Get()) m->InitResearch();
  };
}

}  // namespace

void RegisterWorkshopModule(engine::Engine& engine) {
  GameEvent::Declare(engine, {"onFactoryUpgrade"});
  // Open from the first run on: the first-run panel leads here to the ruby gift.
  HomeSections::Of(engine).Add({.name = "Workshop", .label = "WORKSHOP", .icon = "workshop",
                                .order = HomeSections::kWorkshopOrder, .place = PlaceWorkshopSection});
  // After the workshop, whose tier flags the lab's entries read; opens at stage 10 of the first tier.
  HomeSections::Of(engine).Add({.name = "Lab", .label = "LAB", .icon = "lab", .order = HomeSections::kLabOrder,
                                .reqTier = 1, .reqStage = 10, .place = PlaceLabSection});
}
