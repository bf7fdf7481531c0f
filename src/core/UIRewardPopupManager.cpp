#include "core/UIRewardPopupManager.h"

#include "core/RewardDisplayInfo.h"

void UIRewardPopupManager::SetPopup(const engine::Box& data) {
  const RewardDisplayInfo* info = data.As<RewardDisplayInfo>();
  if (!info) return;
  if (auto* image = rewardImage.Get()) image->sprite = info->rewardSprite;
  if (auto* text = rewardText.Get()) text->text = info->rewardTitle;
  if (auto* content = contentContainer.Get()) content->SetActive(true);
}

void UIRewardPopupManager::CloseWindow() {
  if (auto* content = contentContainer.Get()) content->SetActive(false);
}
