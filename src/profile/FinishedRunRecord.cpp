/*
 * Carries one run's result through the save store: two keys are written together, read back within
 * limits, and removed once the result is booked into the stats and the wallet. The stage key alone
 * decides whether a result exists; the rubies key is read only after it. The component at the end
 * does its booking at creation, so the stats and the wallet must have loaded their own values by
 * then.
 */
#include "profile/FinishedRunRecord.h"

#include <algorithm>
#include <limits>

#include "battle/SOStageData.h"
#include "engine/core/Engine.h"
#include "engine/event/Box.h"
#include "engine/platform/Log.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "profile/PlayerTrackedStats.h"

void SaveFinishedRun(engine::SaveStore& store, const FinishedRunResult& result) {
  engine::SaveStore::Batch batch(store);
  store.Save(kFinishedRunStageKey, result.stage);
  store.Save(kFinishedRunRubiesKey, result.rubies);
}

std::optional<FinishedRunResult> LoadFinishedRun(engine::SaveStore& store) {
  if (!store.KeyExists(kFinishedRunStageKey)) return std::nullopt;
  FinishedRunResult result;
  // A stored stage outside its range loads as 1 and refused rubies load as 0, so a damaged result
  // is still recorded and cleared.
  result.stage = store.LoadInRange(kFinishedRunStageKey, 1, 1, LastStoredStage(engine::Engine::Current().assets()));
  result.rubies = store.LoadInRange(kFinishedRunRubiesKey, 0, 0, std::numeric_limits<int32_t>::max());
  return result;
}

void ClearFinishedRun(engine::SaveStore& store) {
  engine::SaveStore::Batch batch(store);
  store.DeleteKey(kFinishedRunStageKey);
  store.DeleteKey(kFinishedRunRubiesKey);
}

void RecordFinishedRun(PlayerManager& profile, const FinishedRunResult& result) {
  engine::SaveStore& store = profile.GetEngine().save();
  // The stats and the wallet save through this same store, so their writes join the batch together
  // with the deletion. Split up, a game that ended in between could pay the same result twice at
  // the next start.
  engine::SaveStore::Batch batch(store);
  if (auto* tracked = profile.playerTrackedStats.Get()) {
    tracked->SetHighestStageReached(result.stage);
    tracked->IncreaseTotalRuns();
  }
  // A payout never takes rubies away.
  if (auto* wallet = profile.playerCurrencyManager.Get())
    wallet->OnRubiesRewarded(engine::Box(std::max(result.rubies, int32_t{0})));
  ClearFinishedRun(store);
}

void PlayerFinishedRunRecorder::OnCreate() {
  PlayerManager* profile = PlayerManager::instance.Get();
  if (!profile || &profile->gameObject() != &gameObject()) return;
  const std::optional<FinishedRunResult> result = LoadFinishedRun(GetEngine().save());
  if (!result) return;
  engine::Log::PrintDebug("Recording the run that ended at stage " + std::to_string(result->stage));
  RecordFinishedRun(*profile, *result);
}
