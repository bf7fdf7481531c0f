#include "ultra/UltraModule.h"

#include "core/GameEvent.h"
#include "engine/data/DataLoaders.h"
#include "ultra/UltraWeaponDataLoader.h"
#include "ultra/UltraWeaponTemplates.h"

void RegisterUltraModule(engine::Engine& engine) {
  GameEvent::Declare(engine, {"onUltraWeaponUnlocked", "onDecayingFogAction"});
  RegisterUltraWeaponTemplates(engine);
  engine::DataLoaders::Of(engine).Add({.kind = "ultra weapons",
                                       .load = [](engine::AssetRegistry& assets, const std::string& dir) {
                                         LoadUltraWeaponData(assets, dir);
                                       }});
}
