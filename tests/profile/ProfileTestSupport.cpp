/*
 * Builds the engine, save, clock and stage table behind each profile test, and carries the stored
 * rows from one launch to the next.
 */
#include "ProfileTestSupport.h"

#include "engine/platform/Clock.h"
#include "game/GameData.h"
#include "profile/ProfileRoot.h"

ProfileStart::ProfileStart(int tiers, std::map<std::string, engine::SaveBackend::Row, std::less<>> rows)
    : clock(std::make_shared<engine::FakeClock>(engine::DateTime::FromCivil(2026, 3, 14, 9, 30, 0))) {
  auto backend = std::make_unique<engine::MemorySaveBackend>();
  backend->Rows() = std::move(rows);
  engine.SetSaveStore(std::make_unique<engine::SaveStore>(std::move(backend)));
  engine.SetClock(clock);
  auto table = std::make_shared<SOStageData>();
  table->id = table->stageID = kMainStageTableID;
  table->allEnemyData.resize(1);
  table->allEnemyData[0].maxStage = 30;
  // Tier i gets the factor 1 + i, so five tiers give 1 to 5.
  for (int i = 0; i < tiers; ++i) table->tierDifficultyMultipliers.push_back(1.0f + static_cast<float>(i));
  engine.assets().Add(table);
  RegisterGameModules(engine);
}

engine::MemorySaveBackend& ProfileStart::Backend() {
  // The cast to a reference throws std::bad_cast if a test has put in another kind of backend.
  return dynamic_cast<engine::MemorySaveBackend&>(engine.save().Backend());
}

void Relaunch(std::unique_ptr<ProfileStart>& start, int tiers) {
  // Copied first, because reset() destroys the engine together with its store.
  auto rows = start->Rows();
  start.reset();
  start = std::make_unique<ProfileStart>(tiers, std::move(rows));
}
