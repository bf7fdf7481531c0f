#pragma once
#include <memory>
#include <string>

#include "core/GameEvent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

inline constexpr const char* kLastShopGemAdWatchedKey = "last-shop-gem-ad-watched";
inline constexpr const char* kDailyGemAdsWatchedKey = "daily-gem-ads-watched";

// The shop screen of the home hub: the daily free gems (two a day; the count starts over after
// 08:00 on the day after the last one taken) and gem grants with their toast.
class UIShopManager : public engine::Component {
 public:
  static constexpr int kDailyGemAds = 2;
  static constexpr double kResetHour = 8;

  engine::Ref<engine::GameObject> dailyGemNotificationDot;
  engine::Ref<engine::ui::Button> dailyGemAdBtn;
  int numAdsWatched = 0;
  std::string gemSprite = "gem";
  std::shared_ptr<GameEvent> onGemsPurchased;   // boxed int: the gems
  std::shared_ptr<GameEvent> onRewardReceived;  // RewardDisplayInfo

  void RewardGems(int gemsToReward);
  void Reward1000Gems() { RewardGems(1000); }
  void DailyAdGemWatched();
  void CheckAdBtns();
  void CheckDailyAdsWatched();
  bool CanTakeDailyGems() const { return numAdsWatched < kDailyGemAds; }

 protected:
  void OnEnable() override { CheckAdBtns(); }
};
