#pragma once
#include <memory>

#include "core/WheelRank.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class SOPlayerReward;

// One prize sector of the chance wheel.
class UIWheelSlot : public engine::Component {
 public:
  std::shared_ptr<SOPlayerReward> assignedPlayerReward;
  WheelRank rewardRank = WheelRank::Common;
  engine::Ref<engine::ui::Image> rewardBorderImage;
  engine::Ref<engine::ui::Image> rewardIcon;
  engine::Ref<engine::ui::Text> rewardText;
  engine::Ref<engine::GameObject> alreadyReceivedOverlay;

  // The wheel's own tints of its ranks (not the tiles' rarity colours).
  static engine::Color BorderColor(WheelRank rank);

  // Grants the prize and shows the overlay.
  void GiveReward();
  void InitializeWheelPrize();
  void SetReceived(bool hasReceived);
};
