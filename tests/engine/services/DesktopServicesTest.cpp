/*
 * Runs the desktop services and checks that their answers come through one callback queue and that
 * configured keys stay out of the log. A request such as Load queues its answer, Deliver on
 * s.callbacks runs it, and the handlers append to a vector that is compared as a whole. The last
 * test uses the fake services instead, to show that ServiceDeliverySystem makes the same delivery
 * when the engine steps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/services/DesktopServices.h"
#include "engine/services/FakeServices.h"
#include "engine/services/ServiceDeliverySystem.h"
#include "engine/services/ServiceInterfaces.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Each value contains SECRET, so one substring search finds a leak of any of them, and the
// differing prefix and digit tell which one it was.
ServiceConfig SecretConfig() {
  ServiceConfig c;
  c.adSdkKey = "SDK-SECRET-1";
  c.rewardedAdUnitId = "REW-SECRET-2";
  c.interstitialAdUnitId = "INT-SECRET-3";
  c.attributionApiKey = "ATTR-SECRET-4";
  c.offerwallAppKey = "WALL-SECRET-5";
  return c;
}

// Looks at the lines logged so far, so it belongs after the calls under test. An empty log passes,
// which is why the ads test also checks that something was logged.
void ExpectNoSecretLogged(const Log& log) {
  for (const Log::Line& line : log.Lines()) EXPECT_EQ(line.text.find("SECRET"), std::string::npos) << line.text;
}

TEST(DesktopServices, AdsLoadAndShowWithoutNetworkOrSecretsInTheLog) {
  Engine engine;
  const ServiceConfig config = SecretConfig();
  Services s = MakeDesktopServices(config);
  // ASSERT ends the test here, because the lines below dereference these pointers.
  ASSERT_TRUE(s.ads && s.analytics && s.attribution && s.offerwall && s.storeReview && s.social && s.device &&
              s.callbacks);
  EXPECT_EQ(s.config->adSdkKey, "SDK-SECRET-1");

  std::vector<std::string> seen;
  AdEvents& rewarded = s.ads->Events(AdKind::Rewarded);
  rewarded.loaded.AddFn(nullptr,
                        [&](const std::string&, const AdInfo& info) { seen.push_back("loaded " + info.adFormat); });
  rewarded.loadFailed.AddFn(nullptr,
                            [&](const std::string&, const AdError& e) { seen.push_back("failed " + e.description); });
  rewarded.displayed.AddFn(nullptr, [&](const std::string&, const AdInfo&) { seen.push_back("displayed"); });
  rewarded.displayFailed.AddFn(nullptr, [&](const std::string&, const AdError& e, const AdInfo&) {
    seen.push_back("display failed " + e.description);
  });
  rewarded.rewardReceived.AddFn(nullptr,
                                [&](const std::string&, const AdReward&, const AdInfo&) { seen.push_back("reward"); });
  rewarded.hidden.AddFn(nullptr, [&](const std::string&, const AdInfo&) { seen.push_back("hidden"); });

  s.ads->SetSdkKey(config.adSdkKey);
  bool initialised = false;
  s.ads->Initialise([&] { initialised = true; });
  s.callbacks->Deliver();
  EXPECT_TRUE(initialised);

  s.ads->Load(AdKind::Rewarded, config.rewardedAdUnitId);
  // An empty unit id still gets an answer: it arrives as loadFailed in the same delivery, after
  // the loaded event of the request before it.
  s.ads->Load(AdKind::Rewarded, "");
  // Readiness changes at delivery, not at the Load call, so the same question gives false here and
  // true after Deliver.
  EXPECT_FALSE(s.ads->IsReady(AdKind::Rewarded, config.rewardedAdUnitId));
  s.callbacks->Deliver();
  EXPECT_TRUE(s.ads->IsReady(AdKind::Rewarded, config.rewardedAdUnitId));
  // One Show leads to displayed, reward and hidden, in that order, within a single Deliver.
  s.ads->Show(AdKind::Rewarded, config.rewardedAdUnitId);
  s.callbacks->Deliver();
  EXPECT_FALSE(s.ads->IsReady(AdKind::Rewarded, config.rewardedAdUnitId));  // shown: load again
  // With no ad loaded, Show does not fail on the spot: it reports displayFailed through the queue,
  // which gives the last entry of the list.
  s.ads->Show(AdKind::Rewarded, config.rewardedAdUnitId);
  s.callbacks->Deliver();
  EXPECT_THAT(seen, ElementsAre("loaded Rewarded", "failed no ad unit id configured", "displayed", "reward", "hidden",
                                "display failed ad not ready"));
  ExpectNoSecretLogged(engine.log());
  EXPECT_FALSE(engine.log().Lines().empty());  // it does say it is a stand-in
}

TEST(DesktopServices, OtherStandInsStayLocal) {
  Engine engine;
  const ServiceConfig config = SecretConfig();
  Services s = MakeDesktopServices(config);
  s.attribution->CreateClient(config.attributionApiKey);
  s.attribution->Connect();
  s.social->Initialise();
  // A configured id goes in as a parameter value. The log line carries the event name and the
  // parameter names but no values, so the secret check at the end still holds.
  s.analytics->LogEvent("ad_impression", {{"ad_unit_name", config.rewardedAdUnitId}, {"value", 0.5}});
  EXPECT_TRUE(engine.log().Contains("analytics: ad_impression (ad_unit_name, value)"));

  const OfferwallPlacement placement = s.offerwall->CreatePlacement("Offerwall");
  EXPECT_TRUE(s.offerwall->IsConnected()) << "connected, so the shop has nothing to warn about";
  s.offerwall->RequestContent(placement);
  EXPECT_FALSE(s.offerwall->IsContentReady(placement)) << "no offers";
  std::vector<int> balances;
  s.offerwall->SetBalanceHandler([&](const std::string&, int balance) { balances.push_back(balance); });
  s.offerwall->RequestBalance();
  EXPECT_TRUE(balances.empty()) << "answered on a later frame, like a service";

  std::vector<std::string> seen;
  s.storeReview->RequestReviewInfo([&](ReviewError error, ReviewInfo info) {
    seen.push_back("info " + std::to_string(static_cast<int>(error)));
    s.storeReview->LaunchReviewFlow(
        info, [&](ReviewError e) { seen.push_back("flow " + std::to_string(static_cast<int>(e))); });
  });
  // Two deliveries are needed: the first runs the info callback, whose LaunchReviewFlow posts its
  // answer while the queue is delivering, and the second runs that answer.
  s.callbacks->Deliver();
  s.callbacks->Deliver();
  EXPECT_THAT(seen, ElementsAre("info 0", "flow 0"));
  EXPECT_THAT(balances, ElementsAre(0)) << "nothing earned";
  ExpectNoSecretLogged(engine.log());
}

TEST(DesktopServices, DeviceInfo) {
  ServiceConfig config;
  config.deviceIdOverride = "my-test-device";
  EXPECT_EQ(MakeDesktopServices(config).device->UniqueIdentifier(), "my-test-device");
  const std::string derived = MakeDesktopServices({}).device->UniqueIdentifier();
  EXPECT_GE(derived.size(), 10u);  // the settings screen shows the first 10 characters
  EXPECT_EQ(MakeDesktopServices({}).device->UniqueIdentifier(), derived);  // stable
  EXPECT_FALSE(MakeDesktopServices({}).device->ApplicationVersion().empty());
}

TEST(ServiceDeliverySystem, DeliversServiceCallbacksOnAFrame) {
  Engine engine;
  engine.AddSystem<ServiceDeliverySystem>();
  FakeServices fakes = MakeFakeServices();
  // Assigning the whole set gives the engine the queue that fakes.ads posts to, so Step can
  // deliver what FireLoaded queued.
  engine.services() = fakes.services;
  int loads = 0;
  fakes.ads->Events(AdKind::Rewarded).loaded.AddFn(nullptr, [&](const std::string&, const AdInfo&) { ++loads; });
  fakes.ads->FireLoaded(AdKind::Rewarded, "unit-r");
  EXPECT_EQ(loads, 0);
  engine.Step();
  EXPECT_EQ(loads, 1);
  // Delivery takes the callback off the queue, so a second frame must not run it again.
  engine.Step();
  EXPECT_EQ(loads, 1);
  engine.services() = Services{};  // no queue: a frame is still fine
  engine.Step();
}

}  // namespace
}  // namespace engine
