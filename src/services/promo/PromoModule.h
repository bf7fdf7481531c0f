#pragma once
#include "engine/core/Engine.h"

// The filming kit: its scene, for recording promotional footage with a mouse and keyboard.
void RegisterPromoModule(engine::Engine& engine);
