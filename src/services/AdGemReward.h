#pragma once
#include <memory>
#include <string>

#include "core/GameEvent.h"
#include "engine/core/GameObject.h"

// A reward method for an offer's list: a fixed number of gems with their reward toast.
class AdGemReward : public engine::Component {
 public:
  std::string gemIcon = "gem";
  int gemCount = 0;
  std::shared_ptr<GameEvent> onGemReward;       // boxed int: gemCount (the wallet's gem grant)
  std::shared_ptr<GameEvent> onRewardReceived;  // RewardDisplayInfo

  void RewardGems();
};

// Fires the gem grant then its toast: the shared step of the gem reward methods.
void FireGemReward(const std::shared_ptr<GameEvent>& onGemReward, const std::shared_ptr<GameEvent>& onRewardReceived,
                   const std::string& sprite, int gems);
