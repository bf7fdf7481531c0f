#pragma once
#include <map>
#include <memory>
#include <string>

#include "battle/SOStageData.h"
#include "engine/core/Engine.h"
#include "engine/platform/Clock.h"
#include "engine/save/MemorySaveBackend.h"
#include "engine/save/SaveStore.h"

// A game start on a given save: an engine with an in-memory store holding `rows`, a stage table of
// `tiers` tier factors, and "LoadScene" registered.
struct ProfileStart {
  explicit ProfileStart(int tiers = 5, std::map<std::string, engine::SaveBackend::Row, std::less<>> rows = {});

  engine::MemorySaveBackend& Backend();
  engine::FakeClock& Clock() { return *clock; }
  // Copies of every stored row, to start the game again on the same save.
  std::map<std::string, engine::SaveBackend::Row, std::less<>> Rows() { return Backend().Rows(); }
  void OpenLoadScene() { engine.LoadSceneNow("LoadScene"); }

  engine::Engine engine;
  std::shared_ptr<engine::FakeClock> clock;
};

// Quits the game and starts it again on the same save (the first engine is gone before the next
// one starts, as between two launches).
void Relaunch(std::unique_ptr<ProfileStart>& start, int tiers = 5);
