/*
 * Keeps ads of both kinds loaded by answering service events: a finished or failed showing asks
 * for the next ad at once, while a failed load waits longer after each failure. OnCreate reads the
 * unit ids, OnFirstFrame starts the service, and its callback hooks up the handlers and requests
 * the first loads. The retry counter and lastInterstialShown are shared between the rewarded and
 * interstitial handlers.
 */
#include "services/AdsManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/ServiceConfig.h"
#include "engine/services/Services.h"
#include "services/AttributionManager.h"

void AdsManager::OnCreate() {
  // A later copy leaves here, before it reads the settings or asks to be kept across scenes.
  if (!ClaimInstance()) return;
  engine::Engine& engine = GetEngine();
  if (const auto& config = engine.services().config) {
    rewardedAdUnitID = config->rewardedAdUnitId;
    interstitialAdUnitID = config->interstitialAdUnitId;
  }
  engine.KeepAcrossScenes(gameObject());
}

void AdsManager::OnFirstFrame() {
  engine::Engine& engine = GetEngine();
  engine::AdMediationService* ads = engine.services().ads.get();
  if (!ads) return;
  // The key is handed over before Initialise; without settings it is empty.
  ads->SetSdkKey(engine.services().config ? engine.services().config->adSdkKey : std::string());
  lastInterstialShown = engine.clock().Now();
  // Initialisation may finish after this object is gone, so the callback holds a weak reference.
  ads->Initialise([self = engine::Ref<AdsManager>(this)] {
    if (AdsManager* m = self.Get()) {
      m->InitializeRewardedAds();
      m->InitializeInterstitialAds();
    }
  });
}

// Handlers are added before the first load so that its result is heard. Call this once: a second
// call would add each handler again, and every revenue notice would then be logged twice.
void AdsManager::InitializeRewardedAds() {
  engine::AdMediationService* ads = GetEngine().services().ads.get();
  if (!ads) return;
  engine::AdEvents& e = ads->Events(engine::AdKind::Rewarded);
  e.loaded.Add(this, &AdsManager::OnRewardedAdLoadedEvent);
  e.loadFailed.Add(this, &AdsManager::OnRewardedAdLoadFailedEvent);
  e.displayed.Add(this, &AdsManager::OnRewardedAdDisplayedEvent);
  e.clicked.Add(this, &AdsManager::OnRewardedAdClickedEvent);
  e.revenuePaid.Add(this, &AdsManager::OnRewardedAdRevenuePaidEvent);
  e.hidden.Add(this, &AdsManager::OnRewardedAdHiddenEvent);
  e.displayFailed.Add(this, &AdsManager::OnRewardedAdFailedToDisplayEvent);
  e.rewardReceived.Add(this, &AdsManager::OnRewardedAdReceivedRewardEvent);
  e.revenuePaid.Add(this, &AdsManager::OnAdRevenuePaidEvent);
  LoadRewardedAd();
}

void AdsManager::InitializeInterstitialAds() {
  engine::AdMediationService* ads = GetEngine().services().ads.get();
  if (!ads) return;
  engine::AdEvents& e = ads->Events(engine::AdKind::Interstitial);
  e.loaded.Add(this, &AdsManager::OnInterstitialLoadedEvent);
  e.loadFailed.Add(this, &AdsManager::OnInterstitialLoadFailedEvent);
  e.displayed.Add(this, &AdsManager::OnInterstitialDisplayedEvent);
  e.clicked.Add(this, &AdsManager::OnInterstitialClickedEvent);
  e.hidden.Add(this, &AdsManager::OnInterstitialHiddenEvent);
  e.displayFailed.Add(this, &AdsManager::OnInterstitialAdFailedToDisplayEvent);
  e.revenuePaid.Add(this, &AdsManager::OnAdRevenuePaidEvent);
  LoadInterstitial();
}

void AdsManager::ShowRewardedAd(const std::string& /*adUnitID*/, RewardedAdContainer& adContainer) {
  currAdContainer = &adContainer;
  // Marked paid before the reward methods run, so a reward event raised while they run does not
  // pay the container again.
  currAdPaid_ = true;
  adContainer.OnAdCompleted();
}

// Does nothing when no interstitial is ready, and requests none; loading is left to the load, hide
// and failure handlers.
void AdsManager::ShowInterstitialAd() {
  engine::AdMediationService* ads = GetEngine().services().ads.get();
  if (ads && ads->IsReady(engine::AdKind::Interstitial, interstitialAdUnitID))
    ads->Show(engine::AdKind::Interstitial, interstitialAdUnitID);
}

void AdsManager::LoadRewardedAd() {
  GetEngine().log().Debug("Attempting to Load Ad");
  if (auto* ads = GetEngine().services().ads.get()) ads->Load(engine::AdKind::Rewarded, rewardedAdUnitID);
}

