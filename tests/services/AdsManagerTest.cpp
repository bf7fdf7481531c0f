/*
 * Tests the ads manager against fake ad, analytics and attribution services, reading the calls
 * they recorded. A test fires an event on the fake ad service and then calls Deliver, which lets
 * the manager react, before looking at the result. Load requests are recognised by their text in
 * the call log, and retry delays are measured by stepping the engine until such a call appears.
 * Every test begins on the home screen with the ad service not yet initialised, so most of them
 * call Initialise first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "services/AdsManager.h"
#include "services/RewardedAdContainer.h"
#include "services/ServicesFixture.h"

namespace {

using engine::AdKind;

class AdsManagerTest : public ServicesFixture {
 protected:
  void SetUp() override {
    Launch();
    ASSERT_TRUE(AdsManager::instance);
  }
  AdsManager& Ads() { return *AdsManager::instance; }
  // Builds the exact text the fake logs for a load, including the unit id of that kind, so a load
  // with the wrong unit does not count.
  std::string LoadCall(AdKind kind) {
    return std::string("Load(") + engine::AdKindName(kind) + ", " +
           (kind == AdKind::Rewarded ? kRewardedUnit : kInterstitialUnit) + ")";
  }
  // The fake does not finish starting by itself. Holding it back lets a test look at the time
  // before the service is ready.
  void Initialise() {
    ASSERT_TRUE(fakes->ads->CompleteInitialise());
    fakes->ads->Deliver();
  }
  // Scaled seconds from now until the manager asks for that kind's load (-1 if not within 100 s).
  float SecondsUntilLoad(AdKind kind) {
    // Earlier loads are cleared first, or the wait would end at once on an old call.
    fakes->ads->ClearCalls();
    const double start = engine().time().time();
    const bool asked = engine().StepUntil([&] { return Count(fakes->ads->calls, LoadCall(kind)) > 0; }, 6000);
    return asked ? static_cast<float>(engine().time().time() - start) : -1.0f;
  }
  void Fail(AdKind kind) {
    fakes->ads->FireLoadFailed(kind, kind == AdKind::Rewarded ? kRewardedUnit : kInterstitialUnit, "no fill");
    fakes->ads->Deliver();
  }
};

TEST_F(AdsManagerTest, StartsTheServiceWithTheConfiguredKeyThenLoadsBothKindsAndLogsNoSecret) {
  const auto& calls = fakes->ads->calls;
  // Stops the test here if the calls are missing, since the next lines index into the list.
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[0], std::string("SetSdkKey(") + kSdkKey + ")");
  EXPECT_EQ(calls[1], "Initialise()");
  EXPECT_EQ(Count(calls, LoadCall(AdKind::Rewarded)), 0);  // not before the service is ready
  Initialise();
  EXPECT_EQ(Count(calls, LoadCall(AdKind::Rewarded)), 1);
  EXPECT_EQ(Count(calls, LoadCall(AdKind::Interstitial)), 1);
  EXPECT_TRUE(engine().log().Contains("Attempting to Load Ad"));
  // A failure is provoked so that the error path has written its log lines too before the log is
  // searched for keys and unit ids.
  Fail(AdKind::Rewarded);
  EXPECT_TRUE(engine().log().Contains("no fill"));
  EXPECT_EQ(fakes->attribution->apiKey, kAttributionKey);
  EXPECT_FALSE(LogHoldsASecret());
}

TEST_F(AdsManagerTest, FailedLoadsRetryAfterDoublingDelaysOnOneCounterCappedAt64Seconds) {
  Initialise();
  // Three rewarded failures: 2, 4, 8 seconds.
  for (float expected : {2.0f, 4.0f, 8.0f}) {
    Fail(AdKind::Rewarded);
    EXPECT_NEAR(SecondsUntilLoad(AdKind::Rewarded), expected, 0.05f);
  }
  // A successful load of the other kind resets the shared counter.
  fakes->ads->FireLoaded(AdKind::Interstitial, kInterstitialUnit);
  fakes->ads->Deliver();
  // One counter serves both kinds, so an interstitial that loads also puts the rewarded delay back
  // to 2 seconds.
  EXPECT_EQ(Ads().retryAttempt, 0);
  Fail(AdKind::Rewarded);
  EXPECT_NEAR(SecondsUntilLoad(AdKind::Rewarded), 2.0f, 0.05f);
  // Failures of either kind count together; from the sixth on every delay is 64 seconds.
  for (float expected : {4.0f, 8.0f, 16.0f, 32.0f, 64.0f, 64.0f}) {
    // The rewarded failure above was the first after the reset, so these are the second to the
    // seventh: 4, 8, 16, 32, 64 and again 64, where the cap holds.
    Fail(AdKind::Interstitial);
    EXPECT_NEAR(SecondsUntilLoad(AdKind::Interstitial), expected, 0.05f);
  }
  // The delay is scaled time: at game speed 2 it passes twice as fast in real time.
  engine().time().SetTimeScale(2);
  Fail(AdKind::Rewarded);
  const double realStart = engine().time().unscaledTime();
  EXPECT_NEAR(SecondsUntilLoad(AdKind::Rewarded), 64.0f, 0.1f);
  // 64 scaled seconds at speed 2 take 32 real ones.
  EXPECT_NEAR(engine().time().unscaledTime() - realStart, 32.0, 0.1);
}

TEST_F(AdsManagerTest, HiddenOrFailedToDisplayReloadsThatKindAtOnce) {
  Initialise();
  struct Case {
    AdKind kind;
    bool hidden;
  };
  for (const Case c : {Case{AdKind::Rewarded, true}, Case{AdKind::Rewarded, false}, Case{AdKind::Interstitial, true},
                       Case{AdKind::Interstitial, false}}) {
    // The log is emptied for each case so that the comparison below covers only this event's
    // calls.
    fakes->ads->ClearCalls();
    const std::string unit = c.kind == AdKind::Rewarded ? kRewardedUnit : kInterstitialUnit;
    if (c.hidden)
      fakes->ads->FireHidden(c.kind, unit);
    else
      fakes->ads->FireDisplayFailed(c.kind, unit, "broken");
    fakes->ads->Deliver();
    // The whole log must be this single call: the reload comes without a retry delay, and the
    // other kind is not loaded again.
    EXPECT_EQ(fakes->ads->calls, std::vector<std::string>{LoadCall(c.kind)}) << c.hidden;
  }
}

TEST_F(AdsManagerTest, RevenueOfEitherKindSendsOneImpressionWithSixParametersInOrder) {
  Initialise();
  fakes->ads->FireRevenuePaid(AdKind::Interstitial, kInterstitialUnit,
                              {.revenue = 0.25, .networkName = "NetA", .adUnitId = kInterstitialUnit, .adFormat = "INTER"});
  fakes->ads->FireRevenuePaid(AdKind::Rewarded, kRewardedUnit,
                              {.revenue = 0.5, .networkName = "NetB", .adUnitId = kRewardedUnit, .adFormat = "REWARDED"});
  fakes->ads->Deliver();
  const auto& events = fakes->analytics->events;
  ASSERT_EQ(events.size(), 2u);
  using P = engine::AnalyticsParam;
  EXPECT_EQ(events[0].name, "ad_impression");
  // The vector is compared as a whole, so names, values and order all count. The network name
  // comes from the event, while the platform name is the manager's own constant.
  EXPECT_EQ(events[0].params, (std::vector<P>{{"ad_platform", AdsManager::kAdPlatformName},
                                              {"ad_source", "NetA"},
                                              {"ad_unit_name", kInterstitialUnit},
                                              {"ad_format", "INTER"},
                                              {"value", 0.25},
                                              {"currency", "USD"}}));
  // The revenue has to stay a number; sent as text it would print the same but be a different kind
  // of parameter.
  EXPECT_FALSE(events[0].params[4].IsText());
  EXPECT_EQ(events[1].params[4], (P{"value", 0.5}));
}

struct Counter : engine::Component {
  int paid = 0;
  void Pay() { ++paid; }
};

TEST_F(AdsManagerTest, EachShowingPaysItsContainerOnceAndAGoneContainerIsNotPaid) {
  Initialise();
  engine::GameObject& object = engine().ActiveScene().CreateObject("Offer");
  auto& counter = object.AddComponent<Counter>();
  auto& offer = object.AddComponent<RewardedAdContainer>();
  // The same method is added twice, so one payment raises the counter by 2 and a second payment
  // would show as 4.
  offer.onRewardEvents.Add(&counter, &Counter::Pay).Add(&counter, &Counter::Pay);
  Ads().ShowRewardedAd("any", offer);
  EXPECT_EQ(counter.paid, 2);  // both responses, at once
  EXPECT_EQ(Ads().currAdContainer.Get(), &offer);
  // The service reporting the reward afterwards pays nothing more, but still counts as watched.
  const engine::DateTime now = engine().clock().Now();
  fakes->ads->FireRewardReceived(kRewardedUnit, {"Reward", 1});
  fakes->ads->Deliver();
  EXPECT_EQ(counter.paid, 2);
  // The time is set 180 seconds ahead of now, so a watched rewarded ad counts towards the
  // interstitial timing even though it pays nothing here.
  EXPECT_EQ(Ads().lastInterstialShown, now.AddSeconds(180));
  // Held weakly: once the container is gone a reward reaches nothing.
  engine().Destroy(object);
  // One frame is run so that the destruction has taken effect before the weak reference is
  // checked.
  engine().Step();
  EXPECT_FALSE(Ads().currAdContainer);
  // With no container left, this delivery must pass without touching the destroyed offer.
  fakes->ads->FireRewardReceived(kRewardedUnit, {"Reward", 1});
  fakes->ads->Deliver();
}

TEST_F(AdsManagerTest, ALaterCopyRemovesItselfAndAttributionConnectsAtEveryResume) {
  AdsManager* kept = AdsManager::instance.Get();
  const int connects = fakes->attribution->connectCount;
  EXPECT_EQ(connects, 1);
  // Loading the first scene again brings up a second manager. After two frames the instance must
  // still be the one from the launch.
  engine().LoadSceneNow("LoadScene");
  engine().Step();
  engine().Step();
  EXPECT_EQ(AdsManager::instance.Get(), kept);
  for (int i = 0; i < 3; ++i) {
    engine().SetApplicationPaused(true);
    engine().SetApplicationPaused(false);
  }
  EXPECT_EQ(fakes->attribution->connectCount, connects + 3);
  // Each resume creates the client again as well as connecting: one from the launch and three from
  // the loop make four.
  EXPECT_EQ(Count(fakes->attribution->calls, std::string("CreateClient(") + kAttributionKey + ")"), connects + 3);
}

}  // namespace
