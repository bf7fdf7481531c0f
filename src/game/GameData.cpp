#include "game/GameData.h"

#include "battle/BattleModule.h"
#include "cards/CardsModule.h"
#include "core/CoreModule.h"
#include "engine/data/DataFile.h"
#include "engine/data/DataLoaders.h"
#include "engine/render/SpriteSheet.h"
#include "home/HomeModule.h"
#include "hud/HudModule.h"
#include "modes/ModesModule.h"
#include "profile/ProfileModule.h"
#include "progression/ProgressionModule.h"
#include "rewards/RewardsModule.h"
#include "services/ServicesModule.h"
#include "services/promo/PromoModule.h"
#include "skins/SkinsModule.h"
#include "ultra/UltraModule.h"
#include "workshop/WorkshopModule.h"

void RegisterGameModules(engine::Engine& engine) {
  // The sprite sheet loads first, in every mode: the other files' picture ids are checked against it.
  engine::DataLoaders::Of(engine).Add({.kind = "sprites", .load = engine::LoadSpriteSheet});
  // Data loads in this order: stages, upgrades, research, ultra weapons, skins, cards, sounds, rewards. A
  // new subsystem adds its line here.
  RegisterBattleModule(engine);
  RegisterProgressionModule(engine);
  RegisterUltraModule(engine);
  RegisterSkinsModule(engine);
  RegisterCardsModule(engine);
  RegisterCoreModule(engine);
  RegisterRewardsModule(engine);
  RegisterProfileModule(engine);
  RegisterHudModule(engine);
  RegisterWorkshopModule(engine);
  RegisterHomeModule(engine);
  RegisterPromoModule(engine);
  RegisterModesModule(engine);
  RegisterServicesModule(engine);
}

void LoadGameData(engine::Engine& engine) {
  engine::DataLoaders::Of(engine).LoadAll(engine.assets(), engine::DataDirectory());
}
