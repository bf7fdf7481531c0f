#pragma once
#include "engine/core/Engine.h"

// The side modes: dungeons with their keys and screen, the boss fight and the factory war. Declares
// their events, loads data/dungeons.json (after the rewards) and registers the dungeon scenes.
void RegisterModesModule(engine::Engine& engine);
