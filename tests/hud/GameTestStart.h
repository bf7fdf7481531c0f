/*
 * Builds an engine that runs the full game in a test, stepping 1/60 s per frame, and offers
 * helpers to wait for a scene by name. The save and the clock are put in place before the modules
 * register and the data loads.
 */
#pragma once
#include <map>
#include <memory>
#include <string>

#include "game/GameData.h"
#include "engine/core/Engine.h"
#include "engine/platform/Clock.h"
#include "engine/save/MemorySaveBackend.h"
#include "engine/save/SaveStore.h"

// The whole game on a save held in memory: the shipped data, every scene, a fixed seed and clock.
struct GameTestStart {
  using SaveRows = std::map<std::string, engine::SaveBackend::Row, std::less<>>;

  explicit GameTestStart(SaveRows rows = {}, uint32_t seed = 8) : engine(engine::EngineDef{1.0f / 60.0f, seed, 4}) {
    auto backend = std::make_unique<engine::MemorySaveBackend>();
    backend->Rows() = std::move(rows);
    engine.SetSaveStore(std::make_unique<engine::SaveStore>(std::move(backend)));
    engine.SetClock(std::make_shared<engine::FakeClock>(engine::DateTime::FromCivil(2026, 5, 2, 18, 0, 0)));
    RegisterGameModules(engine);
    LoadGameData(engine);
  }
  std::string Scene() { return engine.ActiveScene().Name(); }
  // The default of 600 frames is ten seconds of game time; the result is false if the scene has
  // not come by then.
  bool StepUntilScene(const std::string& name, int maxFrames = 600) {
    return engine.StepUntil([&] { return Scene() == name; }, maxFrames);
  }

  engine::Engine engine;
};

inline GameTestStart::SaveRows ReturningPlayer(int finishedRuns) {
  return {{"total-runs", {"int", std::to_string(finishedRuns)}}};
}
