#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/GameEvent.h"
#include "engine/core/GameObject.h"
#include "engine/seq/Sequence.h"
#include "services/RewardedAdContainer.h"

// The run's reward offers, from the player's third run on: one shown for 15 real seconds every 120
// seconds of unpaused real play (the first at 60), each container once per cycle.
class UIGameplayManager : public engine::Component {
 public:
  static constexpr float kFirstOfferAt = 60;
  static constexpr float kOfferInterval = 120;
  static constexpr float kOfferShownSeconds = 15;
  static constexpr int kRunsBeforeOffers = 2;

  std::vector<engine::Ref<RewardedAdContainer>> allRewardedAdContainers;
  std::vector<int32_t> availableAdContainerIndex;
  float showAdCounter = 0;

  void ResetAdButtonsAvailable();
  RewardedAdContainer* GetRandomAvailableAdContainer();
  void ShowRandomAdBtn();

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  engine::Sequence ShowAdSequence();
};

// The ruby offer's reward: rubies count twice for `secondsToBuff` seconds.
class UIAdFor2xRubyBtn : public engine::Component {
 public:
  float secondsToBuff = 120;
  std::shared_ptr<GameEvent> on2xRubyAdBuff;  // boxed float: seconds
  void RewardBuff();
};

// The speed offer's reward: the game-speed boost for 300 seconds.
class UIAdForGameSpeedBtn : public engine::Component {
 public:
  static constexpr float kBoostSeconds = 300;
  std::shared_ptr<GameEvent> onTempDoubleSpeed;  // boxed float: seconds
  void RewardDoubleSpeed();
};
