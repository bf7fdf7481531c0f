#pragma once
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/UIDriver.h"
#include "home/HomeTestKit.h"
#include "hud/GameTestStart.h"
#include "profile/PlayerManager.h"

inline constexpr const char* kMessageText = "PersistentUICanvas/MessageToast/Content/MessageText";

// The whole game on a save in memory, opened at the home hub the way a launch reaches it (the
// loading scene, then home), whatever the run count would route a launch to.
struct HomeFixture {
  explicit HomeFixture(GameTestStart::SaveRows rows = {}) : start(std::move(rows)), ui(start.engine) {}

  void OpenHome() {
    engine::Engine& engine = start.engine;
    if (!PlayerManager::instance) {
      engine.LoadSceneNow("LoadScene");
      engine.StepUntil([] { return static_cast<bool>(PlayerManager::instance); }, 60);
    }
    engine.LoadSceneNow("HomeScene");
    engine.StepFrames(2);
  }
  std::string Text(const std::string& path) { return ui.Text(path).value_or("<missing " + path + ">"); }
  engine::SaveStore& Save() { return start.engine.save(); }

  GameTestStart start;
  engine::ui::UIDriver ui;
};

inline GameTestStart::SaveRows Rows(std::initializer_list<std::pair<const char*, engine::SaveBackend::Row>> rows) {
  GameTestStart::SaveRows out;
  for (const auto& [key, row] : rows) out[key] = row;
  return out;
}
