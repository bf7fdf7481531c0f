#pragma once
#include "rewards/SOPlayerReward.h"

// A reward of rubies, gems or cores. Tiles show its bare amount rather than its title.
class SOPlayerCurrencyReward : public SOPlayerReward {
 public:
  int currencyRewardAmount = 0;
};
