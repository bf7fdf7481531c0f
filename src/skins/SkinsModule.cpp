#include "skins/SkinsModule.h"

#include "core/GameEvent.h"
#include "engine/data/DataLoaders.h"
#include "home/HomeSections.h"
#include "home/UIMainManager.h"
#include "profile/PlayerManager.h"
#include "profile/PlayerTrackedStats.h"
#include "skins/SkinDataLoader.h"
#include "skins/SkinsScene.h"
#include "skins/UIPlayerSkinManager.h"

namespace {

HomeSectionStart PlaceSkinsSection(engine::GameObject& screen, UIMainManager& hub) {
  UIPlayerSkinManager& screenManager = PlaceSkins(screen);
  hub.playerSkinManager = &screenManager;
  return [ref = engine::Ref<UIPlayerSkinManager>(&screenManager)] {
    if (UIPlayerSkinManager* m = ref.Get()) m->InitializeSkins();
  };
}

// From the section's opening on, owned skins raise the runs' ruby income (the skins screen shows
// the bonus from then on).
void OpenSkinSection() {
  PlayerManager* profile = PlayerManager::instance.Get();
  PlayerTrackedStats* tracked = profile ? profile->playerTrackedStats.Get() : nullptr;
  if (tracked && !tracked->isSkinSectionUnlocked) tracked->UnlockSkinSection();
}

}  // namespace

void RegisterSkinsModule(engine::Engine& engine) {
  // SkinInfo payloads: a variant to own (a purchase or a reward) and a variant to equip.
  GameEvent::Declare(engine, {"onSkinUnlock", "onSkinSetEquip"});
  engine::DataLoaders::Of(engine).Add({.kind = "skins", .load = [](engine::AssetRegistry& assets, const std::string& dir) {
                                         LoadSkinData(assets, dir);
                                       }});
  // Opens at stage 25 of the first tier.
  HomeSections::Of(engine).Add({.name = "Skins", .label = "SKINS", .icon = "minion", .order = HomeSections::kSkinsOrder,
                                .reqTier = 1, .reqStage = 25, .onOpen = OpenSkinSection, .place = PlaceSkinsSection});
}
