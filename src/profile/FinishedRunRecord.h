#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/save/SaveStore.h"

class PlayerManager;

// The result of a run whose tower has fallen: written in the same atomic batch that clears the run
// in progress, and kept until the game-over screen has recorded and paid it. A result still saved
// at the next start (the game ended between the fall and the game-over screen) is recorded and paid
// then, once.
struct FinishedRunResult {
  int stage = 1;
  int32_t rubies = 0;  // whole rubies
  bool operator==(const FinishedRunResult&) const = default;
};

inline constexpr const char* kFinishedRunStageKey = "finished-run-stage";
inline constexpr const char* kFinishedRunRubiesKey = "finished-run-rubies";

void SaveFinishedRun(engine::SaveStore& store, const FinishedRunResult& result);
std::optional<FinishedRunResult> LoadFinishedRun(engine::SaveStore& store);
void ClearFinishedRun(engine::SaveStore& store);

// Records the stage as the selected tier's highest (when higher), counts the run, pays the rubies
// and clears the saved result, all in one atomic batch.
void RecordFinishedRun(PlayerManager& profile, const FinishedRunResult& result);

// A profile manager, created after the progress record and the wallet: records a result left over
// from the last launch.
class PlayerFinishedRunRecorder : public engine::Component {
 protected:
  void OnCreate() override;
};
