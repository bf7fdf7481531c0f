#pragma once
#include "engine/core/Engine.h"

// The battle's events, collision layer names and data kind ("stages", with the main stage table
// required). Its scene is assembled with the screens over it by the hud module.
void RegisterBattleModule(engine::Engine& engine);
