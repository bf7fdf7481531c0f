/*
 * Shows and pays out one wheel prize; the picture, text and border come from the assigned reward
 * and rank, so both must be set before InitializeWheelPrize runs.
 */
#include "rewards/UIWheelSlot.h"

#include "rewards/SOPlayerReward.h"

engine::Color UIWheelSlot::BorderColor(WheelRank rank) {
  switch (rank) {
    case WheelRank::Uncommon: return {0, 1, 0, 1};
    case WheelRank::Rare: return {0, 0, 1, 1};
    case WheelRank::Epic: return {1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
    // Common and any rank not listed above get white.
    default: return {1, 1, 1, 1};
  }
}

void UIWheelSlot::GiveReward() {
  // An empty slot grants nothing but is still marked received.
  if (assignedPlayerReward) assignedPlayerReward->GiveReward();
  SetReceived(true);
}

void UIWheelSlot::InitializeWheelPrize() {
  if (assignedPlayerReward) {
    if (auto* icon = rewardIcon.Get()) icon->sprite = assignedPlayerReward->GetRewardSprite();
    if (auto* text = rewardText.Get()) text->text = assignedPlayerReward->GetRewardTitle();
  }
  if (auto* border = rewardBorderImage.Get()) border->color = BorderColor(rewardRank);
}

void UIWheelSlot::SetReceived(bool hasReceived) {
  if (auto* overlay = alreadyReceivedOverlay.Get()) overlay->SetActive(hasReceived);
}
