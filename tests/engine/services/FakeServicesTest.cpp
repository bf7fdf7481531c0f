/*
 * Checks the service fakes from both sides: calls made through the interfaces are recorded as text
 * in calls, and the test plays the outside service through Fire, Set and Complete methods on the
 * concrete fake. Firing or completing queues an answer, and the handlers run at Deliver.
 * MakeFakeServices returns each fake twice, in services under its interface and as a concrete
 * pointer. Both name the same object, and the callbacks of different fakes share one queue.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/services/FakeServices.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// A subscriber with a weak identity, like a component.
struct AdListener : Object {
  // Borrowed from the test, which must set it before an event is delivered: OnLoaded dereferences
  // it without a check.
  std::vector<std::string>* seen = nullptr;
  void OnLoaded(const std::string& unitId, const AdInfo& info) {
    seen->push_back("listener loaded " + unitId + " " + info.adFormat);
  }
};

TEST(FakeAds, RecordsCallsInOrder) {
  FakeServices fakes = MakeFakeServices();
  AdMediationService& ads = *fakes.services.ads;
  ads.SetSdkKey("test-sdk-key");
  ads.Initialise([] {});
  ads.Load(AdKind::Rewarded, "unit-r");
  ads.Load(AdKind::Interstitial, "unit-i");
  EXPECT_FALSE(ads.IsReady(AdKind::Interstitial, "unit-i"));
  // Load on the fake does not make a unit ready. The test decides that here, so the questions
  // before and after this line get different answers.
  fakes.ads->SetReady(AdKind::Interstitial, "unit-i", true);
  EXPECT_TRUE(ads.IsReady(AdKind::Interstitial, "unit-i"));
  EXPECT_FALSE(ads.IsReady(AdKind::Rewarded, "unit-i"));  // readiness is per kind and unit
  ads.Show(AdKind::Interstitial, "unit-i");
  // IsReady is recorded whatever it returns, so its three calls are in the list. SetReady is a
  // control for the test and leaves no entry.
  EXPECT_THAT(fakes.ads->calls,
              ElementsAre("SetSdkKey(test-sdk-key)", "Initialise()", "Load(Rewarded, unit-r)",
                          "Load(Interstitial, unit-i)", "IsReady(Interstitial, unit-i)",
                          "IsReady(Interstitial, unit-i)", "IsReady(Rewarded, unit-i)", "Show(Interstitial, unit-i)"));
  EXPECT_EQ(fakes.ads->sdkKey, "test-sdk-key");
}

TEST(FakeAds, CallbacksWaitForDeliveryAndRunInSubscriptionOrder) {
  FakeServices fakes = MakeFakeServices();
  AdMediationService& ads = *fakes.services.ads;
  std::vector<std::string> seen;
  // The handlers are attached in another order than the events are fired, and the two revenuePaid
  // handlers are not attached side by side. The expected list therefore separates the two rules:
  // events run in firing order, and handlers of one event in subscription order.
  AdEvents& rewarded = ads.Events(AdKind::Rewarded);
  rewarded.loaded.AddFn(nullptr, [&](const std::string& unit, const AdInfo& info) {
    seen.push_back("loaded " + unit + " " + info.adUnitId + " " + info.adFormat);
  });
  rewarded.loadFailed.AddFn(nullptr, [&](const std::string& unit, const AdError& e) {
    seen.push_back("failed " + unit + " " + e.description);
  });
  rewarded.revenuePaid.AddFn(nullptr, [&](const std::string&, const AdInfo&) { seen.push_back("revenue 1"); });
  rewarded.hidden.AddFn(nullptr, [&](const std::string&, const AdInfo&) { seen.push_back("hidden"); });
  rewarded.displayFailed.AddFn(nullptr, [&](const std::string&, const AdError& e, const AdInfo&) {
    seen.push_back("display failed " + e.description);
  });
  rewarded.rewardReceived.AddFn(nullptr, [&](const std::string&, const AdReward& r, const AdInfo&) {
    seen.push_back("reward " + r.label + " " + std::to_string(r.amount));
  });
  rewarded.revenuePaid.AddFn(nullptr, [&](const std::string&, const AdInfo& info) {
    seen.push_back("revenue 2 " + info.networkName + " " + std::to_string(info.revenue));
  });
  // Each ad kind has its own events: this handler must stay silent when the rewarded unit loads.
  ads.Events(AdKind::Interstitial).loaded.AddFn(nullptr, [&](const std::string& unit, const AdInfo&) {
    seen.push_back("interstitial loaded " + unit);
  });

  bool initialised = false;
  ads.Initialise([&] { initialised = true; });
  EXPECT_TRUE(fakes.ads->CompleteInitialise());
  EXPECT_FALSE(fakes.ads->CompleteInitialise());  // only once per Initialise
  fakes.ads->FireLoadFailed(AdKind::Rewarded, "unit-r", "no fill");
  // Fired without an AdInfo, the event carries one filled with the unit id and the name of the
  // kind, hence "loaded unit-r unit-r Rewarded" below.
  fakes.ads->FireLoaded(AdKind::Rewarded, "unit-r");
  fakes.ads->FireLoaded(AdKind::Interstitial, "unit-i");
  fakes.ads->FireRewardReceived("unit-r", AdReward{"coins", 5});
  // The revenue is printed with std::to_string, which writes six decimals, so 0.0125 shows up as
  // 0.012500.
  fakes.ads->FireRevenuePaid(AdKind::Rewarded, "unit-r", AdInfo{0.0125, "NetA", "", ""});
  fakes.ads->FireDisplayFailed(AdKind::Rewarded, "unit-r", "expired");
  fakes.ads->FireHidden(AdKind::Rewarded, "unit-r");
  fakes.ads->FireClicked(AdKind::Rewarded, "unit-r");  // nobody listens: harmless
  EXPECT_FALSE(initialised);
  EXPECT_TRUE(seen.empty());

  // Nine callbacks: the completed Initialise and eight fired events. The click counts although
  // nobody handles it, and the paid revenue counts once although two handlers run. Without
  // Initialise and the click, and with the second revenue line, seen ends up with eight entries.
  EXPECT_EQ(fakes.ads->Deliver(), 9u);
  EXPECT_TRUE(initialised);
  EXPECT_THAT(
      seen, ElementsAre("failed unit-r no fill", "loaded unit-r unit-r Rewarded", "interstitial loaded unit-i",
                        "reward coins 5", "revenue 1", "revenue 2 NetA 0.012500", "display failed expired", "hidden"));
}

TEST(FakeAds, HandlersOfDestroyedTargetsAreSkipped) {
  FakeServices fakes = MakeFakeServices();
  std::vector<std::string> seen;
  auto kept = std::make_unique<AdListener>();
  auto dropped = std::make_unique<AdListener>();
  kept->seen = dropped->seen = &seen;
  AdEvents& events = fakes.ads->Events(AdKind::Interstitial);
  // The target is checked when the event is delivered, not when it is fired, so a listener
  // destroyed in between is not called. The doomed listener is subscribed first, which also shows
  // that skipping it does not stop the handlers after it.
  events.loaded.Add(dropped.get(), &AdListener::OnLoaded);
  events.loaded.Add(kept.get(), &AdListener::OnLoaded);
  fakes.ads->FireLoaded(AdKind::Interstitial, "unit-i");
  dropped.reset();  // destroyed after the fire, before delivery
  fakes.ads->Deliver();
  EXPECT_THAT(seen, ElementsAre("listener loaded unit-i Interstitial"));
}

TEST(FakeAds, QueuedCallbacksDieWithTheirFake) {
  auto queue = std::make_shared<CallbackQueue>();
  int loads = 0;
  {
    // The queue outlives this fake: the block ends while the loaded callback is still waiting.
    FakeAdMediationService ads(queue);
    ads.Events(AdKind::Rewarded).loaded.AddFn(nullptr, [&](const std::string&, const AdInfo&) { ++loads; });
    ads.FireLoaded(AdKind::Rewarded, "unit-r");
  }
  // The entry of the dead fake still counts as pending. Deliver drops it without running it and
  // returns 0, so nothing touches the destroyed event lists.
  EXPECT_EQ(queue->Pending(), 1u);
  EXPECT_EQ(queue->Deliver(), 0u);
  EXPECT_EQ(loads, 0);
}

TEST(FakeAnalytics, KeepsEventsWithOrderedMixedParameters) {
  FakeServices fakes = MakeFakeServices();
  // Parameter values may be a literal, a std::string, a double or an int; the checks below show
  // that they are kept as either text or a double.
  fakes.services.analytics->LogEvent("ad_impression", {{"ad_platform", "Mediation"},
                                                       {"ad_source", std::string("NetA")},
                                                       {"value", 0.0125},
                                                       {"count", 3},
                                                       {"currency", "USD"}});
  fakes.services.analytics->LogEvent("second", {});
  EXPECT_THAT(fakes.analytics->calls, ElementsAre("LogEvent(ad_impression)", "LogEvent(second)"));
  // ASSERT rather than EXPECT, since the lines below index into the list; the same goes for the
  // size of params.
  ASSERT_EQ(fakes.analytics->events.size(), 2u);
  const auto& params = fakes.analytics->events[0].params;
  ASSERT_EQ(params.size(), 5u);
  EXPECT_EQ(params[0], AnalyticsParam("ad_platform", "Mediation"));
  EXPECT_TRUE(params[1].IsText());
  EXPECT_EQ(params[2], AnalyticsParam("value", 0.0125));
  EXPECT_FALSE(params[2].IsText());
  // The int 3 was stored as a double. With another alternative in the variant, std::get would
  // throw std::bad_variant_access.
  EXPECT_EQ(std::get<double>(params[3].value), 3.0);
  EXPECT_EQ(params[4].name, "currency");
  // Equality compares the value as well as the name.
  EXPECT_NE(params[0], AnalyticsParam("ad_platform", "Other"));
}

TEST(FakeAttributionAndSocial, RecordCalls) {
  FakeServices fakes = MakeFakeServices();
  fakes.services.attribution->CreateClient("attr-key");
  fakes.services.attribution->Connect();
  // A repeated Connect is recorded and counted again, not merged with the first.
  fakes.services.attribution->Connect();
  fakes.services.social->Initialise();
  EXPECT_THAT(fakes.attribution->calls, ElementsAre("CreateClient(attr-key)", "Connect()", "Connect()"));
  EXPECT_EQ(fakes.attribution->apiKey, "attr-key");
  EXPECT_EQ(fakes.attribution->connectCount, 2);
  EXPECT_THAT(fakes.social->calls, ElementsAre("Initialise()"));
}

TEST(FakeOfferwall, RecordsCallsAndAnswersBalanceThroughTheHandler) {
  FakeServices fakes = MakeFakeServices();
  OfferwallService& wall = *fakes.services.offerwall;
  const OfferwallPlacement placement = wall.CreatePlacement("Offerwall");
  EXPECT_EQ(placement.name, "Offerwall");
  EXPECT_FALSE(wall.IsConnected());
  // The fake starts disconnected, and the test flips this field directly. Both IsConnected calls
  // are recorded, the assignment is not.
  fakes.offerwall->connected = true;
  EXPECT_TRUE(wall.IsConnected());
  wall.RequestContent(placement);
  EXPECT_FALSE(wall.IsContentReady(placement));
  // RequestContent alone leaves the placement without content. Readiness is set by placement name,
  // which must match the name given to CreatePlacement.
  fakes.offerwall->SetContentReady("Offerwall", true);
  EXPECT_TRUE(wall.IsContentReady(placement));
  wall.ShowContent(placement);

  std::vector<std::string> seen;
  wall.SetBalanceHandler([&](const std::string& currency, int balance) {
    seen.push_back(currency + " " + std::to_string(balance));
    // Spend is called back into the service while a delivery is running. The check keeps a zero
    // balance from being spent, which would add a Spend(0) entry to the calls.
    if (balance > 0) fakes.services.offerwall->Spend(balance);
  });
  EXPECT_TRUE(fakes.offerwall->HasBalanceHandler());
  // This request is recorded but brings no answer by itself; FireBalance supplies it, so the
  // handler sees "Gems 40" once.
  wall.RequestBalance();
  fakes.offerwall->FireBalance("Gems", 40);
  EXPECT_TRUE(seen.empty());
  fakes.offerwall->Deliver();
  EXPECT_THAT(seen, ElementsAre("Gems 40"));

  // An answer that arrives after the handler was cleared goes nowhere.
  fakes.offerwall->FireBalance("Gems", 10);
  // The handler is looked up at delivery, so clearing it also silences an answer that is already
  // queued.
  wall.ClearBalanceHandler();
  fakes.offerwall->Deliver();
  EXPECT_THAT(seen, ElementsAre("Gems 40"));

  // There is one Spend entry, because the second balance never reached the handler. FireBalance,
  // SetContentReady and HasBalanceHandler belong to the test's side and are not recorded.
  EXPECT_THAT(fakes.offerwall->calls,
              ElementsAre("CreatePlacement(Offerwall)", "IsConnected()", "IsConnected()", "RequestContent(Offerwall)",
                          "IsContentReady(Offerwall)", "IsContentReady(Offerwall)", "ShowContent(Offerwall)",
                          "SetBalanceHandler()", "RequestBalance()", "Spend(40)", "ClearBalanceHandler()"));
}

TEST(FakeStoreReview, CompletesOnlyWhenTheTestSays) {
  FakeServices fakes = MakeFakeServices();
  StoreReviewService& review = *fakes.services.storeReview;
  std::vector<std::string> seen;
  // Kept outside the callback, so that the id can be checked after delivery and used to build the
  // expected call text.
  ReviewInfo got;
  review.RequestReviewInfo([&](ReviewError error, ReviewInfo info) {
    seen.push_back("info " + std::to_string(static_cast<int>(error)));
    got = info;
    fakes.services.storeReview->LaunchReviewFlow(
        info, [&](ReviewError e) { seen.push_back("flow " + std::to_string(static_cast<int>(e))); });
  });
  // An uncompleted request waits inside the fake and not in the queue, so this delivery has
  // nothing to run.
  fakes.storeReview->Deliver();
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(fakes.storeReview->OpenInfoRequests(), 1u);
  EXPECT_FALSE(fakes.storeReview->CompleteLaunchReviewFlow());  // nothing launched yet

  // An answer takes two steps: completing moves the open request to the queue, and Deliver runs
  // its callback. That callback launches the flow, so one flow is open right after the delivery.
  EXPECT_TRUE(fakes.storeReview->CompleteRequestReviewInfo());
  EXPECT_TRUE(seen.empty());  // completed, but not delivered
  fakes.storeReview->Deliver();
  EXPECT_THAT(seen, ElementsAre("info 0"));
  EXPECT_NE(got.id, 0u);
  EXPECT_EQ(fakes.storeReview->OpenFlows(), 1u);
  // The chosen error reaches the flow callback as given; Failed has the value 2, hence "flow 2".
  EXPECT_TRUE(fakes.storeReview->CompleteLaunchReviewFlow(ReviewError::Failed));
  fakes.storeReview->Deliver();
  EXPECT_THAT(seen, ElementsAre("info 0", "flow 2"));
  EXPECT_THAT(fakes.storeReview->calls,
              ElementsAre("RequestReviewInfo()", "LaunchReviewFlow(" + std::to_string(got.id) + ")"));

  // A failed request hands back an empty ticket.
  review.RequestReviewInfo([&](ReviewError error, ReviewInfo info) {
    seen.push_back("info " + std::to_string(static_cast<int>(error)) + " id " + std::to_string(info.id));
  });
  // Unavailable has the value 1, and the id is 0, where the successful request above gave a
  // non-zero one.
  fakes.storeReview->CompleteRequestReviewInfo(ReviewError::Unavailable);
  fakes.storeReview->Deliver();
  EXPECT_EQ(seen.back(), "info 1 id 0");
}

TEST(FakeServiceSet, FillsTheLocatorWithTheSameObjectsAndOneQueue) {
  ServiceConfig config;
  config.adSdkKey = "k";
  FakeServices fakes = MakeFakeServices(config);
  // These checks compare addresses: a test sets state on the concrete fake and relies on code that
  // uses the interface seeing it.
  EXPECT_EQ(fakes.services.ads.get(), fakes.ads.get());
  EXPECT_EQ(fakes.services.analytics.get(), fakes.analytics.get());
  EXPECT_EQ(fakes.services.attribution.get(), fakes.attribution.get());
  EXPECT_EQ(fakes.services.offerwall.get(), fakes.offerwall.get());
  EXPECT_EQ(fakes.services.storeReview.get(), fakes.storeReview.get());
  EXPECT_EQ(fakes.services.social.get(), fakes.social.get());
  EXPECT_EQ(fakes.services.device.get(), fakes.device.get());
  EXPECT_EQ(fakes.services.callbacks, fakes.callbacks);
  EXPECT_EQ(fakes.services.config->adSdkKey, "k");
  EXPECT_EQ(fakes.ads->Callbacks(), fakes.callbacks);
  EXPECT_EQ(fakes.offerwall->Callbacks(), fakes.callbacks);

  // Callbacks of different services come back in the order they were fired.
  std::vector<std::string> seen;
  fakes.ads->Events(AdKind::Rewarded).hidden.AddFn(nullptr, [&](const std::string&, const AdInfo&) {
    seen.push_back("ad");
  });
  fakes.offerwall->SetBalanceHandler([&](const std::string&, int) { seen.push_back("balance"); });
  // The balance is fired first although its handler was attached last. Both answers go through one
  // queue, so a single Deliver on it keeps the firing order across services.
  fakes.offerwall->FireBalance("Gems", 1);
  fakes.ads->FireHidden(AdKind::Rewarded, "unit-r");
  fakes.callbacks->Deliver();
  EXPECT_THAT(seen, ElementsAre("balance", "ad"));

  // A field set on the concrete fake is what the interface returns next, with no queue involved.
  fakes.device->uniqueIdentifier = "abcdefghijklmnop";
  EXPECT_EQ(fakes.services.device->UniqueIdentifier(), "abcdefghijklmnop");
  EXPECT_EQ(fakes.services.device->ApplicationVersion(), "1.0.0");
}

}  // namespace
}  // namespace engine
