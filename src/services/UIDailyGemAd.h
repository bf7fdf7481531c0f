#pragma once
#include <memory>
#include <string>

#include "core/GameEvent.h"
#include "engine/core/GameObject.h"
#include "services/UIShopManager.h"

// The reward method of the shop's daily gem offer: the gems, their toast, then the day's count.
class UIDailyGemAd : public engine::Component {
 public:
  engine::Ref<UIShopManager> shopManager;
  std::string gemIcon = "gem";
  int gemCount = 0;
  std::shared_ptr<GameEvent> onGemReward;       // boxed int: gemCount (the wallet's gem grant)
  std::shared_ptr<GameEvent> onRewardReceived;  // RewardDisplayInfo

  void RewardGems();
};
