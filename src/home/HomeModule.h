#pragma once
#include "engine/core/Engine.h"

// The home hub's scene. Called by the composition root; the hub shows the sections the other
// modules add to HomeSections when they register.
void RegisterHomeModule(engine::Engine& engine);
