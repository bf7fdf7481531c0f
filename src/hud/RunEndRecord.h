#pragma once

class PlayerManager;

// The tower's fall in a run scene: clears the run in progress and, in the same atomic batch, saves
// the run's result (the run controller's stage, the run wallet's whole rubies) when the scene has a
// game-over screen to record it. So a game that ends before the screen shows loses neither the
// rubies nor the record: the next start records and pays them.
void EndRunAtTowerFall(PlayerManager& profile);
