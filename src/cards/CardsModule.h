#pragma once
#include "engine/core/Engine.h"

// The cards' events and their data load. Called by the composition root.
void RegisterCardsModule(engine::Engine& engine);
