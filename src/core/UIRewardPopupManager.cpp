/*
 * Shows a reward at once or, while held_ is set, keeps it in a one-place slot that HoldDisplay
 * empties when the hold ends. Closing only hides the content, so a hold and its waiting reward
 * survive it.
 */
#include "core/UIRewardPopupManager.h"

#include "core/RewardDisplayInfo.h"

void UIRewardPopupManager::SetPopup(const engine::Box& data) {
  const RewardDisplayInfo* info = data.As<RewardDisplayInfo>();
  if (!info) return;
  if (held_)
    pending_ = *info;
  else
    Show(*info);
}

void UIRewardPopupManager::HoldDisplay(const engine::Box& data) {
  const bool* hold = data.As<bool>();
  if (!hold) return;
  held_ = *hold;
  if (held_ || !pending_) return;
  // Copied out because reset() destroys the stored reward that Show still has to read.
  const RewardDisplayInfo info = *pending_;
  pending_.reset();
  Show(info);
}

void UIRewardPopupManager::Show(const RewardDisplayInfo& info) {
  if (auto* image = rewardImage.Get()) image->sprite = info.rewardSprite;
  if (auto* text = rewardText.Get()) text->text = info.rewardTitle;
  if (auto* content = contentContainer.Get()) content->SetActive(true);
}

void UIRewardPopupManager::CloseWindow() {
  if (auto* content = contentContainer.Get()) content->SetActive(false);
}
