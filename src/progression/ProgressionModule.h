#pragma once
#include "engine/core/Engine.h"

// The upgrade and research data kind ("upgrades"). Called by the composition root.
void RegisterProgressionModule(engine::Engine& engine);
