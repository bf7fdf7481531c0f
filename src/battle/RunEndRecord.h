#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class PlayerManager;

// A screen that pays out a finished run (the run scene's game-over screen derives from it). A run
// scene that has one records the run's result at the tower's fall; one without (a boss fight,
// whose fall means something else) does not.
class RunResultScreen : public engine::Component {};

// The tower's fall in a run scene: clears the run in progress and, in the same atomic batch, saves
// the run's result (the run controller's stage, the run wallet's whole rubies) when the scene has a
// RunResultScreen to record it. So a game that ends before the screen shows loses neither the
// rubies nor the record: the next start records and pays them.
void EndRunAtTowerFall(PlayerManager& profile);
