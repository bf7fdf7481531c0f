#pragma once
#include "engine/core/Engine.h"

// The side modes: dungeons with their keys and screen, the boss fight, the factory war and the damage
// challenge. Declares their events, loads data/dungeons.json (after the rewards) and
// data/damage_challenge.json, and registers the dungeon scenes and the challenge scene.
void RegisterModesModule(engine::Engine& engine);
