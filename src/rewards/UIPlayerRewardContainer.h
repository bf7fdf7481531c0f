#pragma once
#include <memory>

#include "core/ItemRank.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class SOPlayerReward;

// A reward tile: the reward's picture, its amount or title, and a background and border that can
// take the reward's rarity colour.
class UIPlayerRewardContainer : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> rewardIcon;
  engine::Ref<engine::ui::Image> rewardBackground;
  engine::Ref<engine::ui::Image> rewardBorder;
  engine::Ref<engine::ui::Text> rewardTitle;
  ItemRank rewardRank = ItemRank::Common;  // of the reward last shown

  // Shows the reward: a currency reward by its bare amount, any other by its title. Colours stay.
  void SetRewardContainer(const std::shared_ptr<SOPlayerReward>& playerReward);
  // Tints border and background with the colour of rewardRank.
  void SetRewardColor();
};
