/*
 * Resets the time scale to 1 at the start, then heals frame by frame, doing nothing while the run
 * controller or the tower is absent.
 */
#include "hud/Tutorial1Godmode.h"

#include "battle/CharacterDefense.h"
#include "battle/GameplayManager.h"
#include "engine/core/Engine.h"

void Tutorial1Godmode::OnFirstFrame() { GetEngine().time().SetTimeScale(1.0f); }

void Tutorial1Godmode::OnFrame() {
  const GameplayManager* controller = GameplayManager::instance.Get();
  if (!controller || controller->stageNum() > kLastGuardedStage) return;
  if (auto* tower = characterDefense.Get()) tower->HealTower(kHealPerFrame);
}
