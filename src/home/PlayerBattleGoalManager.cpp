/*
 * Gives each goal a key stem made from its tier and position. Empty tiers are skipped without
 * shifting later indexes, but reordering a list changes which key a goal gets.
 */
#include "home/PlayerBattleGoalManager.h"

#include "engine/core/Engine.h"
#include "engine/save/SaveStore.h"

void PlayerBattleGoalManager::InitializeBattleGoals() {
  engine::SaveStore& store = GetEngine().save();
  for (size_t t = 0; t < battleGoalsByTier.size(); ++t) {
    if (!battleGoalsByTier[t]) continue;
    const auto& goals = battleGoalsByTier[t]->battleGoals;
    for (size_t g = 0; g < goals.size(); ++g)
      goals[g]->InitializeBattleGoalData(SOBattleGoal::KeyStem(static_cast<int>(t), static_cast<int>(g)), store);
  }
}