void AdsManager::LoadInterstitial() {
  if (auto* ads = GetEngine().services().ads.get()) ads->Load(engine::AdKind::Interstitial, interstitialAdUnitID);
}

// One failure gives 2 seconds, three give 8, and six or more give 64. Negative counts are treated
// as 0, which gives 1 second.
float AdsManager::RetryDelay(int failures) {
  return std::exp2(static_cast<float>(std::clamp(failures, 0, kMaxRetryExponent)));
}

void AdsManager::Retry(const char* name, void (AdsManager::*load)()) {
  // Counted before the delay is worked out, so the first wait is 2 seconds, not 1. With the shared
  // counter, a rewarded failure followed by an interstitial one waits 2 and then 4 seconds.
  ++retryAttempt;
  Invoke(name, RetryDelay(retryAttempt), [this, load] { (this->*load)(); });
}

// A successful load of either kind clears the shared counter, so it also shortens the other kind's
// next wait.
void AdsManager::OnRewardedAdLoadedEvent(const std::string&, const engine::AdInfo&) { retryAttempt = 0; }

void AdsManager::OnRewardedAdLoadFailedEvent(const std::string&, const engine::AdError& error) {
  GetEngine().log().Debug(error.description);
  Retry("LoadRewardedAd", &AdsManager::LoadRewardedAd);
}

void AdsManager::OnRewardedAdDisplayedEvent(const std::string&, const engine::AdInfo&) {}
void AdsManager::OnRewardedAdClickedEvent(const std::string&, const engine::AdInfo&) {}
void AdsManager::OnRewardedAdRevenuePaidEvent(const std::string&, const engine::AdInfo&) {}
void AdsManager::OnRewardedAdHiddenEvent(const std::string&, const engine::AdInfo&) { LoadRewardedAd(); }

// The failed showing is followed by an immediate load, without touching the retry counter; only
// failed loads are delayed.
void AdsManager::OnRewardedAdFailedToDisplayEvent(const std::string&, const engine::AdError&, const engine::AdInfo&) {
  LoadRewardedAd();
}

void AdsManager::OnRewardedAdReceivedRewardEvent(const std::string&, const engine::AdReward&, const engine::AdInfo&) {
  FireEvent(onAdWatched);
  // One payment per showing: a container ShowRewardedAd has paid is not paid again by the service.
  if (RewardedAdContainer* container = currAdContainer.Get(); container && !currAdPaid_) {
    currAdPaid_ = true;
    container->OnAdCompleted();
  }
  // The stamp is set ahead of the clock: a reward at 12:00:00 stores 12:03:00, so time measured
  // from it stays negative for three minutes.
  lastInterstialShown = GetEngine().clock().Now().AddSeconds(kRewardCooldownSeconds);
}

void AdsManager::OnInterstitialLoadedEvent(const std::string&, const engine::AdInfo&) { retryAttempt = 0; }

void AdsManager::OnInterstitialLoadFailedEvent(const std::string&, const engine::AdError&) {
  Retry("LoadInterstitial", &AdsManager::LoadInterstitial);
}

void AdsManager::OnInterstitialDisplayedEvent(const std::string&, const engine::AdInfo&) {
  // This replaces whatever stamp was there, including one a reward set in the future.
  lastInterstialShown = GetEngine().clock().Now();
}

void AdsManager::OnInterstitialAdFailedToDisplayEvent(const std::string&, const engine::AdError&,
                                                      const engine::AdInfo&) {
  LoadInterstitial();
}

void AdsManager::OnInterstitialClickedEvent(const std::string&, const engine::AdInfo&) {}
void AdsManager::OnInterstitialHiddenEvent(const std::string&, const engine::AdInfo&) { LoadInterstitial(); }

// Hooked to both kinds of ad, so the format and unit in the event come from info and not from this
// object's own ids.
void AdsManager::OnAdRevenuePaidEvent(const std::string&, const engine::AdInfo& info) {
  auto* analytics = GetEngine().services().analytics.get();
  if (!analytics) return;
  analytics->LogEvent("ad_impression", {{"ad_platform", kAdPlatformName},
                                        {"ad_source", info.networkName},
                                        {"ad_unit_name", info.adUnitId},
                                        {"ad_format", info.adFormat},
                                        {"value", info.revenue},
                                        {"currency", "USD"}});
}

engine::GameObject& BuildServiceManagers(engine::Scene& scene) {
  engine::GameObject& object = scene.CreateObject("AdsManager");
  auto& ads = object.AddComponent<AdsManager>();
  ads.onAdWatched = GameEvent::Get(scene.GetEngine(), "onAdWatched");
  // Sits on the same object as AdsManager, so it is kept or removed along with it.
  object.AddComponent<AttributionManager>();
  return object;
}
