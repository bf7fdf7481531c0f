#include "workshop/WorkshopModule.h"

#include "core/GameEvent.h"

void RegisterWorkshopModule(engine::Engine& engine) { GameEvent::Declare(engine, {"onFactoryUpgrade"}); }
