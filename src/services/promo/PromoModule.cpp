/*
 * Registers the filming scene by handing the engine on to RegisterPromoScene.
 */
#include "services/promo/PromoModule.h"

#include "services/promo/PromoScene.h"

void RegisterPromoModule(engine::Engine& engine) { RegisterPromoScene(engine); }
