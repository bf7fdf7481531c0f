#pragma once
#include "engine/core/Engine.h"

// The wallet's events and "LoadScene", the profile root's scene. Called by the composition root.
void RegisterProfileModule(engine::Engine& engine);
