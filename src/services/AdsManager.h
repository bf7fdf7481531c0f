#pragma once
#include <memory>
#include <string>

#include "core/GameEvent.h"
#include "engine/core/SingleInstance.h"
#include "engine/platform/DateTime.h"
#include "engine/services/AdMediationService.h"
#include "services/RewardedAdContainer.h"

// The game's one connection to the ad-mediation service, kept for the whole launch (the first copy
// stays, later copies remove themselves). Keeps a rewarded and an interstitial ad loaded, retrying
// failed loads after 2^min(6, n) scaled seconds with one counter shared by both kinds, and reports
// every revenue notification to analytics as "ad_impression". The SDK key and the two unit ids
// come from the settings file and are never logged.
class AdsManager : public engine::Component, public engine::SingleInstance<AdsManager> {
 public:
  static constexpr const char* kAdPlatformName = "Mediation";
  static constexpr int kMaxRetryExponent = 6;
  static constexpr double kRewardCooldownSeconds = 180;

  // The offer whose reward is pending. Weak: after a scene change it reads absent.
  engine::Ref<RewardedAdContainer> currAdContainer;
  std::string rewardedAdUnitID;
  std::string interstitialAdUnitID;
  int retryAttempt = 0;
  engine::DateTime lastInterstialShown;
  std::shared_ptr<GameEvent> onAdWatched;

  // Pays the container at once; the unit id is not used.
  void ShowRewardedAd(const std::string& adUnitID, RewardedAdContainer& adContainer);
  void ShowInterstitialAd();
  void LoadRewardedAd();
  void LoadInterstitial();
  void InitializeRewardedAds();
  void InitializeInterstitialAds();

  // Scaled seconds before the next load after `failures` failed loads in a row.
  static float RetryDelay(int failures);

  void OnRewardedAdLoadedEvent(const std::string& unit, const engine::AdInfo& info);
  void OnRewardedAdLoadFailedEvent(const std::string& unit, const engine::AdError& error);
  void OnRewardedAdDisplayedEvent(const std::string& unit, const engine::AdInfo& info);
  void OnRewardedAdClickedEvent(const std::string& unit, const engine::AdInfo& info);
  void OnRewardedAdRevenuePaidEvent(const std::string& unit, const engine::AdInfo& info);
  void OnRewardedAdHiddenEvent(const std::string& unit, const engine::AdInfo& info);
  void OnRewardedAdFailedToDisplayEvent(const std::string& unit, const engine::AdError& error,
                                        const engine::AdInfo& info);
  void OnRewardedAdReceivedRewardEvent(const std::string& unit, const engine::AdReward& reward,
                                       const engine::AdInfo& info);
  void OnInterstitialLoadedEvent(const std::string& unit, const engine::AdInfo& info);
  void OnInterstitialLoadFailedEvent(const std::string& unit, const engine::AdError& error);
  void OnInterstitialDisplayedEvent(const std::string& unit, const engine::AdInfo& info);
  void OnInterstitialAdFailedToDisplayEvent(const std::string& unit, const engine::AdError& error,
                                            const engine::AdInfo& info);
  void OnInterstitialClickedEvent(const std::string& unit, const engine::AdInfo& info);
  void OnInterstitialHiddenEvent(const std::string& unit, const engine::AdInfo& info);
  void OnAdRevenuePaidEvent(const std::string& unit, const engine::AdInfo& info);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void Retry(const char* name, void (AdsManager::*load)());
  // The showing currAdContainer refers to has been paid: a late reward of the service must not
  // pay it a second time.
  bool currAdPaid_ = false;
};

// The kept object of the outside-service managers (ads, attribution), built by every visit of the
// loading scene; only the first copy stays.
engine::GameObject& BuildServiceManagers(engine::Scene& scene);
