/*
 * Registers what the ultra weapons need with the engine: events, run templates, a data loader and
 * a section of the home screen. The section is placed through PlaceUltraSection, which builds the
 * screen and hands back a start function that fills it later.
 */
#include "ultra/UltraModule.h"

#include "core/GameEvent.h"
#include "engine/data/DataLoaders.h"
#include "home/HomeSections.h"
#include "home/UIMainManager.h"
#include "ultra/UIUltraUpgradeManager.h"
#include "ultra/UltraScreen.h"
#include "ultra/UltraWeaponDataLoader.h"
#include "ultra/UltraWeaponTemplates.h"

namespace {

HomeSectionStart PlaceUltraSection(engine::GameObject& screen, UIMainManager& hub) {
  UIUltraUpgradeManager& screenManager = PlaceUltraScreen(screen);
  // Gives the hub its link to the screen's manager.
  hub.ultraUpgradeManager = &screenManager;
  // Holds a Ref and not a plain pointer, because the start runs later and must do nothing if the
  // screen is gone by then.
  return [ref = engine::Ref<UIUltraUpgradeManager>(&screenManager)] {
    if (UIUltraUpgradeManager* m = ref.Get()) m->InitContainers();
  };
}

}  // namespace

void RegisterUltraModule(engine::Engine& engine) {
  GameEvent::Declare(engine, {"onUltraWeaponUnlocked", "onDecayingFogAction"});
  RegisterUltraWeaponTemplates(engine);
  engine::DataLoaders::Of(engine).Add({.kind = "ultra weapons",
                                       .load = [](engine::AssetRegistry& assets, const std::string& dir) {
                                         LoadUltraWeaponData(assets, dir);
                                       }});
  // Opens at stage 30 of the first tier, when runs start to go long.
  HomeSections::Of(engine).Add({.name = "Ultra", .label = "ULTRA", .icon = "ultra_mega_minion", .order = HomeSections::kUltraOrder,
                                .reqTier = 1, .reqStage = 30, .place = PlaceUltraSection});
}
