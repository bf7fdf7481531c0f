#pragma once
#include "engine/core/Engine.h"

// Loads every designer data file into the engine's asset registry, in a fixed order (later files
// may refer to earlier ones). Throws engine::DataError, one line naming file, field and expectation,
// on a broken file.
void LoadGameData(engine::Engine& engine);

// Registers every scene of the game with the engine.
void RegisterGameScenes(engine::Engine& engine);
