#pragma once
#include "engine/core/Engine.h"

// The home screen's scene. Called by the composition root.
void RegisterHomeModule(engine::Engine& engine);
