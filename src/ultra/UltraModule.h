#pragma once
#include "engine/core/Engine.h"

// The ultra weapons' data and events. Called by the composition root.
void RegisterUltraModule(engine::Engine& engine);
