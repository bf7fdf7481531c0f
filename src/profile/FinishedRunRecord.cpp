#include "profile/FinishedRunRecord.h"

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
  result.stage = store.Load(kFinishedRunStageKey, 1);
  result.rubies = store.Load(kFinishedRunRubiesKey, 0);
  return result;
}

void ClearFinishedRun(engine::SaveStore& store) {
  engine::SaveStore::Batch batch(store);
  store.DeleteKey(kFinishedRunStageKey);
  store.DeleteKey(kFinishedRunRubiesKey);
}

void RecordFinishedRun(PlayerManager& profile, const FinishedRunResult& result) {
  engine::SaveStore& store = profile.GetEngine().save();
  engine::SaveStore::Batch batch(store);
  if (auto* tracked = profile.playerTrackedStats.Get()) {
    tracked->SetHighestStageReached(result.stage);
    tracked->IncreaseTotalRuns();
  }
  if (auto* wallet = profile.playerCurrencyManager.Get()) wallet->OnRubiesRewarded(engine::Box(result.rubies));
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
