#pragma once
#include <string>

// What a reward toast shows: the reward's picture (a sprite id) and the text under it. The payload
// of every reward-toast event, copied into the box by value.
struct RewardDisplayInfo {
  std::string rewardSprite;
  std::string rewardTitle;
  bool operator==(const RewardDisplayInfo&) const = default;
};
