/*
 * Launches the whole game on fake services and a fake clock, for service tests to derive from.
 * Launch must run before any other helper, because engine and ui reach into the game it creates.
 * Tests then drive the fakes and read back the calls and log lines they caused.
 */
#pragma once
#include <algorithm>
#include <memory>
#include <string>

#include "engine/platform/Log.h"
#include "engine/services/FakeServices.h"
#include "engine/services/ServiceConfig.h"
#include "engine/ui/UIDriver.h"
#include "hud/GameTestStart.h"

// The game launched to the home screen on fake services with secret-looking settings.
class ServicesFixture : public ::testing::Test {
 protected:
  // The four values are distinct and unlike ordinary log text, so finding one in a log line means
  // that it was written there.
  static constexpr const char* kSdkKey = "sdk-key-7f3a91";
  static constexpr const char* kRewardedUnit = "unit-rewarded-42";
  static constexpr const char* kInterstitialUnit = "unit-inter-43";
  static constexpr const char* kAttributionKey = "attr-key-c0ffee";

  void Launch(GameTestStart::SaveRows rows = {}, engine::DateTime now = engine::DateTime::FromCivil(2026, 5, 4, 12, 0, 0)) {
    // The driver was built on the old engine, so it goes before the game does. This lets a test
    // call Launch again for a restart.
    driver_.reset();
    game.reset();
    // emplace leaves an existing entry alone, so a test that passes its own total-runs keeps it.
    rows.emplace("total-runs", engine::SaveBackend::Row{"int", "3"});  // past the tutorial
    engine::ServiceConfig config;
    config.adSdkKey = kSdkKey;
    config.rewardedAdUnitId = kRewardedUnit;
    config.interstitialAdUnitId = kInterstitialUnit;
    config.attributionApiKey = kAttributionKey;
    fakes = std::make_unique<engine::FakeServices>(engine::MakeFakeServices(config));
    game = std::make_unique<GameTestStart>(std::move(rows));
    clock = std::make_shared<engine::FakeClock>(now);
    // The clock and the services are replaced before the first scene loads, because the managers
    // created there start using them at once.
    engine().SetClock(clock);
    engine().services() = fakes->services;
    engine().LoadSceneNow("LoadScene");
    // A failed ASSERT only leaves Launch, not the calling test. The message shows the scene the
    // game got stuck in and its last log line.
    ASSERT_TRUE(game->StepUntilScene("HomeScene")) << game->Scene() << " " << (engine().log().Lines().empty() ? "" : engine().log().Lines().back().text);
    engine().Step();
  }
  engine::Engine& engine() { return game->engine; }
  engine::ui::UIDriver& ui() {
    // Created on first use, so tests that never touch the UI do without it.
    if (!driver_) driver_ = std::make_unique<engine::ui::UIDriver>(engine());
    return *driver_;
  }
  int Count(const std::vector<std::string>& calls, const std::string& call) {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }
  bool LogHoldsASecret() {
    for (const auto& line : engine().log().Lines())
      for (const char* secret : {kSdkKey, kRewardedUnit, kInterstitialUnit, kAttributionKey})
        if (line.text.find(secret) != std::string::npos) return true;
    return false;
  }

  // Members are destroyed in reverse order: the driver goes before the game it drives, and the
  // game before the fakes its services come from.
  std::unique_ptr<engine::FakeServices> fakes;
  std::unique_ptr<GameTestStart> game;
  std::shared_ptr<engine::FakeClock> clock;
  std::unique_ptr<engine::ui::UIDriver> driver_;
};
