#pragma once
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

class PlayerTrackedStats;

// The reward events and the reward data. Called by the composition root.
void RegisterRewardsModule(engine::Engine& engine);

// On the profile root: the tracked-progress unlocks that answer the research, damage-challenge,
// skin-section and tier rewards wherever they are granted.
void WireRewardUnlocks(engine::GameObject& root, PlayerTrackedStats& tracked);
