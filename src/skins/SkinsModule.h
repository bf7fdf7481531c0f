#pragma once
#include "engine/core/Engine.h"

// The skins' data and events. Called by the composition root.
void RegisterSkinsModule(engine::Engine& engine);
