#pragma once
#include "engine/core/Engine.h"

// The workshop's events and its home section. Called by the composition root.
void RegisterWorkshopModule(engine::Engine& engine);
