#pragma once
#include "engine/core/Engine.h"

// The composition root: the one place that knows every module.

// Lets every module register what it owns (events, layer names, data loaders, scenes), in the
// order of one list. Call once per engine, before LoadGameData.
void RegisterGameModules(engine::Engine& engine);

// Loads every designer data file into the engine's asset registry through the modules' loaders,
// in their registration order (later files may refer to earlier ones). Throws engine::DataError,
// one line naming file, field and expectation, on a broken file.
void LoadGameData(engine::Engine& engine);
