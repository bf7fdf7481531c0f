#include "skins/SkinsModule.h"

#include "core/GameEvent.h"
#include "engine/data/DataLoaders.h"
#include "skins/SkinDataLoader.h"

void RegisterSkinsModule(engine::Engine& engine) {
  // SkinInfo payloads: a variant to own (a purchase or a reward) and a variant to equip.
  GameEvent::Declare(engine, {"onSkinUnlock", "onSkinSetEquip"});
  engine::DataLoaders::Of(engine).Add({.kind = "skins", .load = [](engine::AssetRegistry& assets, const std::string& dir) {
                                         LoadSkinData(assets, dir);
                                       }});
}
