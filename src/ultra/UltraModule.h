#pragma once
#include "engine/core/Engine.h"

// The ultra weapons' data, events and in-run weapon templates. Called by the composition root.
void RegisterUltraModule(engine::Engine& engine);
